/*
 * Lets the user point at elements of the painted preview, see where their pictures come from and
 * replace theme pictures. The preview records a list of painted elements while recording is on;
 * hovering, the context menu, file drops and the dock's list look elements up in it. Elements()
 * brings that list up to date before a lookup by position or id. A replacement or an undo goes
 * through ReplacePicture or UndoReplace, reports its outcome in the status bar, refreshes the Undo
 * command and, when it succeeded, invalidates the preview.
 */
#include "ElementInspector.h"
#include "StoredSetting.h"

#include "CommandIds.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "PaneCanvas.h"
#include "Paths.h"
#include "PictureTable.h"
#include "PreviewPane.h"
#include "ViewInput.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>

namespace {

constexpr const char* kMarkMissingKey = "Preview/MarkMissing";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString RectText(const Rect& rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom);
}

QString SizeText(int width, int height) { return QStringLiteral("%1×%2").arg(width).arg(height); }

// The file as found on disk, relative to the start folder.
QString ShownFile(const PaintedElement& element)
{
    if (element.file.empty())
        return QStringLiteral("-");
    return QDir::current().relativeFilePath(Q(ResolvePath(element.file)));
}

// Shared by Describe and the list's source column, so both use the same wording.
QString FoundText(FoundAs found)
{
    switch (found) {
    case FoundAs::Found:
        return CElementInspector::tr("找到");
    case FoundAs::LetterCase:
        return CElementInspector::tr("大小写不同");
    case FoundAs::DefaultIcons:
        return CElementInspector::tr("default_icons\\ 占位");
    case FoundAs::Missing:
        return CElementInspector::tr("缺失");
    case FoundAs::Undecodable:
        return CElementInspector::tr("无法解码");
    }
    return {};
}

// Returns true to scale to the table's size, false to keep the picture as it is, and nothing when
// the box is cancelled or closed.
std::optional<bool> AskSize(QWidget* parent, PictureSize own, PictureSize table)
{
    QMessageBox box(QMessageBox::Question, CElementInspector::tr("替换图片"),
                    CElementInspector::tr("图片为 %1，图片表中的尺寸为 %2。")
                        .arg(SizeText(own.width, own.height), SizeText(table.width, table.height)),
                    QMessageBox::Cancel, parent);
    QPushButton* scale = box.addButton(CElementInspector::tr("缩放到 %1").arg(SizeText(table.width, table.height)),
                                       QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(CElementInspector::tr("保持原样"), QMessageBox::AcceptRole);
    box.exec();
    // Both buttons have the accept role, so the clicked button itself has to be compared.
    if (box.clickedButton() == scale)
        return true;
    if (box.clickedButton() == keep)
        return false;
    return std::nullopt;
}

} // namespace

// Expects the frame to have its preview pane already, since the pointer is dereferenced at once.
// The frame is the QObject parent and deletes the inspector with itself.
CElementInspector::CElementInspector(CMainFrame& frame, QSettings& settings)
    : QObject(&frame), m_frame(frame), m_preview(*frame.PreviewPane()), m_settings(settings),
      m_pDock(new QDockWidget(tr("元素"), &frame)), m_pList(new QTreeWidget)
{
    m_askSize = [this](PictureSize own, PictureSize table) { return AskSize(&m_frame, own, table); };
    // QMainWindow identifies docks by object name when it saves and restores its layout.
    m_pDock->setObjectName(QStringLiteral("elementDock"));
    m_pList->setHeaderLabels({tr("种类"), tr("名称"), tr("文件"),
                              tr("来源"), tr("矩形"), tr("尺寸"),
                              tr("表中尺寸"), tr("字体")});
    m_pList->setRootIsDecorated(false);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pDock->setWidget(m_pList);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_pDock);
    m_pDock->hide();
    connect(m_pDock, &QDockWidget::visibilityChanged, this, [this] { UpdateRecording(); });
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &CElementInspector::OnRowSelected);
    connect(m_pList, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A click below the last row finds no item and gives -1. Row numbers double as element
        // indexes because FillList adds one row per element in order; the size check covers a list
        // that no longer matches the latest paint.
        const int row = m_pList->indexOfTopLevelItem(m_pList->itemAt(at));
        if (row >= 0 && std::size_t(row) < m_preview.Elements().size())
            ShowMenuFor(m_preview.Elements()[std::size_t(row)], m_pList->viewport()->mapToGlobal(at));
    });
    // A hidden list is not refilled, which spares rebuilding the rows on each paint.
    connect(&m_preview, &CPreviewPane::Painted, this, [this] {
        if (m_pDock->isVisible())
            FillList();
    });

    QAction* inspect = frame.Command(ID_VIEW_INSPECT);
    inspect->setCheckable(true);
    inspect->setEnabled(true);
    connect(inspect, &QAction::toggled, this, &CElementInspector::SetInspecting);
    QAction* mark = frame.Command(ID_VIEW_MARK_MISSING);
    mark->setCheckable(true);
    mark->setEnabled(true);
    connect(mark, &QAction::toggled, this, [this](bool bMark) {
        m_preview.SetMarkMissing(bMark);
        StoreSetting(m_settings, QString::fromLatin1(kMarkMissingKey), bMark, true);
    });
    // Marking is on when nothing is stored. A new action is unchecked, so a stored true fires the
    // handler above, while false changes nothing and fires no signal; the next line therefore sets
    // the preview in both cases.
    mark->setChecked(m_settings.value(QString::fromLatin1(kMarkMissingKey), true).toBool());
    m_preview.SetMarkMissing(mark->isChecked());
    frame.SetCommandHandler(ID_EDIT_UNDO, [this] { Undo(); });

    PaneCanvas& canvas = m_preview.Canvas();
    canvas.SetDropHandler([this](int x, int y, const QString& file) { ReplaceAt(x, y, file); });
    canvas.SetContextHandler([this](int x, int y, const QPoint& globalPos) { OnContextMenu(x, y, globalPos); });
    UpdateUndo();
}

// Turns inspecting on or off and may be called from code as well as by the action.
void CElementInspector::SetInspecting(bool bInspecting)
{
    m_bInspecting = bInspecting;
    // Keeps the action in step when the call came from elsewhere. toggled is emitted only on a
    // real change, so the nested call this may cause finds the action already set and goes no
    // deeper.
    m_frame.Command(ID_VIEW_INSPECT)->setChecked(bInspecting);
    if (bInspecting) {
        m_preview.SetPointerCapture([this](const ViewInput& input) { OnPointer(input); });
        m_preview.Canvas().setCursor(Qt::CrossCursor);
        // The element list comes with the inspector; its own close button hides it again.
        m_pDock->show();
    } else {
        m_preview.SetPointerCapture(nullptr);
        m_preview.Canvas().unsetCursor();
        m_preview.Canvas().SetOutline(std::nullopt);
        QToolTip::hideText();
    }
    // Comes last because it depends on both the flag and the dock's visibility settled above.
    UpdateRecording();
}

// Recording stays on while either user of the elements needs it, the pointer or the visible list.
// Closing the dock during inspection thus does not stop it.
void CElementInspector::UpdateRecording() { m_preview.SetRecording(m_bInspecting || m_pDock->isVisible()); }

const std::vector<PaintedElement>& CElementInspector::Elements()
{
    if (m_preview.Elements().empty() || m_preview.Canvas().RepaintPending()) {
        // The last paint is stale or recorded nothing: one recorded paint now, then as before.
        m_preview.SetRecording(true);
        // repaint() paints before it returns, where update() would only queue a paint and leave
        // the old list in place.
        m_preview.Canvas().repaint();
        UpdateRecording();
    }
    return m_preview.Elements();
}

void CElementInspector::OnPointer(const ViewInput& input)
{
    if (input.kind == ViewInput::Kind::MouseMove)
        Inspect(input.x, input.y);
}

// Builds the one-line text for the status bar and the tooltip. A picture's own size is left out
// when there is no picture to measure, and the table size when it is not positive; a text without
// a font section shows "-".
QString CElementInspector::Describe(const PaintedElement& element)
{
    const QString rect = tr("矩形 %1").arg(RectText(element.rect));
    switch (element.drawn.kind) {
    case DrawnElement::Kind::Picture: {
        QString text = QStringLiteral("%1  %2 (%3)  %4").arg(Q(element.name), ShownFile(element), FoundText(element.found), rect);
        if (!element.drawn.picture.IsEmpty())
            text += tr("  尺寸 %1").arg(SizeText(element.width, element.height));
        if (element.tableWidth > 0)
            text += tr("  表中 %1").arg(SizeText(element.tableWidth, element.tableHeight));
        return text;
    }
    case DrawnElement::Kind::Text:
        return tr("文字 “%1”  字体 %2  %3")
            .arg(Q(element.drawn.text),
                 element.drawn.fontSection ? QString::fromLatin1(element.drawn.fontSection) : QStringLiteral("-"), rect);
    case DrawnElement::Kind::Fill:
        return tr("填充 %1  %2").arg(Q(element.name), rect);
    }
    return {};
}

// Runs on pointer moves in pane coordinates. Over an empty spot it clears the outline and tooltip
// and reports just the position.
void CElementInspector::Inspect(int x, int y)
{
    const std::vector<PaintedElement>& elements = Elements();
    const std::optional<std::size_t> under = ElementUnder(elements, x, y);
    if (!under) {
        m_preview.Canvas().SetOutline(std::nullopt);
        QToolTip::hideText();
        Say(tr("X = %1 Y = %2  (没有元素)").arg(x).arg(y));
        return;
    }
    const PaintedElement& element = elements[*under];
    // The outline follows Visible(), while the text gives the element's rect, so the two may
    // differ.
    m_preview.Canvas().SetOutline(element.Visible());
    const QString text = Describe(element);
    QToolTip::showText(QCursor::pos(), text, &m_preview.Canvas());
    Say(text);
}

// While inspecting, the lookup goes through ElementUnder; otherwise through ThemePictureUnder, and
// no menu opens when that finds nothing.
void CElementInspector::OnContextMenu(int x, int y, const QPoint& globalPos)
{
    const std::vector<PaintedElement>& elements = Elements();
    const std::optional<std::size_t> under = m_bInspecting ? ElementUnder(elements, x, y) : ThemePictureUnder(elements, x, y);
    // Passes a copy, because the menu runs its own event loop and a paint during it may replace
    // the recorded list.
    if (under)
        ShowMenuFor(PaintedElement(elements[*under]), globalPos);
}

void CElementInspector::ShowMenuFor(const PaintedElement& element, const QPoint& globalPos)
{
    // Left empty for an element without a file, which disables opening and revealing below.
    const QString file = element.file.empty() ? QString() : QFileInfo(Q(ResolvePath(element.file))).absoluteFilePath();
    const bool bThemePicture = element.IsPicture() && !element.drawn.themeId.empty();
    QMenu menu;
    QAction* open = menu.addAction(tr("打开图片"));
    QAction* reveal = menu.addAction(tr("在文件夹中显示"));
    QAction* copy = menu.addAction(tr("复制 ID"));
    QAction* replace = menu.addAction(tr("替换图片..."));
    open->setEnabled(!file.isEmpty());
    reveal->setEnabled(!file.isEmpty());
    replace->setEnabled(bThemePicture);
    // Gives null when the menu is dismissed, which matches none of the branches.
    QAction* chosen = menu.exec(globalPos);
    if (chosen == open) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    } else if (chosen == reveal) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
    } else if (chosen == copy) {
        QGuiApplication::clipboard()->setText(Q(element.name));
    } else if (chosen == replace) {
        const QString picture = QFileDialog::getOpenFileName(&m_frame, tr("替换图片"), QString(),
                                                             tr("图片 (*.png *.gif *.bmp *.jpg *.jpeg)"));
        if (!picture.isEmpty())
            ReplaceElement(element, picture);
    }
}

// Handles a file dropped on the canvas: the theme picture under the drop point is the one
// replaced. False means nothing was changed.
bool CElementInspector::ReplaceAt(int x, int y, const QString& file)
{
    const std::vector<PaintedElement>& elements = Elements();
    const std::optional<std::size_t> under = ThemePictureUnder(elements, x, y);
    if (!under) {
        Say(tr("未替换：此处没有主题图片。"));
        return false;
    }
    return ReplaceElement(PaintedElement(elements[*under]), file);
}

// Checks the new file, settles the size question and then replaces the picture. Each early return
// comes before ReplacePicture, so a refused or cancelled replacement touches no file.
bool CElementInspector::ReplaceElement(const PaintedElement& element, const QString& file)
{
    const std::string id = element.drawn.themeId;
    // Read first, so an unusable file is refused before the user is asked about sizes.
    const std::optional<PictureSize> own = PictureFileSize(file.toStdString());
    if (!own) {
        Say(tr("未替换：“%1”不是可显示的图片（PNG、GIF、BMP 或 JPEG）。").arg(QFileInfo(file).fileName()));
        return false;
    }
    std::optional<PictureSize> table;
    if (const ThemePicture* row = FindThemePicture(id))
        table = PictureSize{row->width, row->height};
    bool bScale = false;
    // A 60×60 picture for a 48×48 table row asks; equal sizes, or an id without a row, go on
    // unscaled without a question.
    if (table && *own != *table) {
        const std::optional<bool> answer = m_askSize(*own, *table);
        if (!answer) {
            Say(tr("未替换。"));
            return false;
        }
        bScale = *answer;
    }
    const EditOutcome outcome = ReplacePicture(id, file.toStdString(), m_preview.View().ThemeImageCandidates(id),
                                               table, bScale);
    Say((outcome.bDone ? QString() : tr("未替换：")) + Q(outcome.message));
    // Done whatever the outcome, so the command reflects what CanUndoReplace now says.
    UpdateUndo();
    if (outcome.bDone)
        m_preview.Invalidate(true);
    return outcome.bDone;
}

// Reverts through UndoReplace and follows the same steps as a replacement. The result tells
// whether anything was undone.
bool CElementInspector::Undo()
{
    const EditOutcome outcome = UndoReplace();
    Say((outcome.bDone ? QString() : tr("未撤消：")) + Q(outcome.message));
    UpdateUndo();
    if (outcome.bDone)
        m_preview.Invalidate(true);
    return outcome.bDone;
}

// Outlines the first painted picture with this theme id. If the current screen does not paint it,
// the old outline is cleared, no message is shown and the result is false.
bool CElementInspector::OutlinePicture(const std::string& id)
{
    for (const PaintedElement& element : Elements()) {
        if (element.IsPicture() && element.drawn.themeId == id) {
            m_preview.Canvas().SetOutline(element.Visible());
            Say(Describe(element));
            return true;
        }
    }
    m_preview.Canvas().SetOutline(std::nullopt);
    return false;
}

void CElementInspector::UpdateUndo() { m_frame.Command(ID_EDIT_UNDO)->setEnabled(CanUndoReplace()); }

void CElementInspector::FillList()
{
    // Clearing the list could otherwise emit a selection change and send OnRowSelected into a
    // half-built list.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (const PaintedElement& element : m_preview.Elements()) {
        const bool bPicture = element.IsPicture();
        // Indexed by the kind's number, so the order must follow DrawnElement::Kind.
        const char* kinds[] = {QT_TR_NOOP("图片"), QT_TR_NOOP("文字"), QT_TR_NOOP("填充")};
        // The eight values must keep the order of the header labels set in the constructor.
        auto* row = new QTreeWidgetItem(QStringList{
            tr(kinds[int(element.drawn.kind)]),
            Q(element.name),
            bPicture ? ShownFile(element) : QString(),
            bPicture ? FoundText(element.found) : QString(),
            RectText(element.rect),
            bPicture && !element.drawn.picture.IsEmpty() ? SizeText(element.width, element.height) : QString(),
            element.tableWidth > 0 ? SizeText(element.tableWidth, element.tableHeight) : QString(),
            element.drawn.fontSection ? QString::fromLatin1(element.drawn.fontSection) : QString(),
        });
        m_pList->addTopLevelItem(row);
    }
}

void CElementInspector::OnRowSelected()
{
    // With no current item this is -1. The recorded elements are read directly here, without the
    // repaint that Elements() might trigger, hence the bounds check.
    const int row = m_pList->indexOfTopLevelItem(m_pList->currentItem());
    if (row < 0 || std::size_t(row) >= m_preview.Elements().size())
        return;
    const PaintedElement& element = m_preview.Elements()[std::size_t(row)];
    m_preview.Canvas().SetOutline(element.Visible());
    Say(Describe(element));
}

void CElementInspector::Say(const QString& text) { m_frame.SetMessageText(text); }
