#pragma once

#include <QObject>
#include <QString>

class CMainFrame;
class CElementInspector;
class CScreenPicker;
class CThemeCheckPanel;
class QActionGroup;
class QLabel;
class QSettings;

// The designer's tools around the preview: zoom, saving and copying the pane, the sheet of
// every screen and the theme check panel. Connects their commands to the frame.
class CPreviewTools final : public QObject {
    Q_OBJECT

public:
    CPreviewTools(CMainFrame& frame, QSettings& settings);

    // Up to kLargestZoom. A whole zoom is kept in the user's settings; one below 1 only fits the
    // phone into a small window.
    void SetZoom(double zoom);
    double Zoom() const;

    // The largest whole zoom at which the phone fits the window, or the fraction that fits it.
    void FitToWindow();

    // What the pane shows, one pixel per pane pixel whatever the zoom.
    QImage PanePicture() const;
    // The simulated display alone, 240 x 320.
    QImage DisplayPicture() const;
    // Each of these says in the status bar what it wrote where, or why it failed.
    bool SavePreview(const QString& file, bool bDisplayOnly = false);
    void CopyPreview();
    bool ExportScreens(const QString& file);
    // The name the save dialog suggests: the screen shown.
    QString SuggestedName() const;

    CThemeCheckPanel& CheckPanel() const { return *m_pCheckPanel; }
    CScreenPicker& Picker() const { return *m_pPicker; }
    CElementInspector& Inspector() const { return *m_pInspector; }

private:
    void ConnectCommands();
    // One whole zoom in (+1) or out (-1).
    void StepZoom(int nStep);
    void OnSavePreview();
    void OnExportScreens();
    void ReportFailure(const QString& text);
    QString AskForPicture(const QString& title, const QString& proposal, const QString& filters,
                          QString* chosenFilter = nullptr);

    CMainFrame& m_frame;
    QSettings& m_settings;
    QActionGroup* m_pZoomGroup;
    QLabel* m_pZoomReadout;
    CThemeCheckPanel* m_pCheckPanel;
    CScreenPicker* m_pPicker;
    CElementInspector* m_pInspector;
    bool m_bCheckQueued = false;
};
