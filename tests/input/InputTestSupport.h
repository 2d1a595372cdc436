#pragma once

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "TestSupport.h"

#include <QColor>

#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr Rect kDisplay{72, 122, 312, 442};
inline constexpr Rect kInitialFocus{168, 240, 217, 289};

// An offscreen pane that tells how it was asked to repaint and how often it painted.
class CountingHost final : public ViewHost {
public:
    struct Request {
        Rect rect;
        bool bErase;
        friend bool operator==(const Request&, const Request&) = default;
    };

    CountingHost(int width, int height) : m_pane(width, height) {}

    void SetPaintHandler(PaintHandler handler) { m_pane.SetPaintHandler(std::move(handler)); }

    std::unique_ptr<Surface> OpenWindowSurface() override { return WithWindowClip(m_pane.OpenWindowSurface()); }
    void InvalidateRect(const Rect& rect, bool bErase) override;
    void Invalidate(bool bErase) override;
    void SetStatusText(const std::string& text) override { m_pane.SetStatusText(text); }

    bool PaintPending();
    Colour PixelAt(int x, int y) { return m_pane.Buffer().PixelAt(x, y); }
    const std::string& StatusText() const { return m_pane.StatusText(); }
    BackBuffer& Buffer() { return m_pane.Buffer(); }

    std::vector<Request> requests;
    int nPaints = 0;

private:
    OffscreenHost m_pane;
};

// Solid colours of the fixture pictures.
namespace fixture {
inline const QColor kWallpaper(0, 0, 255);
inline const QColor kBody(90, 90, 90);
inline const QColor kSoftKey(120, 0, 0);
inline const QColor kSoftKeyPressed(0, 200, 0);
inline const QColor kMusicKeyPressed(255, 0, 255);
inline const QColor kChangeViewPressed(0, 255, 255);
inline const QColor kCalcKeyPressed(255, 128, 0);
inline const QColor kHighlight(255, 255, 0);
inline const QColor kSymbol(128, 0, 255);
inline const QColor kScreen(200, 200, 200);
inline const QColor kIcon(0, 100, 0);
inline const QColor kIconPressed(100, 0, 100);
inline const QColor kRowFocus(0, 0, 100);
inline const QColor kRowPressed(100, 100, 0);
} // namespace fixture

Colour ColourOf(const QColor& colour);

// A working folder with solid pictures for everything the input lights up:
// a phone body with the display cut out, plain and pressed soft keys, the two
// body keys pressed, the contacts icon plain and pressed, the resting and
// pressed row backgrounds, a calculator keypad of 40 x 20 keys, the five-way
// and calculator highlights, and what the screens draw under them.
void WriteInputFixture();

// The phone started as orvanta-render starts it, then driven by event lines.
class ReplayPhone {
public:
    ReplayPhone();

    // The start state of --screen, --option-menu and --thumbnails, and the first paint.
    void Start(int nScreen, bool bOptionMenu = false, bool bThumbnails = false);
    // Each line handed over as orvanta-render does, with the pending repaint painted after it.
    // False when a line does not parse.
    bool Play(const std::string& script);

    CLumvexView& View() { return *m_view; }
    CountingHost& Host() { return m_host; }

private:
    CLumvexDoc m_doc;
    CountingHost m_host;
    std::optional<CLumvexView> m_view;
};
