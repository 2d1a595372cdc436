#include "LumvexView.h"

#include "InstalledPictures.h"
#include "Public.h"
#include "ScreenTable.h"
#include "TextMetrics.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kPhoneBodyPicture = "cfg\\2.png";
// Room after the longest path label, so it does not touch the pane's edge.
constexpr int kLabelMargin = 8;
// A path is kept whole, but only this much of it is drawn: a path of any
// length must not make the pane as wide as its label.
constexpr int kPathLabelWidth = 600;

// What draws one screen's content, before the phone body picture goes over it.
using ScreenRenderer = void (*)(CLumvexView& view, Surface& paintSurface);

struct ScreenEntry {
    ScreenId nScreen;
    ScreenRenderer draw;  // nullptr: the screen's renderer is not part of the program yet
};

// The main menu and the list screens share one renderer, told which screen it draws.
void DrawGeneric(CLumvexView& view, Surface&) { view.DrawGenericScreen(view.m_nScreen); }

constexpr ScreenEntry kScreens[kScreenCount] = {
    {SCREEN_IDLE, [](CLumvexView& view, Surface& paintSurface) { view.DrawIdleScreen(paintSurface); }},
    {SCREEN_MAINMENU, DrawGeneric},
    {SCREEN_MULTIMEDIA, DrawGeneric},
    {SCREEN_FMRADIO, [](CLumvexView& view, Surface&) { view.DrawFmRadioScreen(); }},
    {SCREEN_MUSICPLAYER, [](CLumvexView& view, Surface&) { view.DrawMusicPlayerScreen(); }},
    {SCREEN_MYMEDIA, DrawGeneric},
    {SCREEN_MESSAGES, DrawGeneric},
    {SCREEN_POPUP, [](CLumvexView& view, Surface&) { view.DrawPopupScreen(); }},
    {SCREEN_FILEMANAGER, DrawGeneric},
    {SCREEN_MEMORYCARD, DrawGeneric},
    {SCREEN_PROFILES, DrawGeneric},
    {SCREEN_CALCULATOR, [](CLumvexView& view, Surface&) { view.DrawCalculatorScreen(); }},
    {SCREEN_TABS, [](CLumvexView& view, Surface&) { view.DrawTabsScreen(); }},
    {SCREEN_CONTACTS, DrawGeneric},
    {SCREEN_CREATEMESSAGE, DrawGeneric},
};

static_assert(OneRowPerScreen(kScreens));

// While it lives, the renderer's window surfaces and the paint surface are limited to the
// display: no screen content shows beside the phone, wherever a theme's layout pushes it.
class DisplayClip {
public:
    DisplayClip(ViewHost& host, Surface& paintSurface, const Rect& display) : m_host(host), m_paintSurface(paintSurface)
    {
        m_host.SetWindowClip(display);
        m_paintSurface.ClipTo(display);
    }
    ~DisplayClip()
    {
        m_paintSurface.ClipTo(std::nullopt);
        m_host.SetWindowClip(std::nullopt);
    }
    DisplayClip(const DisplayClip&) = delete;
    DisplayClip& operator=(const DisplayClip&) = delete;

private:
    ViewHost& m_host;
    Surface& m_paintSurface;
};

ScreenRenderer RendererFor(int nScreen)
{
    const ScreenEntry* entry = ScreenRow(kScreens, nScreen);
    return entry ? entry->draw : nullptr;
}

struct PathLabel {
    int x;
    int y;
    std::string text;
};

// The paths in use, printed to the right of the phone.
std::array<PathLabel, 6> PathLabels(const PathCaptions& captions, const std::string& strIconPath,
                                    const std::string& strIniPath, const std::string& strWallpaper)
{
    return {{
        {400, 70, captions.iconFolder},
        {410, 90, ElideSurfaceTextInMiddle(strIconPath, kPathLabelWidth)},
        {400, 110, captions.iniFolder},
        {410, 130, ElideSurfaceTextInMiddle(strIniPath, kPathLabelWidth)},
        {400, 150, captions.wallpaper},
        {410, 170, ElideSurfaceTextInMiddle(strWallpaper, kPathLabelWidth)},
    }};
}

} // namespace

void CLumvexView::OnDraw(Surface& paintSurface)
{
    m_strIconPath = g_strIconPath;
    m_strIniPath = g_strIniPath;
    m_strWallpaper = g_strWallpaper;

    if (ScreenRenderer draw = RendererFor(m_nScreen)) {
        const DisplayClip clip(m_host, paintSurface,
                               Rect{m_nScreenLeft, m_nScreenTop, m_nScreenLeft + kDisplayWidth,
                                    m_nScreenTop + kDisplayHeight});
        draw(*this, paintSurface);
    }

    Image body;
    LoadProgramPicture(body, kPhoneBodyPicture);
    body.Draw(paintSurface, 0, 0);

    // The one part of the display that lies above the phone body picture.
    if (m_bOptionMenu)
        DrawOptionHighlight();

    // In the paint surface's own font and colours: black on opaque white.
    for (const PathLabel& label : PathLabels(m_pathCaptions, m_strIconPath, m_strIniPath, m_strWallpaper))
        paintSurface.TextOut(label.x, label.y, label.text);
}

Rect CLumvexView::PhoneExtent() const
{
    Image body;
    LoadProgramPicture(body, kPhoneBodyPicture);
    // The display counts too: without a phone body picture it must still be seen.
    return Rect{0, 0, std::max(int(body.GetWidth()), m_nScreenLeft + kDisplayWidth),
                std::max(int(body.GetHeight()), m_nScreenTop + kDisplayHeight)};
}

Rect CLumvexView::PaneExtent() const
{
    Rect extent = PhoneExtent();
    for (const PathLabel& label : PathLabels(m_pathCaptions, g_strIconPath, g_strIniPath, g_strWallpaper)) {
        const TextExtent size = MeasureSurfaceText(label.text);
        extent.right = std::max(extent.right, label.x + size.width + kLabelMargin);
        extent.bottom = std::max(extent.bottom, label.y + size.height);
    }
    return extent;
}
