#pragma once

#include "ComparePane.h"

#include <QObject>

class CMainFrame;
class QActionGroup;
class QLabel;
class ReferenceTheme;

// File -> compare with a theme: a reference phone from a second start folder beside the theme's,
// at the same zoom, on the same screen and fed the same input. View -> compare mode chooses how
// the two are shown; the status bar counts the display pixels that differ.
class CThemeComparison final : public QObject {
    Q_OBJECT

public:
    explicit CThemeComparison(CMainFrame& frame);
    ~CThemeComparison() override;

    // Shows the reference started in `folder`; false when there is no such folder.
    bool Open(const QString& folder);
    void Close();
    void SetMode(CompareMode mode);

    bool IsOpen() const { return m_pReference != nullptr; }
    // While open: the reference's pane in the splitter.
    ComparePane* Pane() const { return m_pPane; }
    ReferenceTheme* Reference() const { return m_pReference; }
    // Display pixels of the current screen that differ between the two phones.
    long DifferingPixels() const { return m_nDiffering; }

private:
    void Refresh();
    void UpdateCommands();

    CMainFrame& m_frame;
    ReferenceTheme* m_pReference = nullptr;
    ComparePane* m_pPane = nullptr;
    CompareMode m_mode = CompareMode::SideBySide;
    QLabel* m_pCount;
    QActionGroup* m_pModes;
    long m_nDiffering = 0;
};
