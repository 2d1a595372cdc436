/*
 * Carries out the preview commands: zooming, saving, copying and exporting pictures, and showing
 * the theme check panel. Menu commands, Ctrl+wheel steps and the stored setting all end in
 * SetZoom, which keeps the pane, the menu, the settings and the status bar readout in step.
 * Pictures come from the canvas after any pending repaint. Paints of the preview also drive the
 * check panel, through a refresh queued behind them.
 */
#include "PreviewTools.h"

#include "CommandIds.h"
#include "Commands.h"
#include "ContactSheet.h"
#include "DialogFolders.h"
#include "ElementInspector.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"
#include "ScreenFileNames.h"
#include "ScreenPicker.h"
#include "StoredSetting.h"
#include "ThemeCheckPanel.h"
#include "ThemeWatcher.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kZoomKey = "Preview/Zoom";

QString PngFilter() { return QStringLiteral("PNG (*.png)"); }

QString Native(const QString& file) { return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()); }

} // namespace

// The order of the body matters: ConnectCommands uses the check panel, so the panel is made first,
// and SetZoom comes last because it needs the checkable zoom commands and the readout.
CPreviewTools::CPreviewTools(CMainFrame& frame, QSettings& settings)
    : QObject(&frame), m_frame(frame), m_settings(settings), m_pZoomGroup(new QActionGroup(this)),
      m_pZoomReadout(new QLabel)
{
    CPreviewPane& preview = *frame.PreviewPane();
    // A zoom that fits a small window is none of the whole ones in the menu.
    m_pZoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_pZoomReadout->setAlignment(Qt::AlignCenter);
    m_pZoomReadout->setToolTip(tr("预览的缩放倍数（Ctrl+滚轮缩放）"));
    // The label was created without a parent; the status bar takes it over here.
    frame.StatusBar()->insertPermanentWidget(1, m_pZoomReadout);
    connect(&preview, &CPreviewPane::ZoomStepRequested, this, [this](int nStep) { StepZoom(nStep); });
    m_pCheckPanel = new CThemeCheckPanel(preview.View(), [&preview](int nScreen) {
        preview.View().ChangeScreen(nScreen);
        preview.Invalidate(true);
    }, &frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_pCheckPanel);
    m_pCheckPanel->hide();
    // The watcher's repaint follows each change it reports, and the list is refreshed once after
    // that paint: a theme edit shows in the preview and in the list together.
    connect(&preview.Watcher(), &ThemeWatcher::ChangesSeen, m_pCheckPanel, &CThemeCheckPanel::MarkStale);
    preview.SetPaintObserver([this] {
        // Several paints before the event loop runs again share one refresh.
        if (m_bCheckQueued)
            return;
        m_bCheckQueued = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the refresh, so a paint that happens during it can queue another one.
            m_bCheckQueued = false;
            m_pCheckPanel->RefreshIfChanged();
        });
    });
    m_pPicker = new CScreenPicker(frame, settings);
    m_pInspector = new CElementInspector(frame, settings);
    m_pCheckPanel->SetPictureOutliner([this](const std::string& id) { m_pInspector->OutlinePicture(id); });
    ConnectCommands();
    // Only whole zooms are ever stored by SetZoom, so reading an integer loses nothing. With no
    // stored value the pane starts at 1.
    SetZoom(m_settings.value(QString::fromLatin1(kZoomKey), 1).toInt());
}

void CPreviewTools::ConnectCommands()
{
    m_frame.SetCommandHandler(ID_FILE_SAVE_PREVIEW, [this] { OnSavePreview(); });
    m_frame.SetCommandHandler(ID_FILE_COPY_PREVIEW, [this] { CopyPreview(); });
    m_frame.SetCommandHandler(ID_FILE_EXPORT_SCREENS, [this] { OnExportScreens(); });
    m_frame.SetCommandHandler(ID_VIEW_ZOOM_IN, [this] { StepZoom(1); });
    m_frame.SetCommandHandler(ID_VIEW_ZOOM_OUT, [this] { StepZoom(-1); });
    m_frame.SetCommandHandler(ID_VIEW_ZOOM_RESET, [this] { SetZoom(1); });
    m_frame.SetCommandHandler(ID_VIEW_ZOOM_FIT, [this] { FitToWindow(); });
    m_frame.SetCommandHandler(ID_VIEW_RELOAD_THEME, [this] {
        // By hand, as the watcher would: the panel checks again after the repaint.
        m_pCheckPanel->MarkStale();
        m_frame.PreviewPane()->ReloadTheme();
    });
    // The zoom command ids must be consecutive: zoom 3 is ID_VIEW_ZOOM_1 + 2. SetZoom relies on
    // the same rule to find the command to check.
    for (int nZoom = 1; nZoom <= kLargestZoom; ++nZoom) {
        QAction* action = m_frame.Command(ID_VIEW_ZOOM_1 + nZoom - 1);
        action->setCheckable(true);
        m_pZoomGroup->addAction(action);
        m_frame.SetCommandHandler(ID_VIEW_ZOOM_1 + nZoom - 1, [this, nZoom] { SetZoom(nZoom); });
    }
    QAction* check = m_frame.Command(ID_VIEW_THEME_CHECK);
    check->setCheckable(true);
    check->setEnabled(true);
    // triggered fires for the user's choice but not for setChecked, so the update of the check
    // mark below does not come back here.
    connect(check, &QAction::triggered, this, [this](bool bShow) {
        if (bShow)
            m_pCheckPanel->ShowBeside(m_frame);
        else
            m_pCheckPanel->hide();
    });
    // The signal's own flag is not used because it also turns false when the panel is merely
    // covered by another tab; isHidden is true only once the panel has really been hidden.
    connect(m_pCheckPanel, &QDockWidget::visibilityChanged, check,
            [this, check] { check->setChecked(!m_pCheckPanel->isHidden()); });
}

void CPreviewTools::SetZoom(double zoom)
{
    // Clamping comes first because the command id below is computed from the zoom and must stay
    // within the zoom commands.
    zoom = std::clamp(zoom, kSmallestZoom, double(kLargestZoom));
    m_frame.PreviewPane()->SetZoom(zoom);
    // 2 is whole; 1.5 and 0.75 are not. A zoom that is not whole leaves no menu entry checked and
    // is not stored, so the last whole one returns at the next start.
    const bool bWhole = zoom >= 1 && zoom == std::floor(zoom);
    if (bWhole) {
        m_frame.Command(ID_VIEW_ZOOM_1 + int(zoom) - 1)->setChecked(true);
        StoreSetting(m_settings, QString::fromLatin1(kZoomKey), int(zoom));
    } else if (QAction* checked = m_pZoomGroup->checkedAction()) {
        checked->setChecked(false);
    }
    // At kLargestZoom there is no step in, and at 1 or a fitted fraction no step out.
    m_frame.Command(ID_VIEW_ZOOM_IN)->setEnabled(zoom < kLargestZoom);
    m_frame.Command(ID_VIEW_ZOOM_OUT)->setEnabled(zoom > 1);
    // The readout is rounded to whole percent: 0.754 shows as 75%.
    m_pZoomReadout->setText(tr("%1%").arg(std::lround(zoom * 100)));
}

void CPreviewTools::StepZoom(int nStep)
{
    // From a fitted fraction the steps go on from the whole zooms around it.
    const double zoom = Zoom();
    // From 0.75 a step in gives 0 + 1 = 1, and from 2 a step out gives 1. On a whole zoom floor
    // and ceil change nothing; SetZoom limits the result.
    SetZoom(nStep > 0 ? std::floor(zoom) + nStep : std::ceil(zoom) + nStep);
}

void CPreviewTools::FitToWindow() { SetZoom(m_frame.PreviewPane()->FitZoom()); }

double CPreviewTools::Zoom() const { return m_frame.PreviewPane()->Zoom(); }

QImage CPreviewTools::PanePicture() const
{
    PaneCanvas& canvas = m_frame.PreviewPane()->Canvas();
    // A repaint still pending would leave the picture a step behind the pane.
    if (canvas.RepaintPending())
        canvas.repaint();
    return canvas.Pixels();
}

QImage CPreviewTools::DisplayPicture() const
{
    const CLumvexView& view = m_frame.PreviewPane()->View();
    // The picture is in pane pixels, so the display's rectangle is used without multiplying by the
    // zoom.
    return PanePicture().copy(view.m_nScreenLeft, view.m_nScreenTop, kDisplayWidth, kDisplayHeight);
}

QString CPreviewTools::SuggestedName() const { return ScreenFileName(m_frame.PreviewPane()->View().m_nScreen); }

bool CPreviewTools::SavePreview(const QString& file, bool bDisplayOnly)
{
    // A failure here only reaches the status bar and the return value; the message box is added by
    // OnSavePreview, so other callers are not stopped by a dialog.
    if (!SavePng(bDisplayOnly ? DisplayPicture() : PanePicture(), file)) {
        m_frame.ShowActionResult(tr("没能保存预览：无法写入 %1").arg(Native(file)));
        return false;
    }
    m_frame.ShowActionResult(bDisplayOnly ? tr("已把显示屏（240 x 320）保存到 %1").arg(Native(file))
                                          : tr("已把预览窗格保存到 %1").arg(Native(file)));
    return true;
}

void CPreviewTools::CopyPreview()
{
    // One picture is taken for both the clipboard and the message, so the size reported is that of
    // the copy.
    const QImage picture = PanePicture();
    QGuiApplication::clipboard()->setImage(picture);
    m_frame.ShowActionResult(tr("已把预览窗格（%1 x %2）复制到剪贴板").arg(picture.width()).arg(picture.height()));
}

bool CPreviewTools::ExportScreens(const QString& file)
{
    // The preview's own mark setting is passed on, so the sheet hatches missing pictures exactly
    // when the preview does.
    if (!SavePng(PaintContactSheet(m_frame.PreviewPane()->MarksMissing()).picture, file)) {
        m_frame.ShowActionResult(tr("没能导出所有屏幕：无法写入 %1").arg(Native(file)));
        return false;
    }
    m_frame.ShowActionResult(tr("已把所有屏幕导出到 %1").arg(Native(file)));
    return true;
}

QString CPreviewTools::AskForPicture(const QString& title, const QString& proposal, const QString& filters,
                                     QString* chosenFilter)
{
    const QString start = QDir(DialogFolders::LastFolder(m_settings, DialogFolders::kPictures)).filePath(proposal);
    const QString file = QFileDialog::getSaveFileName(&m_frame, title, start, filters, chosenFilter);
    // An empty name means the dialog was cancelled, and the remembered folder stays as it was. A
    // chosen folder is remembered before anything is written, so it is kept even if the save then
    // fails.
    if (!file.isEmpty())
        DialogFolders::Remember(m_settings, DialogFolders::kPictures, QFileInfo(file).absolutePath());
    return file;
}

void CPreviewTools::OnSavePreview()
{
    const QString wholePane = tr("整个预览窗格 (*.png)");
    const QString displayOnly = tr("只有显示屏 240 x 320 (*.png)");
    // The dialog starts on this filter and writes the chosen one back, which is then compared with
    // the display-only text. Both texts must therefore be the very strings given to the dialog.
    QString filter = wholePane;
    const QString file = AskForPicture(tr("保存预览"), SuggestedName(), wholePane + QStringLiteral(";;") + displayOnly, &filter);
    if (!file.isEmpty() && !SavePreview(file, filter == displayOnly))
        ReportFailure(tr("保存预览失败。"));
}

void CPreviewTools::OnExportScreens()
{
    const QString file = AskForPicture(tr("导出所有屏幕"), QStringLiteral("screens.png"), PngFilter());
    // The empty check comes first, so cancelling neither writes a file nor reports a failure.
    if (!file.isEmpty() && !ExportScreens(file))
        ReportFailure(tr("导出所有屏幕失败。"));
}

void CPreviewTools::ReportFailure(const QString& text)
{
    QMessageBox::warning(&m_frame, LoadString(AFX_IDS_APP_TITLE), text);
}
