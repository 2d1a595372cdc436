#pragma once

#include "PaintedElement.h"
#include "ThemeReplace.h"

#include <QObject>

#include <functional>
#include <optional>

class CMainFrame;
class CPreviewPane;
class QDockWidget;
class QPoint;
class QSettings;
class QTreeWidget;
struct ViewInput;

// Tells the designer what draws each part of the phone and lets them replace it:
// View -> "检查元素" turns the pointer into an inspector, the "元素" dock lists every element of
// the paint, a picture file dropped on the phone (or 替换图片...) replaces the picture under it,
// and Edit -> Undo takes replaces back. View -> "标记缺失图片" hatches what is missing.
class CElementInspector final : public QObject {
    Q_OBJECT

public:
    // Asked when a picture's size differs from the table's: true to stretch it, false to keep
    // it as it is, nullopt to give up.
    using SizeQuestion = std::function<std::optional<bool>(PictureSize own, PictureSize table)>;

    CElementInspector(CMainFrame& frame, QSettings& settings);

    void SetInspecting(bool bInspecting);
    bool IsInspecting() const { return m_bInspecting; }
    // The inspector's reading of pane point (x, y): outline, tooltip and status bar.
    void Inspect(int x, int y);
    // Replaces the theme picture under (x, y) by `file`; false with the reason in the status bar.
    bool ReplaceAt(int x, int y, const QString& file);
    bool ReplaceElement(const PaintedElement& element, const QString& file);
    bool Undo();
    // Outlines the first element the current paint drew for theme picture `id`; false when none.
    bool OutlinePicture(const std::string& id);
    void SetSizeQuestion(SizeQuestion question) { m_askSize = std::move(question); }

    // The elements of the current paint, painting once more to record them if need be.
    const std::vector<PaintedElement>& Elements();
    QDockWidget& Dock() const { return *m_pDock; }
    // What the tooltip and the status bar say of an element.
    static QString Describe(const PaintedElement& element);

private:
    void OnPointer(const ViewInput& input);
    void OnContextMenu(int x, int y, const QPoint& globalPos);
    void ShowMenuFor(const PaintedElement& element, const QPoint& globalPos);
    void FillList();
    void OnRowSelected();
    void UpdateRecording();
    void UpdateUndo();
    void Say(const QString& text);

    CMainFrame& m_frame;
    CPreviewPane& m_preview;
    QSettings& m_settings;
    QDockWidget* m_pDock;
    QTreeWidget* m_pList;
    bool m_bInspecting = false;
    SizeQuestion m_askSize;
};
