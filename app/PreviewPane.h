#pragma once

#include "PaintedElement.h"
#include "ViewHost.h"

#include <QScrollArea>

#include <functional>
#include <memory>

class CLumvexView;
struct ViewInput;
class PaneCanvas;
class ThemeWatcher;
class QPrinter;
struct ViewInput;

// The right-hand pane: hosts the simulated phone, scrolling when the window
// is smaller than the phone and its path labels.
class CPreviewPane final : public QScrollArea, public ViewHost {
    Q_OBJECT

public:
    explicit CPreviewPane(QWidget* parent = nullptr);
    // The view's window goes away here, so it saves the paths.
    ~CPreviewPane() override;

    CLumvexView& View() { return *m_pView; }
    PaneCanvas& Canvas() { return *m_pCanvas; }

    // The command pane reaches the view's host through the splitter.
    std::unique_ptr<Surface> OpenWindowSurface() override;
    void InvalidateRect(const Rect& rect, bool bErase) override;
    void Invalidate(bool bErase) override;
    void SetStatusText(const std::string& text) override;

    // The theme's files read again, the layout computed from them included, and repainted.
    void ReloadTheme();

    // Prints what the pane shows.
    bool Print(QPrinter& printer);

    // Up to kLargestZoom; the pane grows with it and scrolls, the display kept in the middle.
    // Whole zooms show the pane's pixels as they are; below 1 the phone is shrunk to fit.
    void SetZoom(double zoom);
    double Zoom() const;
    // The largest whole zoom at which the whole phone fits the visible part of the pane, or the
    // fraction below 1 at which it fits when even 1 is too large.
    double FitZoom() const;
    // The display's centre in viewport pixels.
    QPoint DisplayCentreInViewport() const;
    // What the pane's contents want at zoom 1, frame included.
    QSize sizeHint() const override;
    // Told after every paint of the view, for what follows the theme on screen.
    void SetPaintObserver(std::function<void()> observer) { m_onPainted = std::move(observer); }

    ThemeWatcher& Watcher() { return *m_pWatcher; }

    // While set, each paint records its elements (for the inspector and the element list).
    void SetRecording(bool bRecord);
    // Hatches missing and default_icons\ pictures over the display at every paint.
    void SetMarkMissing(bool bMark);
    bool MarksMissing() const { return m_bMarkMissing; }
    // The elements of the last paint, in drawing order; empty while nothing records.
    const std::vector<PaintedElement>& Elements() const { return m_elements; }
    // While set, pointer input goes to `handler` and not to the phone.
    void SetPointerCapture(std::function<void(const ViewInput&)> handler) { m_onPointer = std::move(handler); }
    // Input for the view as the pane delivers its own; the observer then sees it too.
    void Deliver(const ViewInput& input);
    // Told every input after the view has it, for a second phone that follows this one.
    void SetInputObserver(std::function<void(const ViewInput&)> observer) { m_onInput = std::move(observer); }

signals:
    // After every paint of the view.
    void Painted();
    // Ctrl and the wheel: +1 a step larger, -1 a step smaller.
    void ZoomStepRequested(int nStep);

protected:
    // A resized window keeps the display in the middle of the pane.
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitToPhone();
    void CentreDisplay();

    PaneCanvas* m_pCanvas;
    std::unique_ptr<CLumvexView> m_pView;
    std::function<void()> m_onPainted;
    std::function<void(const ViewInput&)> m_onInput;
    ThemeWatcher* m_pWatcher;
    bool m_bRecord = false;
    bool m_bMarkMissing = false;
    std::vector<PaintedElement> m_elements;
    std::function<void(const ViewInput&)> m_onPointer;
};
