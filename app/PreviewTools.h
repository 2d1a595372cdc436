#pragma once

#include <QObject>
#include <QString>

class CMainFrame;
class CElementInspector;
class CScreenPicker;
class CThemeCheckPanel;
class QActionGroup;
class QSettings;

// The designer's tools around the preview: zoom, saving and copying the pane, the sheet of
// every screen and the theme check panel. Connects their commands to the frame.
class CPreviewTools final : public QObject {
    Q_OBJECT

public:
    CPreviewTools(CMainFrame& frame, QSettings& settings);

    // 1 to kLargestZoom, kept in the user's settings.
    void SetZoom(int nZoom);
    int Zoom() const;

    // What the pane shows, one pixel per pane pixel whatever the zoom.
    QImage PanePicture() const;
    bool SavePreview(const QString& file) const;
    void CopyPreview() const;
    bool ExportScreens(const QString& file) const;

    CThemeCheckPanel& CheckPanel() const { return *m_pCheckPanel; }
    CScreenPicker& Picker() const { return *m_pPicker; }
    CElementInspector& Inspector() const { return *m_pInspector; }

private:
    void ConnectCommands();
    void OnSavePreview();
    void OnExportScreens();
    void ReportFailure(const QString& text);

    CMainFrame& m_frame;
    QSettings& m_settings;
    QActionGroup* m_pZoomGroup;
    CThemeCheckPanel* m_pCheckPanel;
    CScreenPicker* m_pPicker;
    CElementInspector* m_pInspector;
    bool m_bCheckQueued = false;
};
