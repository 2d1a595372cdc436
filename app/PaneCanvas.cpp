#include "PaneCanvas.h"

#include "BackBuffer.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <cmath>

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

void PaneCanvas::SetZoom(double zoom)
{
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    ResizeBuffer(size());
    Invalidate(true);
}

void PaneCanvas::ResizeBuffer(const QSize& shown)
{
    m_host.Buffer().Resize(int(std::ceil(shown.width() / m_zoom)), int(std::ceil(shown.height() / m_zoom)));
}

bool PaneCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::Wheel && static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier) {
        const int nDelta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (nDelta != 0 && m_onZoomStep)
            m_onZoomStep(nDelta > 0 ? 1 : -1);
        event->accept();
        return true;
    }
    // Every handler downstream works in pane pixels, whatever the zoom.
    return DeliverZoomedInput(*event, m_scanCodes, m_zoom, m_onInput) || QWidget::event(event);
}

void PaneCanvas::paintEvent(QPaintEvent*)
{
    m_bPainting = true;
    m_host.PaintPending();
    m_bPainting = false;
    QPainter painter(this);
    // Whole zooms are nearest-neighbour, so pixels stay sharp; a phone shrunk to fit is smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1);
    painter.scale(m_zoom, m_zoom);
    painter.drawImage(0, 0, m_host.Buffer().Pixels());
    if (m_outline) {
        // Two contrasting lines stay visible on any theme colour.
        const QRect box(m_outline->left, m_outline->top, m_outline->Width(), m_outline->Height());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 0));
        painter.drawRect(box.adjusted(-2, -2, 1, 1));
        painter.setPen(QPen(QColor(0, 120, 255), 0));
        painter.drawRect(box.adjusted(-1, -1, 0, 0));
    }
}

void PaneCanvas::SetOutline(const std::optional<Rect>& outline)
{
    if (outline == m_outline)
        return;
    m_outline = outline;
    update();
}

QPoint PaneCanvas::ToPane(const QPoint& position) const
{
    return QPoint(Unzoomed(position.x(), m_zoom), Unzoomed(position.y(), m_zoom));
}

void PaneCanvas::SetDropHandler(DropHandler handler)
{
    m_onDrop = std::move(handler);
    setAcceptDrops(bool(m_onDrop));
}

void PaneCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_onDrop && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PaneCanvas::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!m_onDrop || urls.isEmpty())
        return;
    const QPoint at = ToPane(event->position().toPoint());
    m_onDrop(at.x(), at.y(), urls.front().toLocalFile());
    event->acceptProposedAction();
}

void PaneCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_onContext)
        return;
    const QPoint at = ToPane(event->pos());
    m_onContext(at.x(), at.y(), event->globalPos());
}

void PaneCanvas::resizeEvent(QResizeEvent* event)
{
    ResizeBuffer(event->size());
    // The whole pane is drawn again after a resize, as a view window redraws on resizing.
    Invalidate(true);
}
