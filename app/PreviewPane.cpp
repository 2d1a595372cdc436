#include "PreviewPane.h"

#include "CommandIds.h"
#include "LumvexView.h"
#include "PaneCanvas.h"
#include "PanePrinting.h"
#include "ThemeWatcher.h"
#include "ViewInput.h"

#include "Image.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr const char* kPhoneBodyPicture = "cfg\\2.png";

} // namespace

CPreviewPane::CPreviewPane(QWidget* parent) : QScrollArea(parent), m_pCanvas(new PaneCanvas)
{
    m_pView = std::make_unique<CLumvexView>(*m_pCanvas);
    // The theme's ini files stay those of the ini folder current at start.
    m_pWatcher = new ThemeWatcher(
        [this] {
            const std::string& ini = m_pView->m_strCommonIni;
            return std::vector<std::string>{m_pView->m_strIconPath, "default_icons\\", m_pView->m_strIniPath,
                                            ini.substr(0, ini.find_last_of("\\/") + 1), "cfg\\"};
        },
        [this] { Invalidate(true); }, this);
    connect(this, &CPreviewPane::Painted, m_pWatcher, &ThemeWatcher::Rearm);
    m_pCanvas->SetPaintHandler([this](Surface& paintSurface) {
        m_pView->OnDraw(paintSurface);
        emit Painted();
        if (m_onPainted)
            m_onPainted();
        // Longer path labels may need a larger pane; it is resized after the paint.
        QTimer::singleShot(0, this, &CPreviewPane::FitToPhone);
    });
    // Pane coordinates, as the canvas reports them.
    m_pCanvas->SetInputHandler([this](const ViewInput& input) { DeliverInput(*m_pView, input); });
    m_pCanvas->SetZoomStepHandler([this](int nStep) { emit ZoomStepRequested(nStep); });
    // The canvas keeps the phone's size and sits in the middle of a larger pane.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setWidget(m_pCanvas);
    FitToPhone();
}

CPreviewPane::~CPreviewPane() { m_pView->OnDestroy(); }

std::unique_ptr<Surface> CPreviewPane::OpenWindowSurface() { return WithWindowClip(m_pCanvas->OpenWindowSurface()); }

void CPreviewPane::InvalidateRect(const Rect& rect, bool bErase) { m_pCanvas->InvalidateRect(rect, bErase); }

void CPreviewPane::Invalidate(bool bErase) { m_pCanvas->Invalidate(bErase); }

void CPreviewPane::SetStatusText(const std::string& text) { m_pCanvas->SetStatusText(text); }

bool CPreviewPane::Print(QPrinter& printer) { return PrintPicture(printer, m_pCanvas->Pixels()); }

void CPreviewPane::SetZoom(int nZoom)
{
    m_pCanvas->SetZoom(nZoom);
    FitToPhone();
    CentreDisplay();
}

int CPreviewPane::Zoom() const { return m_pCanvas->Zoom(); }

void CPreviewPane::FitToPhone()
{
    const Rect extent = m_pView->PaneExtent();
    const int nZoom = m_pCanvas->Zoom();
    m_pCanvas->resize(extent.Width() * nZoom, extent.Height() * nZoom);
}

void CPreviewPane::CentreDisplay()
{
    const int nZoom = m_pCanvas->Zoom();
    const int x = (m_pView->m_nScreenLeft + kDisplayWidth / 2) * nZoom;
    const int y = (m_pView->m_nScreenTop + kDisplayHeight / 2) * nZoom;
    horizontalScrollBar()->setValue(x - viewport()->width() / 2);
    verticalScrollBar()->setValue(y - viewport()->height() / 2);
}

void CPreviewPane::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    CentreDisplay();
}

QPoint CPreviewPane::DisplayCentreInViewport() const
{
    const int nZoom = m_pCanvas->Zoom();
    const QPoint centre((m_pView->m_nScreenLeft + kDisplayWidth / 2) * nZoom,
                        (m_pView->m_nScreenTop + kDisplayHeight / 2) * nZoom);
    return m_pCanvas->mapTo(viewport(), centre);
}

int CPreviewPane::FitZoom() const
{
    // The phone alone, not the path labels beside it.
    Image body;
    body.Load(kPhoneBodyPicture);
    const int width = std::max(int(body.GetWidth()), m_pView->m_nScreenLeft + kDisplayWidth);
    const int height = std::max(int(body.GetHeight()), m_pView->m_nScreenTop + kDisplayHeight);
    const QSize room = maximumViewportSize();
    int nZoom = 1;
    while (nZoom < kLargestZoom && width * (nZoom + 1) <= room.width() && height * (nZoom + 1) <= room.height())
        ++nZoom;
    return nZoom;
}

QSize CPreviewPane::sizeHint() const
{
    const Rect extent = m_pView->PaneExtent();
    return QSize(extent.Width(), extent.Height()) + QSize(2 * frameWidth(), 2 * frameWidth());
}
