#include "PreviewTools.h"

#include "CommandIds.h"
#include "Commands.h"
#include "ContactSheet.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"
#include "ThemeCheckPanel.h"
#include "ThemeWatcher.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

constexpr const char* kZoomKey = "Preview/Zoom";

QString PngFilter() { return QStringLiteral("PNG (*.png)"); }

} // namespace

CPreviewTools::CPreviewTools(CMainFrame& frame, QSettings& settings)
    : QObject(&frame), m_frame(frame), m_settings(settings), m_pZoomGroup(new QActionGroup(this))
{
    CPreviewPane& preview = *frame.PreviewPane();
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
        if (m_bCheckQueued)
            return;
        m_bCheckQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_bCheckQueued = false;
            m_pCheckPanel->RefreshIfChanged();
        });
    });
    ConnectCommands();
    SetZoom(m_settings.value(QString::fromLatin1(kZoomKey), 1).toInt());
}

void CPreviewTools::ConnectCommands()
{
    m_frame.SetCommandHandler(ID_FILE_SAVE_PREVIEW, [this] { OnSavePreview(); });
    m_frame.SetCommandHandler(ID_FILE_COPY_PREVIEW, [this] { CopyPreview(); });
    m_frame.SetCommandHandler(ID_FILE_EXPORT_SCREENS, [this] { OnExportScreens(); });
    m_frame.SetCommandHandler(ID_VIEW_ZOOM_IN, [this] { SetZoom(Zoom() + 1); });
    m_frame.SetCommandHandler(ID_VIEW_ZOOM_OUT, [this] { SetZoom(Zoom() - 1); });
    m_frame.SetCommandHandler(ID_VIEW_ZOOM_RESET, [this] { SetZoom(1); });
    m_frame.SetCommandHandler(ID_VIEW_RELOAD_THEME, [this] {
        // By hand, as the watcher would: the panel checks again after the repaint.
        m_pCheckPanel->MarkStale();
        m_frame.PreviewPane()->ReloadTheme();
    });
    for (int nZoom = 1; nZoom <= kLargestZoom; ++nZoom) {
        QAction* action = m_frame.Command(ID_VIEW_ZOOM_1 + nZoom - 1);
        action->setCheckable(true);
        m_pZoomGroup->addAction(action);
        m_frame.SetCommandHandler(ID_VIEW_ZOOM_1 + nZoom - 1, [this, nZoom] { SetZoom(nZoom); });
    }
    QAction* check = m_frame.Command(ID_VIEW_THEME_CHECK);
    check->setCheckable(true);
    check->setEnabled(true);
    connect(check, &QAction::triggered, m_pCheckPanel, &QWidget::setVisible);
    connect(m_pCheckPanel, &QDockWidget::visibilityChanged, check,
            [this, check] { check->setChecked(!m_pCheckPanel->isHidden()); });
}

void CPreviewTools::SetZoom(int nZoom)
{
    nZoom = std::clamp(nZoom, 1, kLargestZoom);
    m_frame.PreviewPane()->SetZoom(nZoom);
    m_frame.Command(ID_VIEW_ZOOM_1 + nZoom - 1)->setChecked(true);
    m_frame.Command(ID_VIEW_ZOOM_IN)->setEnabled(nZoom < kLargestZoom);
    m_frame.Command(ID_VIEW_ZOOM_OUT)->setEnabled(nZoom > 1);
    m_settings.setValue(QString::fromLatin1(kZoomKey), nZoom);
}

int CPreviewTools::Zoom() const { return m_frame.PreviewPane()->Zoom(); }

QImage CPreviewTools::PanePicture() const
{
    PaneCanvas& canvas = m_frame.PreviewPane()->Canvas();
    // A repaint still pending would leave the picture a step behind the pane.
    if (canvas.RepaintPending())
        canvas.repaint();
    return canvas.Pixels();
}

bool CPreviewTools::SavePreview(const QString& file) const { return SavePng(PanePicture(), file); }

void CPreviewTools::CopyPreview() const { QGuiApplication::clipboard()->setImage(PanePicture()); }

bool CPreviewTools::ExportScreens(const QString& file) const { return SavePng(PaintContactSheet().picture, file); }

void CPreviewTools::OnSavePreview()
{
    const QString file = QFileDialog::getSaveFileName(&m_frame, QStringLiteral("保存预览"),
                                                      QStringLiteral("preview.png"), PngFilter());
    if (!file.isEmpty() && !SavePreview(file))
        ReportFailure(QStringLiteral("保存预览失败。"));
}

void CPreviewTools::OnExportScreens()
{
    const QString file = QFileDialog::getSaveFileName(&m_frame, QStringLiteral("导出所有屏幕"),
                                                      QStringLiteral("screens.png"), PngFilter());
    if (!file.isEmpty() && !ExportScreens(file))
        ReportFailure(QStringLiteral("导出所有屏幕失败。"));
}

void CPreviewTools::ReportFailure(const QString& text)
{
    QMessageBox::warning(&m_frame, LoadString(AFX_IDS_APP_TITLE), text);
}
