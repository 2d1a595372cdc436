/*
 * Gives the view extreme header and soft-key heights and checks that positions computed from them
 * wrap around at 32 bits. The heights are set directly on the view after construction, then
 * several screens are drawn one after another into a recording host. For each case the log must
 * hold the named picture exactly once, at the wrapped rectangle.
 */
#include "ScreenFixture.h"

#include <QColor>

#include <limits>

namespace {

// Heights computed from a hostile theme wrap around as on the handset's 32-bit platform.
TEST(HostileHeights, PlacementsWrapInsteadOfOverflowing)
{
    ScopedWorkDir dir;
    WritePicture("icons/mp_gen_radio_pvarea.png", 240, 200, Qt::blue);
    WritePicture("icons/media_controller_bg_std.png", 240, 40, Qt::blue);
    WritePicture("icons/aia_bg_std.png", 240, 24, Qt::blue);
    WritePicture("icons/calculator_display_area_bg.png", 240, 60, Qt::blue);
    WritePicture("icons/calculator_keypad_area_bg.png", 240, 150, Qt::blue);
    WritePicture("icons/calculator_fiveway_normal.png", 60, 60, Qt::blue);
    WritePicture("icons/navtab_tabarea_bg_std.png", 240, 30, Qt::blue);
    WritePicture("icons/gen_details_tab.png", 40, 24, Qt::blue);
    WritePicture("icons/popup_bg_std.png", 240, 100, Qt::blue);

    // 122 + INT32_MAX wraps to -2147483527; 442 - INT32_MIN wraps to -2147483206.
    struct Case {
        int screen;
        // The name without folder and extension; the loop adds both, with the backslash that
        // recorded paths use.
        const char* id;
        Rect rect;
    };
    // The calculator's five-way key is centred on -2147483392, the middle of the keypad area.
    // Adding that area's two edges in 32 bits would wrap to 512 and halve to 256, so the centre
    // must not be computed that way. The popup must stay last, because its rows are read after the
    // loop.
    const Case cases[] = {
        {SCREEN_FMRADIO, "mp_gen_radio_pvarea", {72, -2147483527, 312, -2147483327}},
        {SCREEN_FMRADIO, "media_controller_bg_std", {72, -2147483246, 312, -2147483206}},
        {SCREEN_MUSICPLAYER, "aia_bg_std", {72, -2147483527, 312, -2147483503}},
        {SCREEN_CALCULATOR, "calculator_keypad_area_bg", {72, -2147483467, 312, -2147483317}},
        {SCREEN_CALCULATOR, "calculator_fiveway_normal", {92, -2147483422, 152, -2147483362}},
        {SCREEN_TABS, "navtab_tabarea_bg_std", {72, -2147483527, 312, -2147483497}},
        {SCREEN_TABS, "gen_details_tab", {82, -2147483524, 122, -2147483500}},
        {SCREEN_POPUP, "popup_bg_std", {72, -2147483527, 312, -2147483206}},
    };
    CLumvexDoc doc;
    RecordingHost host;
    CLumvexView view(host);
    view.m_nHeaderHeight = std::numeric_limits<int>::max();
    view.m_nLeftSoftKeyHeight = std::numeric_limits<int>::min();
    view.m_nRightSoftKeyHeight = std::numeric_limits<int>::min();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // OnDraw is called directly here, so the log still holds the previous screen until it is
        // cleared.
        host.log.Clear();
        view.m_nScreen = c.screen;
        auto surface = host.OpenPaintSurface();
        view.OnDraw(*surface);
        std::vector<Rect> rects;
        for (const DrawOp& op : host.log.OfKind(DrawOp::Kind::Picture)) {
            if (op.picture == std::string("icons\\") + c.id + ".png")
                rects.push_back(op.rect);
        }
        EXPECT_EQ(rects, std::vector<Rect>{c.rect});
    }
    // The popup's rows: 5 pixels under a header band of height 0.
    EXPECT_EQ(view.m_aListRows[0].rect, (Rect{72, -2147483522, 312, -2147483486}));
}

} // namespace
