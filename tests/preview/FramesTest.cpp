/*
 * Checks which pictures the view draws, where and in what order, when it builds frames and grid
 * cells from separate pieces. Each test writes plain pictures and ini text into a scratch working
 * folder, calls Start for a fresh document and view, draws, and compares the picture operations
 * recorded in host.log with expected rectangles. A picture has to exist before the draw call that
 * uses it. The log keeps growing until it is cleared, so a test that draws repeatedly on one view
 * clears it between calls. Rectangles are given as left, top, right, bottom.
 */
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = DrawOp::Kind;

// The size matters because a frame takes the thickness of its edges and the size of its corners
// from the pictures. The id is a borrowed pointer, so its text has to live until Write returns.
struct Piece {
    const char* id;
    int width;
    int height;
};

// Members are destroyed in reverse order, so the view goes first and the host it was built from
// outlives it.
struct Frames : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;
    // Optional, so that a test can write its files first and have the objects constructed
    // afterwards.
    std::optional<CLumvexDoc> doc;
    std::optional<CLumvexView> view;

    void Write(std::initializer_list<Piece> pieces)
    {
        for (const Piece& piece : pieces)
            WritePicture(std::string("icons/") + piece.id + ".png", piece.width, piece.height, Qt::red);
    }

    // Builds the document before the view, then clears the log so that Drawn reports only what the
    // test itself draws. A second call replaces both objects.
    CLumvexView& Start()
    {
        doc.emplace();
        view.emplace(host);
        host.log.Clear();
        return *view;
    }

    // Each picture drawn, by id, in drawing order.
    std::vector<std::pair<std::string, Rect>> Drawn() const
    {
        std::vector<std::pair<std::string, Rect>> drawn;
        for (const DrawOp& op : host.log.OfKind(Kind::Picture)) {
            std::string id = op.picture;
            // Only names that begin with the image folder are shortened: 6 characters go at the
            // front and 4 for ".png" at the end, so the 22 characters of "icons\setting_bg_h.png"
            // leave 12. Other names, such as the backdrop under cfg, keep their folder and
            // extension.
            if (id.rfind("icons\\", 0) == 0)
                id = id.substr(6, id.size() - 10);
            drawn.emplace_back(id, op.rect);
        }
        return drawn;
    }
};

using Placement = std::vector<std::pair<std::string, Rect>>;

// The rectangle anchors the edges, but Bg_Size_Std sets how far they run. With size 60 the top
// edge spans 168 to 168 + 60 = 228 although the rectangle ends at 217, and the bottom edge starts
// at 289 - 6 = 283. Corners keep their own 8 pixels and sit against the rectangle's sides, so the
// right-hand ones start at 217 - 8 = 209 whatever the size is.
TEST_F(Frames, ImageContainerEdgesRunTheCellSizeFromTheTopLeftCorner)
{
    Write({{"mm_imgcontain01_top_h", 49, 6},
           {"mm_imgcontain01_bottom_h", 49, 6},
           {"mm_imgcontain01_left_h", 6, 49},
           {"mm_imgcontain01_right_h", 6, 49},
           {"mm_imgcontain01_topleft_h", 8, 8},
           {"mm_imgcontain01_bottomleft", 8, 8},
           {"mm_imgcontain01_bottomright_h", 8, 8},
           {"mm_imgcontain01_topright_h", 8, 8}});
    struct Case {
        const char* name;
        const char* bgSize;  // nullptr: no mainmenu.ini
        Rect rect;
        // Vectors compare element by element, so this fixes the drawing order as well as the
        // places.
        Placement expected;
    };
    const Case cases[] = {
        {"default cell size",
         nullptr,
         {168, 240, 217, 289},
         {{"mm_imgcontain01_top_h", {168, 240, 217, 246}},
          {"mm_imgcontain01_bottom_h", {168, 283, 217, 289}},
          {"mm_imgcontain01_left_h", {168, 240, 174, 289}},
          {"mm_imgcontain01_right_h", {211, 240, 217, 289}},
          {"mm_imgcontain01_topleft_h", {168, 240, 176, 248}},
          {"mm_imgcontain01_bottomleft", {168, 281, 176, 289}},
          {"mm_imgcontain01_bottomright_h", {209, 281, 217, 289}},
          {"mm_imgcontain01_topright_h", {209, 240, 217, 248}}}},
        {"a larger size than the cell: edges overhang, corners stay",
         "60",
         {168, 240, 217, 289},
         {{"mm_imgcontain01_top_h", {168, 240, 228, 246}},
          {"mm_imgcontain01_bottom_h", {168, 283, 228, 289}},
          {"mm_imgcontain01_left_h", {168, 240, 174, 300}},
          {"mm_imgcontain01_right_h", {211, 240, 217, 300}},
          {"mm_imgcontain01_topleft_h", {168, 240, 176, 248}},
          {"mm_imgcontain01_bottomleft", {168, 281, 176, 289}},
          {"mm_imgcontain01_bottomright_h", {209, 281, 217, 289}},
          {"mm_imgcontain01_topright_h", {209, 240, 217, 248}}}},
        {"the empty rectangle: corners about the origin, edges still the cell size",
         nullptr,
         {0, 0, 0, 0},
         {{"mm_imgcontain01_top_h", {0, 0, 49, 6}},
          {"mm_imgcontain01_bottom_h", {0, -6, 49, 0}},
          {"mm_imgcontain01_left_h", {0, 0, 6, 49}},
          {"mm_imgcontain01_right_h", {-6, 0, 0, 49}},
          {"mm_imgcontain01_topleft_h", {0, 0, 8, 8}},
          {"mm_imgcontain01_bottomleft", {0, -8, 8, 0}},
          {"mm_imgcontain01_bottomright_h", {-8, -8, 0, 0}},
          {"mm_imgcontain01_topright_h", {-8, 0, 0, 8}}}},
        {"a zero size draws no edge",
         "0",
         {168, 240, 217, 289},
         {{"mm_imgcontain01_topleft_h", {168, 240, 176, 248}},
          {"mm_imgcontain01_bottomleft", {168, 281, 176, 289}},
          {"mm_imgcontain01_bottomright_h", {209, 281, 217, 289}},
          {"mm_imgcontain01_topright_h", {209, 240, 217, 248}}}},
        {"a negative size stands for the pieces' own lengths",
         "-10",
         {100, 100, 120, 120},
         {{"mm_imgcontain01_top_h", {100, 100, 149, 106}},
          {"mm_imgcontain01_bottom_h", {100, 114, 149, 120}},
          {"mm_imgcontain01_left_h", {100, 100, 106, 149}},
          {"mm_imgcontain01_right_h", {114, 100, 120, 149}},
          {"mm_imgcontain01_topleft_h", {100, 100, 108, 108}},
          {"mm_imgcontain01_bottomleft", {100, 112, 108, 120}},
          {"mm_imgcontain01_bottomright_h", {112, 112, 120, 120}},
          {"mm_imgcontain01_topright_h", {112, 100, 120, 108}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null size writes an empty file over the previous case's text; otherwise the 60 of the
        // second case would carry over into the third, which expects 49.
        WriteFile("ini/mainmenu.ini", c.bgSize ? std::string("[ZImageContainer_1]\nBg_Size_Std=") + c.bgSize + "\n" : "");
        Start().DrawImageContainerFrame(c.rect);
        EXPECT_EQ(Drawn(), c.expected);
    }
}

// Only the top edge has a picture, so a single operation is expected and the other pieces drop
// out.
TEST_F(Frames, TheCellSizeIsReadAtEveryCall)
{
    Write({{"mm_imgcontain01_top_h", 49, 6}});
    CLumvexView& view = Start();
    // Written after the view exists on purpose: a size remembered at construction would still be
    // the default 49 and the edge would end at 59 instead of 10 + 30 = 40.
    WriteFile("ini/mainmenu.ini", "[ZImageContainer_1]\nBg_Size_Std=30\n");
    view.DrawImageContainerFrame(Rect{10, 10, 59, 59});
    EXPECT_EQ(Drawn(), (Placement{{"mm_imgcontain01_top_h", {10, 10, 40, 16}}}));
}

// There is no "setting_bottomleft_hs": both styles share the unsuffixed bottom-left corner, which
// leaves 9 pictures for one style and 8 for the other. The centre's 232 by 37 is exactly the size
// of the row used below.
const Piece kSettingPieces[] = {
    {"setting_bg_h", 232, 37},       {"setting_top_h", 232, 2},        {"setting_bottom_h", 232, 2},
    {"setting_left_h", 2, 37},       {"setting_right_h", 2, 37},       {"setting_topleft_h", 10, 10},
    {"setting_bottomleft", 10, 10},  {"setting_bottomright_h", 10, 10}, {"setting_topright_h", 10, 10},
    {"setting_bg_hs", 232, 37},      {"setting_top_hs", 232, 2},       {"setting_bottom_hs", 232, 2},
    {"setting_left_hs", 2, 37},      {"setting_right_hs", 2, 37},      {"setting_topleft_hs", 10, 10},
    {"setting_bottomright_hs", 10, 10}, {"setting_topright_hs", 10, 10},
};

// Style 0 selects the "_h" pieces and the other values tried, including a negative one, select
// "_hs", so an unknown style still gets a frame.
TEST_F(Frames, SettingFrameFillsTheRowAndChoosesItsPiecesByStyle)
{
    // Write takes an initializer list, which an array cannot be turned into, so the pieces go in
    // one by one.
    for (const Piece& piece : kSettingPieces)
        Write({piece});
    const Rect row{72, 184, 304, 221};
    // Lists the nine pieces in drawing order: centre, four edges, four corners. Far sides are
    // found by subtracting the piece's size, as in 221 - 2 = 219 for the bottom edge, 304 - 2 =
    // 302 for the right edge and 304 - 10 = 294 for the right corners.
    auto expected = [](const std::string& suffix) {
        return Placement{{"setting_bg" + suffix, {72, 184, 304, 221}},
                         {"setting_top" + suffix, {72, 184, 304, 186}},
                         {"setting_bottom" + suffix, {72, 219, 304, 221}},
                         {"setting_left" + suffix, {72, 184, 74, 221}},
                         {"setting_right" + suffix, {302, 184, 304, 221}},
                         {"setting_topleft" + suffix, {72, 184, 82, 194}},
                         {"setting_bottomleft", {72, 211, 82, 221}},
                         {"setting_bottomright" + suffix, {294, 211, 304, 221}},
                         {"setting_topright" + suffix, {294, 184, 304, 194}}};
    };
    const std::pair<int, const char*> styles[] = {{0, "_h"}, {1, "_hs"}, {7, "_hs"}, {-1, "_hs"}};
    CLumvexView& view = Start();
    for (const auto& [style, suffix] : styles) {
        SCOPED_TRACE(style);
        // One view serves every style, so the operations of the previous style have to go before
        // the next comparison.
        host.log.Clear();
        view.DrawSettingFrame(row, style);
        EXPECT_EQ(Drawn(), expected(suffix));
    }
}

// Start has already cleared the log for the first draw; the two later ones clear it themselves.
TEST_F(Frames, SettingFrameAtDegenerateRectangles)
{
    for (const Piece& piece : kSettingPieces)
        Write({piece});
    CLumvexView& view = Start();

    // The empty rectangle: centre and edges vanish, the corners lie about the origin.
    view.DrawSettingFrame(Rect{}, 0);
    // A centre or edge with a zero width or height is left out, while corners use only their own
    // size. Those on the right or bottom are measured back from 0, which gives -10.
    EXPECT_EQ(Drawn(), (Placement{{"setting_topleft_h", {0, 0, 10, 10}},
                                  {"setting_bottomleft", {0, -10, 10, 0}},
                                  {"setting_bottomright_h", {-10, -10, 0, 0}},
                                  {"setting_topright_h", {-10, 0, 0, 10}}}));

    // Inverted: a negative width or height stands for the piece's own.
    host.log.Clear();
    view.DrawSettingFrame(Rect{100, 100, 90, 95}, 0);
    // The width is 90 - 100 = -10 and the height 95 - 100 = -5, so the centre takes the picture's
    // 232 by 37 and ends at 332 and 137. Right and bottom pieces are still measured back from 90
    // and 95: the right edge starts at 90 - 2 = 88 and the bottom-left corner at 95 - 10 = 85.
    EXPECT_EQ(Drawn(), (Placement{{"setting_bg_h", {100, 100, 332, 137}},
                                  {"setting_top_h", {100, 100, 332, 102}},
                                  {"setting_bottom_h", {100, 93, 332, 95}},
                                  {"setting_left_h", {100, 100, 102, 137}},
                                  {"setting_right_h", {88, 100, 90, 137}},
                                  {"setting_topleft_h", {100, 100, 110, 110}},
                                  {"setting_bottomleft", {100, 85, 110, 95}},
                                  {"setting_bottomright_h", {80, 85, 90, 95}},
                                  {"setting_topright_h", {80, 100, 90, 110}}}));

    // Narrower than two corners: they overlap, nothing shrinks.
    host.log.Clear();
    view.DrawSettingFrame(Rect{50, 50, 62, 90}, 0);
    const Placement narrow = Drawn();
    // Stops the test here if pieces are missing, since the indexes below would otherwise read past
    // the end.
    ASSERT_EQ(narrow.size(), 9u);
    // Entries 5 and 8 are the top-left and top-right corners. In a rectangle 12 wide they cover 50
    // to 60 and 52 to 62, sharing 8 pixels.
    EXPECT_EQ(narrow[5].second, (Rect{50, 50, 60, 60}));
    EXPECT_EQ(narrow[8].second, (Rect{52, 50, 62, 60}));
}

// The bottom-left corner is the seventh of nine pieces, so the two corners drawn after it show
// that a failed lookup does not end the frame.
TEST_F(Frames, AMissingPieceLeavesOnlyItselfOut)
{
    for (const Piece& piece : kSettingPieces) {
        if (std::string(piece.id) != "setting_bottomleft")
            Write({piece});
    }
    Start().DrawSettingFrame(Rect{72, 184, 304, 221}, 1);
    const Placement drawn = Drawn();
    // Eight rather than nine also shows that no earlier picture is drawn a second time in the gap.
    EXPECT_EQ(drawn.size(), 8u);
    for (const auto& [id, rect] : drawn)
        EXPECT_NE(id, "setting_bottomleft");
}

// Adds what a grid cell needs: two caption fonts, a backdrop, two pictures to show and both sets
// of frame pieces. GoogleTest runs SetUp before each test body, so a test may still overwrite one
// of these files before it calls Start.
struct GridCell : Frames {
    void SetUp() override
    {
        // The sizes 13 and 17 differ from each other and from the default of 14, so a height shows
        // which section was read. Only the second section has a colour; the first falls back to
        // black.
        WriteFile("ini/common.ini", "[Font_GriditemStd]\nSize=13\n[Font_GriditemH]\nSize=17\nColor=0x0000FF\n");
        WritePicture("cfg/griditem_bg.png", 60, 60, Qt::gray);
        WritePicture("icons/pic48.png", 48, 48, Qt::blue);
        WritePicture("icons/pic80.png", 80, 80, Qt::blue);
        for (const char* suffix : {"_h", "_hs"}) {
            const std::string s = suffix;
            // The temporary strings behind these c_str pointers live until the end of the whole
            // statement, long enough for Write to use them. Storing the list for later would leave
            // the pointers dangling.
            Write({{("griditem_bg" + s).c_str(), 75, 91},
                   {("griditem_top" + s).c_str(), 75, 6},
                   {("griditem_bottom" + s).c_str(), 75, 6},
                   {("griditem_left" + s).c_str(), 6, 91},
                   {("griditem_right" + s).c_str(), 6, 91},
                   {("griditem_topleft" + s).c_str(), 8, 8},
                   {("griditem_bottomleft" + s).c_str(), 8, 8},
                   {("griditem_bottomright" + s).c_str(), 8, 8},
                   {("griditem_topright" + s).c_str(), 8, 8}});
        }
    }
};

// The cell is 75 wide, and the expected left sides fit integer centring that truncates toward
// zero: 72 + (75 - 48) / 2 = 85 for the small picture and 72 + (75 - 80) / 2 = 70 for the large
// one. The backdrop stays put in both cases.
TEST_F(GridCell, CaptionBackdropAndPicturePlaces)
{
    struct Case {
        const char* picture;
        Rect backdrop;
        Rect placed;
    };
    const Case cases[] = {
        {"pic48", {79, 191, 139, 251}, {85, 195, 133, 243}},
        // Larger than the space: centred over it, overhanging both sides.
        {"pic80", {79, 191, 139, 251}, {70, 180, 150, 260}},
    };
    CLumvexView& view = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        host.log.Clear();
        view.DrawGridItemCell(Rect{72, 185, 147, 276}, c.picture, "123.jpg", 0);
        // Style 0 has no frame, so just two operations remain, and the backdrop has to come first
        // for the picture to lie on top of it.
        EXPECT_EQ(Drawn(), (Placement{{"cfg\\griditem_bg.png", c.backdrop}, {c.picture, c.placed}}));
        const auto texts = host.log.OfKind(Kind::TextInRect);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "123.jpg");
        // The caption fills the full width of the cell in a strip 276 - 258 = 18 pixels high at
        // the bottom.
        EXPECT_EQ(texts[0].rect, (Rect{72, 258, 147, 276}));
        EXPECT_EQ(texts[0].format, TextFormatCentre);
        EXPECT_TRUE(texts[0].transparent);
    }
}

// Style and focus are independent. Style 1 draws a frame with the ordinary font and style 3 uses
// the focused font without a frame, so neither can be derived from the other.
TEST_F(GridCell, FrameByStyleAndFocusedFontByTheFocusRectangle)
{
    struct Case {
        int style;
        const char* frameCentre;  // nullptr: no frame
        bool focused;
        int fontHeight;
    };
    const Case cases[] = {
        {0, nullptr, false, 13}, {1, "griditem_bg_h", false, 13}, {2, "griditem_bg_hs", true, 17},
        {3, nullptr, true, 17},  {-1, nullptr, false, 13},
    };
    const Rect cell{149, 185, 224, 276};
    CLumvexView& view = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        host.log.Clear();
        // A cell counts as focused when its rectangle equals that of the current list row; the
        // other value is the neighbouring cell to the left.
        view.m_curListRow.rect = c.focused ? cell : Rect{72, 185, 147, 276};
        view.DrawGridItemCell(cell, "pic48", "我的文档", c.style);
        const Placement drawn = Drawn();
        if (c.frameCentre) {
            // Nine frame pieces plus the backdrop and the picture. The frame centre is first, so
            // the contents are painted over it.
            ASSERT_EQ(drawn.size(), 11u);
            EXPECT_EQ(drawn[0], (std::pair<std::string, Rect>{c.frameCentre, cell}));
            EXPECT_EQ(drawn[5].second, (Rect{149, 185, 157, 193}));  // top-left corner
            EXPECT_EQ(drawn[7].second, (Rect{216, 268, 224, 276}));  // bottom-right corner
        } else {
            EXPECT_EQ(drawn.size(), 2u);
        }
        const auto texts = host.log.OfKind(Kind::TextInRect);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].font.height, c.fontHeight);
        // The theme value 0x0000FF has its blue part in the lowest byte, so it has to arrive as
        // pure blue, not red.
        EXPECT_EQ(texts[0].colour, c.focused ? MakeColour(0, 0, 255) : 0u);
    }
}

TEST_F(GridCell, AMissingPictureOrBackdropLeavesTheRest)
{
    // Overwrites the picture from SetUp, so the file exists but cannot be decoded.
    WriteFile("cfg/griditem_bg.png", "not a picture");
    Start().DrawGridItemCell(Rect{72, 185, 147, 276}, "no_such_picture", "其他", 1);
    const Placement drawn = Drawn();
    // Just the nine frame pieces are left, with neither backdrop nor picture.
    EXPECT_EQ(drawn.size(), 9u);
    EXPECT_EQ(host.log.OfKind(Kind::TextInRect).size(), 1u);
}

} // namespace
