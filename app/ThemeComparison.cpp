/*
 * Keeps a second, reference phone in step with the preview and counts the display pixels where
 * they differ. The constructor installs the input observer, the paint connection and the command
 * handlers once. Open and Close then create and delete the reference and its pane, so the
 * callbacks test m_pReference before using it. A paint of either phone ends in Refresh, which
 * shows both pictures and renews the count.
 */
#include "ThemeComparison.h"

#include "CommandIds.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "PaneCanvas.h"
#include "PhoneGeometry.h"
#include "PixelDiff.h"
#include "PreviewPane.h"
#include "ReferenceTheme.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>

namespace {

struct ModeCommand {
    int nID;
    CompareMode mode;
};

// The constructor, SetMode and UpdateCommands all walk this table, so a mode without a row here
// gets no menu entry, check mark or enabling.
constexpr ModeCommand kModeCommands[] = {
    {ID_VIEW_COMPARE_SIDE_BY_SIDE, CompareMode::SideBySide},
    {ID_VIEW_COMPARE_DIFFERENCE, CompareMode::Difference},
    {ID_VIEW_COMPARE_FLICKER, CompareMode::Flicker},
};

// The menu an action sits in.
QMenu* MenuOf(QAction* action)
{
    // An action's associated objects can be tool bars as well as menus, hence the cast; the first
    // menu found wins.
    for (QObject* object : action->associatedObjects())
        if (QMenu* menu = qobject_cast<QMenu*>(object))
            return menu;
    return nullptr;
}

} // namespace

CThemeComparison::CThemeComparison(CMainFrame& frame)
    : QObject(&frame), m_frame(frame), m_pCount(new QLabel), m_pModes(new QActionGroup(this))
{
    // The label is created without a parent; the status bar takes ownership of it here.
    frame.StatusBar()->addPermanentWidget(m_pCount);
    m_pCount->hide();
    CPreviewPane& preview = *frame.PreviewPane();
    // Input on either phone reaches the theme's view first, then the reference.
    preview.SetInputObserver([this, &preview](const ViewInput& input) {
        if (!m_pReference)
            return;
        m_pReference->Deliver(input);
        // Follow comes after Deliver, so the reference ends on the state the theme's view has once
        // the input is handled.
        m_pReference->Follow(preview.View());
    });
    connect(&preview, &CPreviewPane::Painted, this, [this, &preview] {
        if (m_pReference)
            m_pReference->Follow(preview.View());
        Refresh();
    });

    frame.SetCommandHandler(ID_FILE_COMPARE_THEME, [this] {
        const QString folder = QFileDialog::getExistingDirectory(&m_frame, CThemeComparison::tr("与主题比较"));
        if (!folder.isEmpty())
            Open(folder);
    });
    frame.SetCommandHandler(ID_FILE_CLOSE_COMPARE, [this] { Close(); });
    QMenu* modes = new QMenu(CThemeComparison::tr("比较方式"), &frame);
    for (const ModeCommand& command : kModeCommands) {
        QAction* action = frame.Command(command.nID);
        action->setCheckable(true);
        // An action group is exclusive by default: checking one mode unchecks the others.
        m_pModes->addAction(action);
        modes->addAction(action);
        frame.SetCommandHandler(command.nID, [this, mode = command.mode] { SetMode(mode); });
    }
    frame.Command(ID_VIEW_COMPARE_SIDE_BY_SIDE)->setChecked(true);
    // When the theme check command sits in no menu, the submenu is left out and the handlers above
    // still work.
    if (QMenu* view = MenuOf(frame.Command(ID_VIEW_THEME_CHECK)))
        view->insertMenu(frame.Command(ID_VIEW_ZOOM_IN), modes);
    UpdateCommands();
}

CThemeComparison::~CThemeComparison() = default;

// The folder is tested before Close, so a wrong folder leaves a running comparison as it was. A
// good one replaces it.
bool CThemeComparison::Open(const QString& folder)
{
    if (!QDir(folder).exists())
        return false;
    Close();
    m_pReference = new ReferenceTheme(folder, this);
    connect(m_pReference, &ReferenceTheme::Painted, this, &CThemeComparison::Refresh);
    CPreviewPane& preview = *m_frame.PreviewPane();
    m_pReference->Follow(preview.View());
    m_pPane = new ComparePane;
    // Goes through the preview, not straight to the reference, so the input order set in the
    // constructor holds for this pane too.
    m_pPane->SetInputHandler([&preview](const ViewInput& input) { preview.Deliver(input); });
    // m_mode outlives Close, so a new pane starts in the mode chosen last.
    m_pPane->SetMode(m_mode);
    m_frame.Splitter()->addWidget(m_pPane);
    m_pCount->show();
    // The two phones share the room the preview had.
    QSplitter& splitter = *m_frame.Splitter();
    // Read after addWidget, so the list already has an entry for the new pane.
    QList<int> sizes = splitter.sizes();
    const int theme = splitter.indexOf(&preview);
    const int reference = splitter.indexOf(m_pPane);
    if (theme >= 0 && reference >= 0) {
        const int room = sizes[theme] + sizes[reference];
        sizes[theme] = room / 2;
        // The reference takes the remainder, so an odd width loses nothing: 701 becomes 350 and
        // 351.
        sizes[reference] = room - room / 2;
        splitter.setSizes(sizes);
    }
    Refresh();
    UpdateCommands();
    return true;
}

// With nothing open the deletes do nothing, which lets Open call this every time. The pointers
// must go back to null, since IsOpen and the callbacks rely on it.
void CThemeComparison::Close()
{
    delete m_pReference;
    m_pReference = nullptr;
    delete m_pPane;
    m_pPane = nullptr;
    m_pCount->hide();
    UpdateCommands();
}

// Without a pane the mode is only remembered and checked in the menu, for the next Open.
void CThemeComparison::SetMode(CompareMode mode)
{
    for (const ModeCommand& command : kModeCommands)
        if (command.mode == mode)
            m_frame.Command(command.nID)->setChecked(true);
    m_mode = mode;
    if (m_pPane)
        m_pPane->SetMode(mode);
}

void CThemeComparison::Refresh()
{
    // Both are tested because Open has a reference before it has a pane, and a paint in between
    // would arrive here.
    if (!m_pReference || !m_pPane)
        return;
    CPreviewPane& preview = *m_frame.PreviewPane();
    const QImage& reference = m_pReference->Pixels();
    // The theme's pane grows with the window; the reference's is the phone and its labels.
    const QImage theme = preview.Canvas().Pixels().copy(reference.rect());
    m_pPane->Show(theme, reference, preview.Zoom());
    const CLumvexView& view = preview.View();
    // Both pictures are cut at the theme view's screen origin, so the labels around the phone
    // never enter the count.
    const QRect display(view.m_nScreenLeft, view.m_nScreenTop, kDisplayWidth, kDisplayHeight);
    m_nDiffering = ComparePixels(theme.copy(display), reference.copy(display), 0.0).changed;
    m_pCount->setText(CThemeComparison::tr("与参考主题不同的像素：%1").arg(m_nDiffering));
}

void CThemeComparison::UpdateCommands()
{
    // Stays enabled during a comparison, because Open can replace the current one.
    m_frame.Command(ID_FILE_COMPARE_THEME)->setEnabled(true);
    m_frame.Command(ID_FILE_CLOSE_COMPARE)->setEnabled(IsOpen());
    for (const ModeCommand& command : kModeCommands)
        m_frame.Command(command.nID)->setEnabled(IsOpen());
}
