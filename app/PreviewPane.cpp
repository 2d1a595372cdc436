/*
 * Joins a scrollable canvas to the simulated phone's view. The canvas calls back for each paint
 * and each input: a paint goes to the view, optionally through the element recorder, and then
 * tells the watcher and the observer; an input goes to the view or to whoever has captured the
 * pointer. Sizes and scroll positions are worked out in pane pixels and multiplied by the canvas's
 * zoom, so the canvas must have its new zoom before anything is fitted or centred.
 */
#include "PreviewPane.h"

#include "CommandIds.h"
#include "FileIdentity.h"
#include "LumvexView.h"
#include "PaneCanvas.h"
#include "PanePrinting.h"
#include "RecordedPaint.h"
#include "ShellPathCaptions.h"
#include "ThemeWatcher.h"
#include "ViewInput.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

CPreviewPane::CPreviewPane(QWidget* parent) : QScrollArea(parent), m_pCanvas(new PaneCanvas)
{
    m_pView = std::make_unique<CLumvexView>(*m_pCanvas);
    m_pView->SetPathCaptions(ShellPathCaptions());
    m_pWatcher = new ThemeWatcher(
        [this] {
            // The paths are read from the view at each call, so a later change of icon or ini path
            // is picked up the next time the watcher asks.
            return std::vector<std::string>{m_pView->m_strIconPath, "default_icons\\", m_pView->m_strIniPath, "cfg\\"};
        },
        [this] { ReloadTheme(); }, this);
    connect(this, &CPreviewPane::Painted, m_pWatcher, &ThemeWatcher::Rearm);
    m_pCanvas->SetPaintHandler([this](Surface& paintSurface) {
        {
            // Each file is checked once per paint.
            const IdentityRound round;
            // Marking missing pictures goes through the recorder too, so m_elements is also filled
            // when only m_bMarkMissing is set.
            if (m_bRecord || m_bMarkMissing) {
                m_elements = PaintRecorded(*m_pView, m_pCanvas->Buffer(), paintSurface, m_bMarkMissing);
            } else {
                m_elements.clear();
                m_pView->OnDraw(paintSurface);
            }
        }
        // The identity round above has ended by now. The signal goes out before the observer is
        // called, so the watcher is rearmed first.
        emit Painted();
        if (m_onPainted)
            m_onPainted();
        // Longer path labels may need a larger pane; it is resized after the paint.
        QTimer::singleShot(0, this, &CPreviewPane::FitToPhone);
    });
    // Pane coordinates, as the canvas reports them.
    m_pCanvas->SetInputHandler([this](const ViewInput& input) {
        // Keys reach the phone even during a pointer capture, while wheel input is captured along
        // with the mouse. Captured input bypasses Deliver, so the input observer does not see it.
        const bool bKey = input.kind == ViewInput::Kind::KeyDown || input.kind == ViewInput::Kind::KeyUp;
        if (m_onPointer && !bKey)
            m_onPointer(input);
        else
            Deliver(input);
    });
    m_pCanvas->SetZoomStepHandler([this](int nStep) { emit ZoomStepRequested(nStep); });
    // The canvas keeps the phone's size and sits in the middle of a larger pane.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the canvas here, which was created without a parent.
    setWidget(m_pCanvas);
    FitToPhone();
}

// This runs while the view and the canvas both still exist: members go after this body, and the
// canvas, a child widget, goes later still with the base class.
CPreviewPane::~CPreviewPane() { m_pView->OnDestroy(); }

std::unique_ptr<Surface> CPreviewPane::OpenWindowSurface() { return WithWindowClip(m_pCanvas->OpenWindowSurface()); }

void CPreviewPane::InvalidateRect(const Rect& rect, bool bErase) { m_pCanvas->InvalidateRect(rect, bErase); }

void CPreviewPane::Invalidate(bool bErase) { m_pCanvas->Invalidate(bErase); }

void CPreviewPane::SetStatusText(const std::string& text) { m_pCanvas->SetStatusText(text); }

void CPreviewPane::SetRecording(bool bRecord)
{
    if (bRecord == m_bRecord)
        return;
    m_bRecord = bRecord;
    Invalidate(false);
}

void CPreviewPane::SetMarkMissing(bool bMark)
{
    if (bMark == m_bMarkMissing)
        return;
    m_bMarkMissing = bMark;
    // Where the display draws nothing, only erasing takes the marks away.
    Invalidate(true);
}

void CPreviewPane::ReloadTheme()
{
    // Layout values come from the files too, not only pictures and fonts: an edit of any
    // of them shows at once, with no restart.
    m_pView->ReloadTheme();
    Invalidate(true);
}

bool CPreviewPane::Print(QPrinter& printer) { return PrintPicture(printer, m_pCanvas->Pixels()); }

void CPreviewPane::SetZoom(double zoom)
{
    // The order matters: FitToPhone and CentreDisplay read the zoom back from the canvas, and the
    // scroll bars limit their values to a range that follows from its size.
    m_pCanvas->SetZoom(zoom);
    FitToPhone();
    CentreDisplay();
}

void CPreviewPane::Deliver(const ViewInput& input)
{
    DeliverInput(*m_pView, input);
    if (m_onInput)
        m_onInput(input);
}

double CPreviewPane::Zoom() const { return m_pCanvas->Zoom(); }

void CPreviewPane::FitToPhone()
{
    const Rect extent = m_pView->PaneExtent();
    const double zoom = m_pCanvas->Zoom();
    // Rounding up keeps the last partial pixel: an extent of 301 at zoom 0.75 is 225.75 and gives
    // 226.
    m_pCanvas->resize(int(std::ceil(extent.Width() * zoom)), int(std::ceil(extent.Height() * zoom)));
}

void CPreviewPane::CentreDisplay()
{
    const double zoom = m_pCanvas->Zoom();
    const int x = int((m_pView->m_nScreenLeft + kDisplayWidth / 2) * zoom);
    const int y = int((m_pView->m_nScreenTop + kDisplayHeight / 2) * zoom);
    // With the display's centre at pane x 170, zoom 2 and a viewport 500 wide, the value is 340 -
    // 250 = 90. The scroll bar limits a value outside its range.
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
    const double zoom = m_pCanvas->Zoom();
    const QPoint centre(int((m_pView->m_nScreenLeft + kDisplayWidth / 2) * zoom),
                        int((m_pView->m_nScreenTop + kDisplayHeight / 2) * zoom));
    // mapTo takes in the scroll offset and the centring of a small canvas. The point can lie
    // outside the viewport when the display is scrolled away.
    return m_pCanvas->mapTo(viewport(), centre);
}

double CPreviewPane::FitZoom() const
{
    // The phone alone, not the path labels beside it.
    const Rect phone = m_pView->PhoneExtent();
    const int width = phone.Width();
    const int height = phone.Height();
    // This is the viewport's size as if no scroll bars were shown, so the answer does not depend
    // on whether they are there now.
    const QSize room = maximumViewportSize();
    if (width > room.width() || height > room.height())
        return std::max(kSmallestZoom, std::min(double(room.width()) / width, double(room.height()) / height));
    int nZoom = 1;
    // Both directions must fit the next zoom before it is taken: a 300 x 600 phone in 1000 x 1300
    // reaches 2, since 3 would need a height of 1800.
    while (nZoom < kLargestZoom && width * (nZoom + 1) <= room.width() && height * (nZoom + 1) <= room.height())
        ++nZoom;
    return nZoom;
}

QSize CPreviewPane::sizeHint() const
{
    const Rect extent = m_pView->PaneExtent();
    return QSize(extent.Width(), extent.Height()) + QSize(2 * frameWidth(), 2 * frameWidth());
}
