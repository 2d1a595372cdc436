#pragma once

#include <QObject>

class CMainFrame;
class CPreviewPane;
class QComboBox;
class QMenu;
class QSettings;

// Reaches any screen at once: a drop-down on the toolbar and View -> "屏幕" list the fifteen
// screens, two toggles open the option menu and the thumbnail view, Ctrl+PgDown and Ctrl+PgUp
// step. The choice is kept in the user's settings; the picker follows the phone's own navigation.
class CScreenPicker final : public QObject {
    Q_OBJECT

public:
    CScreenPicker(CMainFrame& frame, QSettings& settings);

    // Starts `nScreen` clean, with the toggles' option menu and thumbnail view.
    void Choose(int nScreen);
    QComboBox& Picker() const { return *m_pCombo; }

private:
    // The drop-down, the submenu and the toggles show the view's state.
    void Follow();

    CMainFrame& m_frame;
    CPreviewPane& m_preview;
    QSettings& m_settings;
    QComboBox* m_pCombo;
    QMenu* m_pMenu;
};
