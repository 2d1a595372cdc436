/*
 * Ties a drop-down, a submenu and two toggles to the state of the preview's view. User choices go
 * through Choose, which writes the view's state, invalidates the preview and calls Follow. Follow
 * runs the other way: it copies the view's state into the widgets and stores it in the settings.
 * It also runs on the preview's Painted signal, so a screen change made on the phone itself
 * reaches the widgets too.
 */
#include "ScreenPicker.h"
#include "StoredSetting.h"

#include "CommandIds.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "PictureTable.h"
#include "PreviewPane.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QSettings>
#include <QToolBar>

namespace {

constexpr const char* kScreenKey = "Preview/Screen";
constexpr const char* kOptionMenuKey = "Preview/OptionMenu";
constexpr const char* kThumbnailsKey = "Preview/Thumbnails";

bool HasThumbnails(int nScreen) { return nScreen == SCREEN_FILEMANAGER || nScreen == SCREEN_MEMORYCARD; }
// The tabs screen closes its option menu whenever it is drawn.
bool HasOptionMenu(int nScreen) { return nScreen != SCREEN_TABS; }

QString ScreenCaption(int nScreen)
{
    return QString::number(nScreen) + QStringLiteral("  ") + QString::fromLatin1(ReadableScreenName(nScreen));
}

} // namespace

CScreenPicker::CScreenPicker(CMainFrame& frame, QSettings& settings)
    : QObject(&frame), m_frame(frame), m_preview(*frame.PreviewPane()), m_settings(settings),
      m_pCombo(new QComboBox), m_pMenu(new QMenu(CScreenPicker::tr("屏幕(&R)"), &frame))
{
    m_pCombo->setObjectName(QStringLiteral("screenPicker"));
    m_pCombo->setToolTip(CScreenPicker::tr("屏幕"));
    auto* group = new QActionGroup(this);
    // The screen number doubles as the index in the drop-down and in the submenu; Follow relies on
    // this, so nothing may be inserted between or before these entries.
    for (int nScreen = 0; nScreen < kScreenCount; ++nScreen) {
        m_pCombo->addItem(ScreenCaption(nScreen));
        QAction* item = m_pMenu->addAction(ScreenCaption(nScreen));
        item->setCheckable(true);
        group->addAction(item);
        // Follow's setChecked emits toggled but not triggered, so updating the widgets does not
        // call Choose again. The drop-down uses activated for the same reason.
        connect(item, &QAction::triggered, this, [this, nScreen] { Choose(nScreen); });
    }
    connect(m_pCombo, &QComboBox::activated, this, &CScreenPicker::Choose);

    // If the command's first associated object is not a menu, or there is none, the cast gives
    // null and the submenu is not inserted.
    QAction* next = frame.Command(ID_VIEW_NEXT_SCREEN);
    // The submenu stands where the stepping commands are.
    if (auto* view = qobject_cast<QMenu*>(next->associatedObjects().value(0)))
        view->insertMenu(next, m_pMenu);
    // A bar of its own: the program's toolbar keeps its buttons.
    auto* bar = new QToolBar(CScreenPicker::tr("屏幕"), &frame);
    bar->setObjectName(QStringLiteral("screenBar"));
    bar->addWidget(m_pCombo);
    for (int nID : {ID_VIEW_OPTION_MENU, ID_VIEW_THUMBNAILS}) {
        frame.Command(nID)->setCheckable(true);
        bar->addAction(frame.Command(nID));
    }
    frame.addToolBar(Qt::TopToolBarArea, bar);
    // Adding the count keeps the remainder from going negative: with 15 screens, back from 0 is (0
    // - 1 + 15) % 15 = 14, and forward from 14 is 30 % 15 = 0.
    frame.SetCommandHandler(ID_VIEW_NEXT_SCREEN,
                            [this] { Choose((m_preview.View().m_nScreen + 1 + kScreenCount) % kScreenCount); });
    frame.SetCommandHandler(ID_VIEW_PREV_SCREEN,
                            [this] { Choose((m_preview.View().m_nScreen - 1 + kScreenCount) % kScreenCount); });
    // Choose reads both toggles, so choosing the current screen again is enough to apply them.
    frame.SetCommandHandler(ID_VIEW_OPTION_MENU, [this] { Choose(m_preview.View().m_nScreen); });
    frame.SetCommandHandler(ID_VIEW_THUMBNAILS, [this] { Choose(m_preview.View().m_nScreen); });

    connect(&m_preview, &CPreviewPane::Painted, this, &CScreenPicker::Follow);
    CLumvexView& phone = m_preview.View();
    // Both toggles must be restored before the first Choose, which reads them; Follow would
    // otherwise store them as unchecked.
    frame.Command(ID_VIEW_OPTION_MENU)->setChecked(m_settings.value(QString::fromLatin1(kOptionMenuKey), false).toBool());
    frame.Command(ID_VIEW_THUMBNAILS)->setChecked(m_settings.value(QString::fromLatin1(kThumbnailsKey), false).toBool());
    const int nSaved = m_settings.value(QString::fromLatin1(kScreenKey), phone.m_nScreen).toInt();
    // A saved number out of range, such as -1 or 99, falls back to the idle screen.
    Choose(nSaved >= 0 && nSaved < kScreenCount ? nSaved : SCREEN_IDLE);
}

void CScreenPicker::Choose(int nScreen)
{
    CLumvexView& phone = m_preview.View();
    phone.m_nScreen = nScreen;
    phone.m_bOptionMenu = HasOptionMenu(nScreen) && m_frame.Command(ID_VIEW_OPTION_MENU)->isChecked();
    phone.m_bThumbnailView = m_frame.Command(ID_VIEW_THUMBNAILS)->isChecked();
    // As after a screen change: nothing is highlighted until the pointer enters an item.
    phone.m_curListRow = KeyZone{};
    phone.m_curOption = KeyZone{};
    m_preview.Invalidate(true);
    Follow();
}

void CScreenPicker::Follow()
{
    const CLumvexView& phone = m_preview.View();
    const int nScreen = phone.m_nScreen;
    // Guards the index into the submenu's actions below.
    if (nScreen < 0 || nScreen >= kScreenCount)
        return;
    m_pCombo->setCurrentIndex(nScreen);
    m_pMenu->actions().at(nScreen)->setChecked(true);
    QAction* optionMenu = m_frame.Command(ID_VIEW_OPTION_MENU);
    QAction* thumbnails = m_frame.Command(ID_VIEW_THUMBNAILS);
    optionMenu->setEnabled(HasOptionMenu(nScreen));
    thumbnails->setEnabled(HasThumbnails(nScreen));
    // On a screen without an option menu the toggle is disabled but keeps its check, so the menu
    // opens again on the next screen that has one. The thumbnail toggle keeps its check likewise.
    if (HasOptionMenu(nScreen))
        optionMenu->setChecked(phone.m_bOptionMenu);
    if (HasThumbnails(nScreen))
        thumbnails->setChecked(phone.m_bThumbnailView);
    for (QAction* step : {m_frame.Command(ID_VIEW_NEXT_SCREEN), m_frame.Command(ID_VIEW_PREV_SCREEN)})
        step->setEnabled(true);
    StoreSetting(m_settings, QString::fromLatin1(kScreenKey), nScreen, 0);
    StoreSetting(m_settings, QString::fromLatin1(kOptionMenuKey), optionMenu->isChecked(), false);
    StoreSetting(m_settings, QString::fromLatin1(kThumbnailsKey), thumbnails->isChecked(), false);
}
