#pragma once

#include "OffscreenHost.h"
#include "PaneInput.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

// The window a view draws in: a back buffer the size of the widget. Window
// surfaces draw into it and show at the next blit; repaint requests are
// coalesced into one paint call whose surface is clipped to their union;
// exposure only blits the buffer again, so a look drawn straight on the
// window stays until the next requested repaint.
class PaneCanvas final : public QWidget, public ViewHost {
public:
    using InputHandler = std::function<void(const ViewInput&)>;
    using StatusHandler = std::function<void(const std::string&)>;
    using ZoomStepHandler = std::function<void(int nStep)>;
    // A picture file dropped, or a context menu asked for, at a pane point.
    using DropHandler = std::function<void(int x, int y, const QString& file)>;
    using ContextHandler = std::function<void(int x, int y, const QPoint& globalPos)>;

    explicit PaneCanvas(QWidget* parent = nullptr);

    void SetPaintHandler(PaintHandler handler) { m_host.SetPaintHandler(std::move(handler)); }
    void SetInputHandler(InputHandler handler) { m_onInput = std::move(handler); }
    void SetStatusHandler(StatusHandler handler) { m_onStatus = std::move(handler); }
    // Ctrl and the wheel zoom the pane; the plain wheel stays the phone's.
    void SetZoomStepHandler(ZoomStepHandler handler) { m_onZoomStep = std::move(handler); }
    void SetDropHandler(DropHandler handler);
    void SetContextHandler(ContextHandler handler) { m_onContext = std::move(handler); }
    // A frame shown over the pane, not part of its pixels; nullopt hides it.
    void SetOutline(const std::optional<Rect>& outline);
    const std::optional<Rect>& Outline() const { return m_outline; }

    std::unique_ptr<Surface> OpenWindowSurface() override;
    void InvalidateRect(const Rect& rect, bool bErase) override;
    void Invalidate(bool bErase) override;
    void SetStatusText(const std::string& text) override;

    bool RepaintPending() const { return m_host.IsDirty(); }
    // Each pane pixel is shown as zoom x zoom screen pixels; pointer input is mapped back.
    void SetZoom(double zoom);
    double Zoom() const { return m_zoom; }
    const QImage& Pixels() { return m_host.Buffer().Pixels(); }
    BackBuffer& Buffer() { return m_host.Buffer(); }
    // Pane pixels for a widget position.
    QPoint ToPane(const QPoint& position) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The pane pixels that `shown` widget pixels cover at the zoom.
    void ResizeBuffer(const QSize& shown);
    OffscreenHost m_host;
    InputHandler m_onInput;
    StatusHandler m_onStatus;
    ZoomStepHandler m_onZoomStep;
    DropHandler m_onDrop;
    ContextHandler m_onContext;
    std::optional<Rect> m_outline;
    ScanCodeSource m_scanCodes;
    bool m_bPainting = false;
    double m_zoom = 1;
};
