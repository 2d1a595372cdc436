#include "PaneCanvas.h"

#include "BackBuffer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>

PaneCanvas::PaneCanvas(QWidget* parent)
    : QWidget(parent), m_host(1, 1), m_scanCodes(ScanCodeSourceOf(QGuiApplication::platformName()))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

std::unique_ptr<Surface> PaneCanvas::OpenWindowSurface()
{
    // The surface is used and closed before the event loop runs again, so the
    // blit this schedules shows everything drawn on it. During a paint the
    // blit that follows the paint shows it.
    if (!m_bPainting)
        update();
    return WithWindowClip(m_host.OpenWindowSurface());
}

void PaneCanvas::InvalidateRect(const Rect& rect, bool bErase)
{
    m_host.InvalidateRect(rect, bErase);
    update();
}

void PaneCanvas::Invalidate(bool bErase)
{
    m_host.Invalidate(bErase);
    update();
}

void PaneCanvas::SetStatusText(const std::string& text)
{
    if (m_onStatus)
        m_onStatus(text);
}

void PaneCanvas::SetZoom(int nZoom)
{
    if (nZoom < 1 || nZoom == m_nZoom)
        return;
    m_nZoom = nZoom;
    m_host.Buffer().Resize((width() + nZoom - 1) / nZoom, (height() + nZoom - 1) / nZoom);
    Invalidate(true);
}

bool PaneCanvas::event(QEvent* event)
{
    // Every handler downstream works in pane pixels, whatever the zoom.
    if (std::optional<ViewInput> input = TranslateZoomedInput(*event, m_scanCodes, m_nZoom)) {
        if (m_onInput)
            m_onInput(*input);
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void PaneCanvas::paintEvent(QPaintEvent*)
{
    m_bPainting = true;
    m_host.PaintPending();
    m_bPainting = false;
    QPainter painter(this);
    // Without smoothing the scale is nearest-neighbour: pixels stay sharp.
    painter.scale(m_nZoom, m_nZoom);
    painter.drawImage(0, 0, m_host.Buffer().Pixels());
}

void PaneCanvas::resizeEvent(QResizeEvent* event)
{
    m_host.Buffer().Resize((event->size().width() + m_nZoom - 1) / m_nZoom,
                           (event->size().height() + m_nZoom - 1) / m_nZoom);
    // The whole pane is drawn again after a resize, as a view window redraws on resizing.
    Invalidate(true);
}
