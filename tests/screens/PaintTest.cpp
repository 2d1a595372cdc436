/*
 * Checks one full paint of the view: the screen's content, then the phone body picture, then the
 * highlighted menu entry, then six path texts. The OnDraw tests write pictures and ini files into
 * a scratch folder, start the view, paint, and then read positions, surfaces and order from the
 * recorded operations in host.log. The PaintPixels tests paint into a back buffer instead and read
 * single pixels, which shows what covers what. Other tests cover PaneExtent(), the pane size
 * worked out from the body, the display and the path texts.
 */
#include "Public.h"
#include "ScreenFixture.h"
#include "TextMetrics.h"

#include <QImage>

#include <algorithm>
#include <functional>

namespace {

// Left, top, right, bottom, with right and bottom exclusive: 312 - 72 = 240 pixels wide and 442 -
// 122 = 320 high.
constexpr Rect kDisplay{72, 122, 312, 442};

// The phone body: opaque grey with the display's area cut out (or not).
void WritePhoneBody(bool bWithHole)
{
    // The format needs an alpha channel, or the hole could not be transparent. The size is what
    // the tests expect back as the body's rectangle {0, 0, 384, 800} and as the pane's bottom of
    // 800.
    QImage body(384, 800, QImage::Format_ARGB32);
    body.fill(QColor(128, 128, 128));
    if (bWithHole) {
        // setPixel replaces the stored pixel, alpha included. Filling with a transparent colour
        // through a painter in its default mode would blend and leave the grey in place.
        for (int y = kDisplay.top; y < kDisplay.bottom; ++y)
            for (int x = kDisplay.left; x < kDisplay.right; ++x)
                body.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    // QImage::save does not create missing folders, so a file goes into cfg first. The ASSERT
    // below leaves only this helper when it fails; the calling test runs on.
    WriteFile("cfg/.keep", "");
    ASSERT_TRUE(body.save("cfg/2.png", "PNG"));
}

struct OnDraw : ScreenFixture {
    // Position of the first op matching from `from` on, the log's size when none does.
    std::size_t IndexOf(const std::function<bool(const DrawOp&)>& match, std::size_t from = 0) const
    {
        // Clamping keeps begin() + from inside the log, so a start position past the end finds
        // nothing instead of forming an invalid iterator.
        from = std::min(from, host.log.ops.size());
        const auto it = std::find_if(host.log.ops.begin() + std::ptrdiff_t(from), host.log.ops.end(), match);
        // The position counts from the start of the log, not from `from`, so results of different
        // searches can be compared directly.
        return std::size_t(it - host.log.ops.begin());
    }
};

TEST_F(OnDraw, IdleScreenPiecesInPlace)
{
    WritePicture("cfg/e2.jpg", 24, 32, Qt::red, "JPG");
    WritePicture("cfg/data.png", 10, 10, Qt::transparent);
    Theme("signal_3_idle1", 30, 20, Qt::green);
    Theme("batt_level_3_idle10", 25, 18, Qt::green);
    Theme("alert_ring_idle8", 16, 14, Qt::yellow);
    Theme("active_line_1_idle9", 12, 14, Qt::yellow);
    Theme("softkey_lft_bg_std", 120, 10, Qt::blue);
    Theme("softkey_rgt_bg_std", 120, 10, Qt::blue);
    WritePhoneBody(true);
    Start();
    Paint();

    const DrawOp paper = Only("cfg\\e2.jpg");
    const DrawOp overlay = Only("cfg\\data.png");
    const DrawOp ring = Only("alert_ring_idle8");
    const DrawOp line = Only("active_line_1_idle9");
    const DrawOp body = Only("cfg\\2.png");
    // Both small pictures are stretched over the whole display: 24 x 32 and 10 x 10 each become
    // 240 x 320.
    EXPECT_EQ(paper.rect, kDisplay);
    EXPECT_EQ(overlay.rect, kDisplay);
    EXPECT_EQ(Only("signal_3_idle1").rect, (Rect{72, 122, 102, 142}));
    // The battery keeps its 25 x 18 size and ends 5 pixels before the display's right edge: 312 -
    // 5 = 307, and 307 - 25 = 282.
    EXPECT_EQ(Only("batt_level_3_idle10").rect, (Rect{282, 122, 307, 140}));
    // The line icon starts where the ring icon ends: 231 + 16 = 247, and 247 + 12 = 259.
    EXPECT_EQ(ring.rect, (Rect{231, 122, 247, 136}));
    EXPECT_EQ(line.rect, (Rect{247, 122, 259, 136}));
    // The soft key pictures are 10 pixels high but are drawn 36 high, from 406 down to the
    // display's bottom at 442.
    EXPECT_EQ(Only("softkey_lft_bg_std").rect, (Rect{72, 406, 192, 442}));
    EXPECT_EQ(Only("softkey_rgt_bg_std").rect, (Rect{192, 406, 312, 442}));
    EXPECT_EQ(body.rect, (Rect{0, 0, 384, 800}));

    // The indicators and the phone body go to the paint surface, the rest to window surfaces.
    const int paintSurface = body.surface;
    EXPECT_EQ(ring.surface, paintSurface);
    EXPECT_EQ(line.surface, paintSurface);
    EXPECT_NE(paper.surface, paintSurface);
    EXPECT_NE(overlay.surface, paintSurface);

    // Closed option menu: nothing of it is drawn, its entries stay untouched.
    EXPECT_TRUE(Placed("optmenu_bg_std").empty());
    EXPECT_EQ(view->m_nOptionCount, 0);
    EXPECT_EQ(view->m_aOptionItems[0].rect, Rect{});
}

// A missing ring picture takes up no width, so the line icon moves from 247 to 231 and ends at 231
// + 12 = 243.
TEST_F(OnDraw, WithoutTheRingIconTheLineTakesItsPlace)
{
    Theme("active_line_1_idle9", 12, 14, Qt::yellow);
    Start();
    Paint();
    EXPECT_EQ(Placed("active_line_1_idle9"), (Rects{Rect{231, 122, 243, 136}}));
}

TEST_F(OnDraw, AnEmptyWallpaperPathLeavesOnlyTheOverlay)
{
    WriteFile("cfg/cfg.ini", "[bg_pic]\npath=\n");
    // The picture exists although the configured path is empty, so a fallback to it would show up
    // as a second entry in overDisplay.
    WritePicture("cfg/e2.jpg", 24, 32, Qt::red, "JPG");
    WritePicture("cfg/data.png", 10, 10, Qt::transparent);
    Start();
    ASSERT_EQ(g_strWallpaper, "");
    Paint();
    std::vector<std::string> overDisplay;
    // Pictures are picked by rectangle, not by name, so anything drawn over exactly the whole
    // display is caught.
    for (const DrawOp& op : host.log.OfKind(Kind::Picture)) {
        if (op.rect == kDisplay)
            overDisplay.push_back(op.picture);
    }
    EXPECT_EQ(overDisplay, std::vector<std::string>{"cfg\\data.png"});
}

TEST_F(OnDraw, ContentThenBodyThenHighlightThenPaths)
{
    WritePicture("cfg/data.png", 10, 10, Qt::transparent);
    Theme("optmenu_bg_std", 10, 10, Qt::white);
    Theme({{"optmenu_item_bg_h", 10, 10},
           {"softkey_lft_bg_std", 120, 36},
           {"softkey_rgt_bg_std", 120, 36}}, Qt::blue);
    WritePhoneBody(true);
    Start().m_bOptionMenu = true;
    // The highlight is drawn from m_curOption, which is set by hand here. Its label is expected 15
    // pixels right of and 5 below the rectangle's corner: 72 + 15 = 87 and 358 + 5 = 363.
    view->m_curOption = KeyZone{"更改配置表", Rect{72, 358, 222, 382}, ""};
    Paint();

    const std::size_t menuLabels =
        IndexOf([](const DrawOp& op) { return op.kind == Kind::TextInRect && op.text == "拍照片"; });
    const std::size_t softKeyLabels =
        IndexOf([](const DrawOp& op) { return op.kind == Kind::TextInRect && op.text == "关闭"; });
    const std::size_t body = IndexOf([](const DrawOp& op) { return op.picture == "cfg\\2.png"; });
    const std::size_t highlight = IndexOf([](const DrawOp& op) { return op.picture == "icons\\optmenu_item_bg_h.png"; });
    // The search starts at the body, so a label with the same text drawn earlier, as part of the
    // menu itself, cannot match.
    const std::size_t highlightLabel = IndexOf(
        [](const DrawOp& op) {
            return op.kind == Kind::TextInRect && op.text == "更改配置表" && op.rect == Rect{87, 363, 222, 382}
                   && op.format == TextFormatLeft && op.transparent;
        },
        body);
    const std::size_t firstPath = IndexOf([](const DrawOp& op) { return op.kind == Kind::Text; });
    const std::size_t end = host.log.ops.size();
    // IndexOf gives the log's size for a missing operation, and that would pass as "later than"
    // anything. The comparisons with `end` rule this out before the order is judged; the body
    // needs none, since it must come before a highlight that was found.
    ASSERT_LT(menuLabels, end);
    ASSERT_LT(softKeyLabels, end);
    EXPECT_LT(menuLabels, body);
    EXPECT_LT(softKeyLabels, body);
    ASSERT_LT(highlight, end);
    EXPECT_LT(body, highlight);
    EXPECT_EQ(Placed("optmenu_item_bg_h"), (Rects{Rect{72, 358, 222, 382}}));
    // The highlighted copy of the label follows its background, above the body.
    ASSERT_LT(highlightLabel, end);
    EXPECT_LT(highlight, highlightLabel);
    EXPECT_EQ(host.log.ops[highlightLabel].surface, host.log.ops[highlight].surface);
    EXPECT_LT(highlightLabel, firstPath);

    // The path texts end the paint, on the paint surface in its own font and colours.
    ASSERT_EQ(end - firstPath, 6u);
    struct Expected {
        int x;
        int y;
        const char* text;
    };
    // Captions stand at x = 400 and their values at 410, one line every 20 pixels from y = 70 to
    // 170. With no cfg.ini written, these values are the default paths.
    const Expected texts[6] = {
        {400, 70, "图标路径："}, {410, 90, "icons\\"},  {400, 110, "ini路径："},
        {410, 130, "ini\\"},     {400, 150, "桌面壁纸路径:"}, {410, 170, "cfg\\e2.jpg"},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const DrawOp& op = host.log.ops[firstPath + i];
        SCOPED_TRACE(texts[i].text);
        EXPECT_EQ(op.kind, Kind::Text);
        EXPECT_EQ(op.surface, host.log.ops[body].surface);
        EXPECT_EQ(op.rect.left, texts[i].x);
        EXPECT_EQ(op.rect.top, texts[i].y);
        EXPECT_EQ(op.text, texts[i].text);
        EXPECT_FALSE(op.fontSelected);
        EXPECT_FALSE(op.transparent);
        EXPECT_EQ(op.colour, 0u);
    }
}

TEST_F(OnDraw, ScreensWithoutContentStillGetBodyHighlightAndPaths)
{
    WritePicture("cfg/e2.jpg", 24, 32, Qt::red, "JPG");
    Theme("optmenu_item_bg_h", 10, 10, Qt::blue);
    WritePhoneBody(true);
    Start();
    // Values outside the table draw no screen content.
    for (const int screen : {-1, kScreenCount, 1000}) {
        SCOPED_TRACE(screen);
        // All three members are set again on each pass, so a change made by one paint cannot carry
        // over into the next. The counts of 1 and 6 below also rely on each paint starting with an
        // empty log.
        view->m_nScreen = screen;
        view->m_bOptionMenu = true;
        view->m_curOption = KeyZone{"管理", Rect{72, 358, 224, 382}, ""};
        Paint();
        ASSERT_FALSE(host.log.ops.empty());
        // With no content drawn, the body must be the very first operation, even though a
        // wallpaper picture is available.
        EXPECT_EQ(host.log.ops.front().picture, "cfg\\2.png");
        EXPECT_EQ(Placed("optmenu_item_bg_h").size(), 1u);
        EXPECT_EQ(host.log.OfKind(Kind::Text).size(), 6u);
        EXPECT_EQ(host.log.ops.back().text, "cfg\\e2.jpg");
    }
}

TEST_F(OnDraw, ANewImageFolderShowsAndIsUsedAtTheNextPaint)
{
    WritePicture("other/alert_ring_idle8.png", 16, 14, Qt::yellow);
    Start();
    // The paths change after the view was built, so only the paint itself can pick them up. They
    // end in a backslash because the file name is appended directly.
    g_strIconPath = "other\\";
    g_strIniPath = "elsewhere\\";
    Paint();
    EXPECT_EQ(view->m_strIconPath, "other\\");
    EXPECT_EQ(Placed("other\\alert_ring_idle8.png").size(), 1u);
    // Captions and values alternate, so the values sit at the odd positions: 1 for the pictures, 3
    // for the ini files, 5 for the wallpaper.
    const auto texts = host.log.OfKind(Kind::Text);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].text, "other\\");
    EXPECT_EQ(texts[3].text, "elsewhere\\");
    // The theme's ini files are still read from the folder current at start.
    EXPECT_EQ(view->m_strCommonIni, "ini\\common.ini");
}

TEST_F(OnDraw, ThePaneFitsTheBodyTheDisplayAndThePathLabels)
{
    // A short wallpaper path keeps that text from setting the pane's width before the long one is
    // tried.
    WriteFile("cfg/cfg.ini", "[bg_pic]\npath=short.jpg\n");
    Start();
    // No phone body picture: the display still fits.
    const Rect bare = view->PaneExtent();
    // Without a body the display sets the bottom, 442. The right edge has to lie beyond 410, where
    // the path values begin.
    EXPECT_EQ(bare.left, 0);
    EXPECT_EQ(bare.top, 0);
    EXPECT_EQ(bare.bottom, 442);
    EXPECT_GT(bare.right, 410);

    // The picture appears only after the view was built and measured once, so PaneExtent() must
    // not hold on to the earlier result. The body is 384 wide, less than the texts reach, so only
    // the bottom changes.
    WritePhoneBody(true);
    EXPECT_EQ(view->PaneExtent().bottom, 800);
    EXPECT_EQ(view->PaneExtent().right, bare.right);

    // The next paint's texts count: a long wallpaper path widens the pane.
    g_strWallpaper = std::string(200, 'w');
    // Even at one pixel per letter, the 200 letters starting at x = 410 reach 610.
    EXPECT_GT(view->PaneExtent().right, 410 + 200);
}

TEST_F(OnDraw, LongPathsStayWholeButTheirLabelsAreElidedInTheMiddle)
{
    const std::string longPath = "D:\\start\\" + std::string(200000, 'x') + "\\end.jpg";
    // The Chinese characters take several bytes each in UTF-8, so this path also checks that
    // shortening leaves the characters at both ends whole.
    const std::string chinesePath = "主题\\" + std::string(3000, 'y') + "\\蓝色\\";
    WriteFile("cfg/cfg.ini", "[bg_pic]\npath=" + longPath + "\n[icon]\npath=" + chinesePath + "\n");
    Start();
    EXPECT_EQ(view->m_strWallpaper, longPath);
    const Rect extent = view->PaneExtent();
    // The value starts at x = 410 and is held to 600 pixels; up to 8 more are allowed at the
    // right, which makes 1018 at most.
    EXPECT_LE(extent.right, 410 + 600 + 8);

    Paint();
    EXPECT_EQ(view->m_strWallpaper, longPath);
    struct Case {
        std::string path;
        std::string start, end;
    };
    const Case cases[] = {{longPath, "D:\\start\\xx", "xx\\end.jpg"}, {chinesePath, "主题\\yy", "yy\\蓝色\\"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const auto texts = host.log.OfKind(Kind::Text);
        // rfind with position 0 tests only for a prefix, so each label is recognised by the start
        // of its path, which must survive the shortening.
        const auto label = std::find_if(texts.begin(), texts.end(),
                                        [&](const DrawOp& op) { return op.text.rfind(c.start, 0) == 0; });
        ASSERT_NE(label, texts.end());
        EXPECT_NE(label->text.find("…"), std::string::npos);
        EXPECT_EQ(label->text.substr(label->text.size() - c.end.size()), c.end);
        // This limit is in bytes, the next one in pixels. Together they show that the drawn text
        // itself is short, not a huge string clipped on output.
        EXPECT_LT(label->text.size(), 400u);
        EXPECT_LE(MeasureSurfaceText(label->text).width, 600);
    }
    // A label that fits is drawn as it stands.
    const auto texts = host.log.OfKind(Kind::Text);
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const DrawOp& op) { return op.text == "ini\\"; }),
              texts.end());
}

// The real pipeline: window surfaces and the clipped paint surface on one back buffer.
struct PaintPixels : ScreenFixture {
    // gtest runs this before the test body, so the pictures exist when the test creates its pane
    // and with it the view. The overlay is transparent, so the red wallpaper stays visible beneath
    // it.
    void SetUp() override
    {
        WritePicture("cfg/e2.jpg", 24, 32, QColor(255, 0, 0), "JPG");
        WritePicture("cfg/data.png", 10, 10, Qt::transparent);
        Theme("optmenu_item_bg_h", 10, 10, QColor(0, 0, 255));
    }
};

bool Near(Colour a, Colour b)
{
    // The wallpaper is a JPEG: allow its rounding.
    for (int shift = 0; shift < 24; shift += 8) {
        // Each of the three low bytes may differ by up to 8: 255 against 247 passes, 255 against
        // 246 does not. The casts to int matter, since an unsigned difference would wrap around
        // instead of going negative.
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8)
            return false;
    }
    return true;
}

TEST_F(PaintPixels, TheWallpaperShowsThroughTheBodyAndTheLabelsBesideIt)
{
    WritePhoneBody(true);
    PaintedPane pane(SCREEN_IDLE, false, 700, 800);
    // The points lie in the body's hole, on its grey frame, and on the white background right of
    // the 384-pixel-wide body.
    EXPECT_TRUE(Near(pane.At(190, 280), ColourOf(QColor(255, 0, 0))));
    EXPECT_EQ(pane.At(30, 30), ColourOf(QColor(128, 128, 128)));
    EXPECT_EQ(pane.At(690, 790), ColourOf(QColor(255, 255, 255)));
    // Glyph shapes depend on the font, so the test only asks for more than 50 black pixels where
    // the path texts begin.
    EXPECT_GT(pane.Count(Rect{400, 70, 500, 190}, MakeColour(0, 0, 0)), 50);
}

TEST_F(PaintPixels, TheHighlightLiesAboveTheBodyAndASmallRepaintRedrawsTheDisplay)
{
    WritePhoneBody(false);
    PaintedPane pane(SCREEN_IDLE, true, 700, 800);
    // The pane has already painted once when it is constructed, so the new option shows only after
    // another paint.
    pane.view.m_curOption = KeyZone{"", Rect{72, 358, 222, 382}, ""};
    pane.Repaint();
    // The opaque body hides the display; only the highlight shows on top of it.
    EXPECT_EQ(pane.At(150, 370), ColourOf(QColor(0, 0, 255)));
    EXPECT_EQ(pane.At(150, 300), ColourOf(QColor(128, 128, 128)));

    // A repaint of a tiny corner still redraws the highlight in full.
    pane.view.m_curOption.rect = Rect{72, 334, 222, 358};
    pane.host.InvalidateRect(Rect{0, 0, 2, 2}, false);
    ASSERT_TRUE(pane.host.PaintPending());
    EXPECT_EQ(pane.At(150, 340), ColourOf(QColor(0, 0, 255)));
}

} // namespace
