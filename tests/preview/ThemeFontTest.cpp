/*
 * Checks how a theme's style number, size and colour become a font and text colour, first through
 * the free functions and then through the view's ApplyThemeFont. The second group writes
 * ini/common.ini, applies a section to a recording surface, writes one text on it and inspects the
 * font and colour recorded with that text. Keys that are absent fall back one by one, with a
 * default size that belongs to the section.
 */
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "TestSupport.h"
#include "ThemeFont.h"

#include <gtest/gtest.h>

namespace {

using Kind = DrawOp::Kind;

// The style is a sum of bits: 1 makes the weight 900 instead of 400, 2 is italic, 4 underline and
// 8 strike-out. So 5 = 4 + 1 is heavy and underlined, and 10 = 8 + 2 is italic and struck out.
TEST(ThemeFont, StyleBitsMakeTheFont)
{
    struct Case {
        int style;
        int weight;
        bool italic;
        bool underline;
        bool strikeOut;
    };
    const Case cases[] = {
        {0, 400, false, false, false}, {1, 900, false, false, false}, {2, 400, true, false, false},
        {3, 900, true, false, false},  {5, 900, false, true, false},  {10, 400, true, false, true},
        {15, 900, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Font font;
        CreateThemeFont(font, 18, c.style);
        ASSERT_FALSE(font.IsEmpty());
        EXPECT_EQ(font.Spec(), (FontSpec{18, c.weight, c.italic, c.underline, c.strikeOut, 32, "Arial"}));
    }
}

// Four bits end at 15, so 16 is the first value outside.
TEST(ThemeFont, StylesOutsideTheRangeLeaveTheFontEmpty)
{
    for (const int style : {16, -1, 255}) {
        SCOPED_TRACE(style);
        Font font;
        // Fills the font first, so that the second call has to empty it and not merely leave it
        // alone.
        CreateThemeFont(font, 18, 1);
        CreateThemeFont(font, 18, style);
        EXPECT_TRUE(font.IsEmpty());
    }
}

// Theme values are 0xRRGGBB, while a Colour keeps red in the lowest byte, so 0x123456 becomes
// 0x563412. A top byte such as 0xFF is dropped, and green stays where it is.
TEST(ThemeFont, ColoursSwapRedAndBlue)
{
    struct Case {
        int value;
        Colour colour;
    };
    const Case cases[] = {
        {0x00FF00, 0x00FF00},
        {0x123456, 0x563412},
        {int(0xFF123456u), 0x563412},
        {0xFF0000, 0x0000FF},
        {0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ColorFromRgb(c.value), c.colour);
    }
}

// Reads the result from a drawn text, because font, colour and background mode are recorded with
// the operation.
struct ApplyFont : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;

    // Writes "x" with the given style section applied over a surface that already has a 9-pixel font.
    DrawOp WriteWith(const ThemeFont& style)
    {
        CLumvexView view(host);
        host.log.Clear();
        RecordingSurface surface(host.log, 0);
        Font previous;
        // The 9-pixel font is a marker: if it is still there after the call, no new font was
        // selected.
        previous.Create(FontSpec{9, 400});
        surface.SelectFont(previous);
        Font font;
        view.ApplyThemeFont(surface, font, style);
        surface.DrawText("x", Rect{0, 0, 50, 50}, TextFormatLeft);
        // The text is the last thing drawn, so its operation is at the end of the log.
        return host.log.ops.back();
    }
};

TEST_F(ApplyFont, AMissingSectionGivesBlackRegularArialOfTheDefaultSize)
{
    const DrawOp op = WriteWith(kFontSoftkeyStd);
    EXPECT_EQ(op.font, (FontSpec{22, 400, false, false, false, 32, "Arial"}));
    EXPECT_EQ(op.colour, 0u);
    EXPECT_TRUE(op.transparent);
}

// The colour may be hexadecimal or decimal: 65280 is 0x00FF00. The second section has no Size, so
// its height is the default 14.
TEST_F(ApplyFont, TheSectionsKeysAreRead)
{
    WriteFile("ini/common.ini", "[Font_OptmenuItemH]\nStyle=5\nSize=18\nColor=0xFF123456\n"
                                "[Font_GriditemStd]\nColor=65280\n");
    const DrawOp styled = WriteWith(kFontOptmenuItemH);
    EXPECT_EQ(styled.font, (FontSpec{18, 900, false, true, false, 32, "Arial"}));
    EXPECT_EQ(styled.colour, 0x563412u);

    const DrawOp coloured = WriteWith(kFontGriditemStd);
    EXPECT_EQ(coloured.font.height, 14);
    EXPECT_EQ(coloured.colour, 0x00FF00u);
}

// The rejected style also makes the Size of 30 ineffective, since no font is created to carry it.
// The colour is applied regardless, with 0x0000FF turning into 0xFF0000.
TEST_F(ApplyFont, AnInvalidStyleKeepsTheSurfacesFontButSetsTheColour)
{
    for (const char* style : {"16", "-1"}) {
        SCOPED_TRACE(style);
        WriteFile("ini/common.ini", std::string("[Font_SoftkeyStd]\nStyle=") + style + "\nSize=30\nColor=0x0000FF\n");
        const DrawOp op = WriteWith(kFontSoftkeyStd);
        EXPECT_EQ(op.font.height, 9);
        EXPECT_EQ(op.colour, 0xFF0000u);
        EXPECT_TRUE(op.transparent);
    }
}

TEST_F(ApplyFont, EverySectionHasItsDefaultSize)
{
    struct Case {
        const ThemeFont& style;
        const char* section;
        int size;
    };
    const Case cases[] = {
        {kFontSoftkeyStd, "Font_SoftkeyStd", 22},         {kFontSoftkeySel, "Font_SoftkeySel", 22},
        {kFontHeaderAStd, "Font_HeaderAStd", 22},         {kFontAiaStd, "Font_AiaStd", 16},
        {kFontListitemAStd, "Font_ListitemAStd", 22},     {kFontListitemASel, "Font_ListitemASel", 22},
        {kFontOptmenuItemStd, "Font_OptmenuItemStd", 20}, {kFontOptmenuItemH, "Font_OptmenuItemH", 20},
        {kFontGriditemStd, "Font_GriditemStd", 14},       {kFontGriditemH, "Font_GriditemH", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_STREQ(c.style.section, c.section);
        // Measured while the ini file has no section for this style, so the height can come only
        // from the default.
        EXPECT_EQ(WriteWith(c.style).font.height, c.size);
        // The section's own Size wins over the default.
        WriteFile("ini/common.ini", std::string("[") + c.section + "]\nSize=11\n");
        EXPECT_EQ(WriteWith(c.style).font.height, 11);
        WriteFile("ini/common.ini", "");
    }
}

} // namespace
