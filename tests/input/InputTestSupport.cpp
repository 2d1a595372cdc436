/*
 * Supplies the pictures and the driven phone that the input tests run on. CountingHost notes each
 * repaint request and passes it to a real offscreen pane, so tests can compare the requests, the
 * number of paints and the resulting pixels. ReplayPhone joins that host to a view: Start sets the
 * state, paints once and resets the counts, then Play delivers a script's events one by one with a
 * paint after each. Start has to come before Play, because the first paint lays out what the
 * pointer can hit.
 */
#include "InputTestSupport.h"

#include "EventScript.h"

#include <QImage>

void CountingHost::InvalidateRect(const Rect& rect, bool bErase)
{
    requests.push_back({rect, bErase});
    m_pane.InvalidateRect(rect, bErase);
}

void CountingHost::Invalidate(bool bErase)
{
    // A request for everything is noted as the pane's full rectangle, so it compares like any
    // other request.
    requests.push_back({Rect{0, 0, m_pane.Buffer().Width(), m_pane.Buffer().Height()}, bErase});
    m_pane.Invalidate(bErase);
}

bool CountingHost::PaintPending()
{
    if (!m_pane.PaintPending())
        return false;
    // Counts real paints only; a call with nothing pending leaves the number unchanged.
    ++nPaints;
    return true;
}

Colour ColourOf(const QColor& colour) { return MakeColour(colour.red(), colour.green(), colour.blue()); }

void WriteInputFixture()
{
    using namespace fixture;
    QImage body(384, 800, QImage::Format_ARGB32);
    body.fill(kBody);
    // The display area is made fully transparent, alpha 0, which is why the image needs a format
    // with an alpha channel.
    for (int y = kDisplay.top; y < kDisplay.bottom; ++y)
        for (int x = kDisplay.left; x < kDisplay.right; ++x)
            body.setPixel(x, y, qRgba(0, 0, 0, 0));
    // QImage::save does not create missing folders, so a file goes into cfg before the body is
    // saved there.
    WriteFile("cfg/.keep", "");
    if (!body.save("cfg/2.png", "PNG"))
        throw std::runtime_error("cannot write the phone body");
    // BMP keeps a solid colour exact, which lossy JPEG data would not guarantee for pixel
    // comparisons.
    WritePicture("cfg/e2.jpg", 240, 320, kWallpaper, "BMP");
    WritePicture("cfg/music_button_down.bmp", 33, 33, kMusicKeyPressed, "BMP");
    WritePicture("cfg/change_view.png", 44, 28, kChangeViewPressed);

    WritePicture("icons/softkey_lft_bg_std.png", 120, 36, kSoftKey);
    WritePicture("icons/softkey_rgt_bg_std.png", 120, 36, kSoftKey);
    WritePicture("icons/softkey_lft_bg_sel.png", 120, 36, kSoftKeyPressed);
    WritePicture("icons/softkey_rgt_bg_sel.png", 120, 36, kSoftKeyPressed);
    WritePicture("icons/optmenu_bg_std.png", 10, 10, Qt::white);

    WritePicture("icons/ctact_std.png", 49, 49, kIcon);
    WritePicture("icons/ctact_ani.png", 49, 49, kIconPressed);
    WritePicture("icons/setting_bg_h.png", 10, 10, kRowFocus);
    WritePicture("icons/setting_bg_hs.png", 10, 10, kRowPressed);
    WritePicture("icons/griditem_bg_hs.png", 10, 10, kRowPressed);
    WritePicture("icons/mm_imgcontain01_top_h.png", 10, 3, kHighlight);

    WritePicture("icons/fdbsl01_bg.png", 240, 320, kScreen);
    WritePicture("icons/fiveway_std.png", 20, 16, kScreen);

    WritePicture("icons/calculator_keypad_c_p.png", 40, 20, kCalcKeyPressed);
    WritePicture("icons/calculator_keypad_5_p.png", 40, 20, kCalcKeyPressed);
    for (const char* id : {"fiveway_up_sel", "fiveway_down_sel", "fiveway_left_sel", "fiveway_right_sel",
                           "fiveway_center_sel"})
        WritePicture(std::string("icons/") + id + ".png", 20, 16, kHighlight);
    for (const char* id : {"calculator_fiveway_add", "calculator_fiveway_subtract", "calculator_fiveway_multiply",
                           "calculator_fiveway_divide", "calculator_fiveway_equal"})
        WritePicture(std::string("icons/") + id + ".png", 30, 30, kHighlight);
    for (const char* id : {"calculator_symbol_add", "calculator_symbol_subtract", "calculator_symbol_multiply",
                           "calculator_symbol_divide"})
        WritePicture(std::string("icons/") + id + ".png", 10, 12, kSymbol);
}

ReplayPhone::ReplayPhone() : m_host(1, 1)
{
    // The host starts at 1 by 1 because the size comes from the view, and the view needs a host to
    // be built.
    m_view.emplace(m_host);
    const Rect extent = m_view->PaneExtent();
    m_host.Buffer().Resize(extent.Width(), extent.Height());
    // The handler keeps this object's address, so the phone must stay where it was built.
    m_host.SetPaintHandler([this](Surface& paintSurface) { m_view->OnDraw(paintSurface); });
}

void ReplayPhone::Start(int nScreen, bool bOptionMenu, bool bThumbnails)
{
    // Only these three fields are set; a second Start on the same phone keeps the rest of the
    // view's state.
    m_view->m_nScreen = nScreen;
    m_view->m_bOptionMenu = bOptionMenu;
    m_view->m_bThumbnailView = bThumbnails;
    m_host.Invalidate(true);
    m_host.PaintPending();
    m_host.requests.clear();
    m_host.nPaints = 0;
}

bool ReplayPhone::Play(const std::string& script)
{
    std::vector<ScriptEvent> events;
    std::string error;
    // The whole script is parsed before anything is delivered, so a bad script leaves the phone
    // untouched.
    if (!ParseEventScript(script, events, error))
        return false;
    for (const ScriptEvent& event : events) {
        if (const ViewInput* input = std::get_if<ViewInput>(&event))
            DeliverInput(*m_view, *input);
        // Requests made during one event end in at most one paint.
        m_host.PaintPending();
    }
    return true;
}
