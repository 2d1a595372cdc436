#pragma once

#include "ThemeCheck.h"

#include <QDockWidget>

#include <functional>

class CLumvexView;
class QLabel;
class QMainWindow;
class QTreeWidget;
class QTreeWidgetItem;

// "主题检查": the theme check as a dockable list grouped by screen. Choosing an entry shows
// a screen that draws it.
class CThemeCheckPanel final : public QDockWidget {
    Q_OBJECT

public:
    using ScreenChooser = std::function<void(int nScreen)>;
    // Outlines the picture `id` on the phone when the screen shown draws it.
    using PictureOutliner = std::function<void(const std::string& id)>;

    CThemeCheckPanel(CLumvexView& view, ScreenChooser chooseScreen, QWidget* parent = nullptr);
    void SetPictureOutliner(PictureOutliner outline) { m_outline = std::move(outline); }

    // Shows the panel docked in frame; the first time at a readable width, the window growing
    // by it where the screen allows.
    void ShowBeside(QMainWindow& frame);
    // A file of the theme changed: the next RefreshIfChanged checks again.
    void MarkStale() { m_bStale = true; }
    // Checks again when a file of the theme changed or the paths moved since the last check;
    // only while shown.
    void RefreshIfChanged();
    // Checks again now.
    void Refresh();

    const ThemeReport& Report() const { return m_report; }
    QTreeWidget* List() const { return m_pList; }
    QString Summary() const;

private:
    void Fill();
    void OnChosen(QTreeWidgetItem* item);

    CLumvexView& m_view;
    ScreenChooser m_chooseScreen;
    PictureOutliner m_outline;
    QLabel* m_pSummary;
    QTreeWidget* m_pList;
    ThemeReport m_report;
    bool m_bStale = true;
    bool m_bPlaced = false;
    QString m_checkedPaths;
};
