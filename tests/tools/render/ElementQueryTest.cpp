/*
 * Checks how the render program reports what it drew: --at lists the elements under a point,
 * topmost first, --elements lists them all as JSON in drawing order, and --mark-missing hatches
 * pictures that are absent or come from the fallback folder. Each test gets a fresh small theme in
 * "work", which SetUp builds from pictures of known size and colour, then runs the program on it
 * and compares lines, JSON or pixels. Many expected rectangles follow from those sizes, so a
 * change to a fixture picture moves numbers in several tests.
 */
#include "PictureTable.h"
#include "RecordedPaint.h"
#include "TestSupport.h"
#include "ToolProcess.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <vector>

namespace {

ToolRun Render(const QStringList& args) { return RunTool(QStringLiteral(ORVANTA_RENDER), args); }

// Only text closed by a newline counts as a line: "a\nb\n" gives "a" and "b", but "a\nb" gives
// just "a". Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// A gtest ASSERT cannot be used in a function that returns a value, so an unknown id is recorded
// as a failure and an empty row is returned. That row is static because the caller receives a
// reference.
const ThemePicture& TableRow(const char* id)
{
    const ThemePicture* row = FindThemePicture(id);
    EXPECT_NE(row, nullptr) << id;
    static const ThemePicture none{};
    return row ? *row : none;
}

// A phone body with the display cut out, a wallpaper, and the idle screen's pictures: the ring
// indicator opaque on its left half only, the line indicator only in default_icons\.
struct ElementQuery : ::testing::Test {
    // Declared before folder, which is initialised from it.
    ScopedWorkDir dir;
    QString folder = QString::fromStdString(dir.Path());

    void SetUp() override
    {
        QImage body(384, 800, QImage::Format_ARGB32);
        body.fill(QColor(60, 60, 60));
        // Clears x 72 to 311 and y 122 to 441, a window of 240 by 320. The body is drawn over the
        // display's pictures, so without this hole it would cover them.
        for (int y = 122; y < 442; ++y)
            for (int x = 72; x < 312; ++x)
                body.setPixel(x, y, qRgba(0, 0, 0, 0));
        // QImage::save creates no folders, so these placeholder files make sure that cfg and icons
        // exist before the pictures are saved.
        WriteFile("work/cfg/.keep", "");
        WriteFile("work/icons/.keep", "");
        ASSERT_TRUE(body.save("work/cfg/2.png", "PNG"));
        WritePicture("work/cfg/e2.jpg", 240, 320, QColor(0, 0, 255), "BMP");
        // A clear overlay: the one installed with the program would stand in for a missing one.
        QImage overlay(240, 320, QImage::Format_ARGB32);
        overlay.fill(qRgba(0, 0, 0, 0));
        ASSERT_TRUE(overlay.save("work/cfg/data.png", "PNG"));
        // Columns 0 to 9 are opaque and 10 to 19 clear. With the ring drawn at x 231, the point at
        // x 235 hits its opaque half and the one at x 245 its clear half.
        QImage ring(20, 20, QImage::Format_ARGB32);
        ring.fill(qRgba(0, 0, 0, 0));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x)
                ring.setPixel(x, y, qRgba(255, 0, 0, 255));
        ASSERT_TRUE(ring.save("work/icons/alert_ring_idle8.png", "PNG"));
        // Saved in default_icons alone, so that the lookup has to fall back to that folder.
        WritePicture("work/default_icons/active_line_1_idle9.png", 12, 14, QColor(0, 200, 0));
        WritePicture("work/icons/signal_3_idle1.png", 30, 20, QColor(0, 255, 0));
        WritePicture("work/icons/batt_level_3_idle10.png", 30, 20, QColor(0, 255, 0));
        WritePicture("work/icons/softkey_lft_bg_std.png", 120, 36, QColor(200, 0, 0));
        WritePicture("work/icons/softkey_rgt_bg_std.png", 120, 36, QColor(200, 0, 0));
        WritePicture("work/icons/optmenu_bg_std.png", 150, 100, QColor(255, 255, 0));
    }

    QString At(const char* name) const { return folder + "/" + name; }

    // A failed run is recorded but its lines are still returned, so callers assert the number of
    // lines before they index them.
    std::vector<std::string> Query(const char* point, const QStringList& more = {})
    {
        const ToolRun run = Render(QStringList{"-C", At("work"), "--at", point} + more);
        EXPECT_EQ(run.status, 0) << run.err;
        return Lines(run.out);
    }
};

TEST_F(ElementQuery, PointsOnPicturesTextsAndNothing)
{
    struct Case {
        const char* point;
        std::vector<std::string> first;  // the leading lines, topmost first
        std::size_t count;               // how many lines in all
    };
    // Rectangles are left, top, right, bottom, with right and bottom just outside the picture: the
    // ring of 20 by 20 at 231,122 reads 231,122,251,142.
    const std::vector<Case> cases = {
        // The ring's opaque half, over the wallpaper.
        {"235,130", {"picture\talert_ring_idle8\ticons\\alert_ring_idle8.png\t231,122,251,142",
                     "picture\tcfg\\e2.jpg\tcfg\\e2.jpg\t72,122,312,442"}, 2},
        // Its transparent half: the picture below is what covers the point.
        {"245,130", {"picture\tcfg\\e2.jpg\tcfg\\e2.jpg\t72,122,312,442"}, 1},
        // The phone body beside the display.
        {"20,400", {"picture\tcfg\\2.png\tcfg\\2.png\t0,0,384,800"}, 1},
        // Beyond the body, below the path labels.
        {"390,700", {}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Query(c.point);
        // Asserted rather than expected, because the loop below indexes the lines and would run
        // past the end of a shorter answer.
        ASSERT_EQ(lines.size(), c.count) << c.point;
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(lines[i], c.first[i]) << c.point;
    }
}

TEST_F(ElementQuery, TheSoftKeyLabelAboveItsBackground)
{
    // The point lies near the middle of the left soft key, whose background of 120 by 36 fills
    // 72,406 to 192,442 at the bottom corner of the display.
    const std::vector<std::string> lines = Query("132,422");
    ASSERT_GE(lines.size(), 2u);
    // rfind with position 0 tests only the start of the line, which leaves the field after the
    // font section open.
    EXPECT_EQ(lines[0].rfind("text\t选项\tFont_SoftkeyStd\t", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "picture\tsoftkey_lft_bg_std\ticons\\softkey_lft_bg_std.png\t72,406,192,442");
}

TEST_F(ElementQuery, AfterAScriptThatOpensTheOptionMenu)
{
    // The same point is asked before and after the script. At first only the wallpaper may be on
    // top there, so the menu found later must come from the click.
    const std::vector<std::string> before = Query("95,394");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before[0], "picture\tcfg\\e2.jpg\tcfg\\e2.jpg\t72,122,312,442");

    // 100,420 falls on the left soft key, which covers x 72 to 191 and y 406 to 441.
    WriteFile("open.txt", "click 100 420\n");
    const std::vector<std::string> lines = Query("95,394", {"--events", At("open.txt")});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("text\t自定义主屏\tFont_OptmenuItemStd\t", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("picture\toptmenu_bg_std\ticons\\optmenu_bg_std.png\t", 0), 0u) << lines[1];
}

TEST_F(ElementQuery, EveryElementWithHowItsFileWasFound)
{
    const ToolRun run = Render({"-C", At("work"), "--elements"});
    ASSERT_EQ(run.status, 0) << run.err;
    QJsonParseError error;
    // A text that does not parse gives an empty array, so the parse error is asserted before any
    // element is looked up.
    const QJsonArray elements = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
    std::vector<QJsonObject> byOrder;
    for (const QJsonValue& value : elements)
        byOrder.push_back(value.toObject());
    // Returns the first element of that name. When there is none, it records a failure and returns
    // an empty object, whose fields read as empty values, so the test can go on.
    auto named = [&](const QString& name) {
        for (const QJsonObject& element : byOrder) {
            if (element["name"].toString() == name)
                return element;
        }
        ADD_FAILURE() << name.toStdString();
        return QJsonObject();
    };
    // Drawing order: wallpaper first, the body after every display picture, the path labels last.
    ASSERT_GE(byOrder.size(), 3u);
    EXPECT_EQ(byOrder.front()["name"].toString(), QStringLiteral("cfg\\e2.jpg"));
    EXPECT_EQ(byOrder.back()["kind"].toString(), QStringLiteral("text"));

    const QJsonObject ring = named("alert_ring_idle8");
    EXPECT_EQ(ring["kind"].toString(), QStringLiteral("picture"));
    EXPECT_EQ(ring["file"].toString(), QStringLiteral("icons\\alert_ring_idle8.png"));
    EXPECT_EQ(ring["found"].toString(), QStringLiteral("found"));
    EXPECT_EQ(ring["rect"].toArray(), (QJsonArray{231, 122, 251, 142}));
    EXPECT_EQ(ring["size"].toArray(), (QJsonArray{20, 20}));
    // "size" is the picture file's own 20 by 20, while "tableSize" must repeat the built-in
    // table's row, whatever that holds.
    const ThemePicture& ringRow = TableRow("alert_ring_idle8");
    EXPECT_EQ(ring["tableSize"].toArray(), (QJsonArray{ringRow.width, ringRow.height}));

    const QJsonObject line = named("active_line_1_idle9");
    EXPECT_EQ(line["file"].toString(), QStringLiteral("default_icons\\active_line_1_idle9.png"));
    EXPECT_EQ(line["found"].toString(), QStringLiteral("default_icons fallback"));
    // The line indicator starts where the ring ends, at 231 + 20 = 251. Its own 12 by 14 give the
    // right and bottom edges, 263 and 136.
    EXPECT_EQ(line["rect"].toArray(), (QJsonArray{251, 122, 263, 136}));

    const QJsonObject label = named(QStringLiteral("菜单"));
    EXPECT_EQ(label["kind"].toString(), QStringLiteral("text"));
    EXPECT_EQ(label["fontSection"].toString(), QStringLiteral("Font_SoftkeyStd"));

    // If the body is not listed, bodyIndex stays -1 and the comparison below fails. A missing ring
    // would also leave -1 and could pass there, but named() has already reported that case.
    int bodyIndex = -1;
    int ringIndex = -1;
    for (int i = 0; i < int(byOrder.size()); ++i) {
        if (byOrder[std::size_t(i)]["name"].toString() == QStringLiteral("cfg\\2.png"))
            bodyIndex = i;
        if (byOrder[std::size_t(i)]["name"].toString() == QStringLiteral("alert_ring_idle8"))
            ringIndex = i;
    }
    EXPECT_LT(ringIndex, bodyIndex);
}

TEST_F(ElementQuery, MissingAndUndecodablePicturesAreNamed)
{
    // Sets up two different failures, a file that is gone and one that exists but holds no
    // picture. The fixture has neither in default_icons, so no fallback there can stand in.
    ASSERT_TRUE(QFile::remove(At("work/icons/alert_ring_idle8.png")));
    WriteFile("work/icons/batt_level_3_idle10.png", "not a picture");
    const ToolRun run = Render({"-C", At("work"), "--elements"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonArray elements = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).array();
    // Both start empty, so an element absent from the list fails the "found" checks below.
    QJsonObject ring;
    QJsonObject battery;
    for (const QJsonValue& value : elements) {
        if (value["name"].toString() == QStringLiteral("alert_ring_idle8"))
            ring = value.toObject();
        if (value["name"].toString() == QStringLiteral("batt_level_3_idle10"))
            battery = value.toObject();
    }
    EXPECT_EQ(ring["found"].toString(), QStringLiteral("missing"));
    EXPECT_TRUE(ring["file"].isNull());
    const ThemePicture& row = TableRow("alert_ring_idle8");
    // Drawn at its own size, it would have taken the table's.
    EXPECT_EQ(ring["rect"].toArray(), (QJsonArray{231, 122, 231 + row.width, 122 + row.height}));
    EXPECT_EQ(battery["found"].toString(), QStringLiteral("undecodable"));
}

// The pixels that differ between two pictures of one size.
std::vector<QPoint> Differences(const QImage& a, const QImage& b, const QRect& area)
{
    std::vector<QPoint> points;
    // QRect's right and bottom are the last column and row inside it, hence the inclusive bounds:
    // an area 240 wide at x 8 runs from 8 to 247.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                points.push_back(QPoint(x, y));
    return points;
}

// Checks both directions: each pixel that changed within the area must lie in an expected
// rectangle and have the mark's colour, and the top and bottom rows of each rectangle must be
// marked from end to end. The rows between need not be full, since a hatch leaves gaps.
void ExpectHatchedExactly(const QImage& plain, const QImage& marked, const QRect& area,
                          const std::vector<QRect>& expected)
{
    const QRgb mark = qRgb(255, 0, 204);
    for (const QPoint& point : Differences(plain, marked, area)) {
        bool inside = false;
        for (const QRect& rect : expected)
            inside = inside || rect.contains(point);
        EXPECT_TRUE(inside) << point.x() << "," << point.y();
        EXPECT_EQ(marked.pixel(point), mark);
    }
    for (const QRect& rect : expected) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            EXPECT_EQ(marked.pixel(x, rect.top()), mark) << x;
            EXPECT_EQ(marked.pixel(x, rect.bottom()), mark) << x;
        }
    }
}

TEST_F(ElementQuery, MarksHatchExactlyTheMissingAndTheFallbackPicture)
{
    // A missing picture takes no room in the row of indicators, so the line moves from x 251 to
    // 231. The ring's mark still has the table's size, so the two expected rectangles share their
    // top left corner.
    ASSERT_TRUE(QFile::remove(At("work/icons/alert_ring_idle8.png")));
    const ThemePicture& row = TableRow("alert_ring_idle8");
    // The ring, at its table size; the line, drawn where the absent ring leaves it.
    const std::vector<QRect> expected = {QRect(231, 122, row.width, row.height), QRect(231, 122, 12, 14)};

    // Three runs on the same theme give a plain reference, one with recording alone and one with
    // marks, so that any difference comes from the options.
    ASSERT_EQ(Render({"-C", At("work"), "--out", At("plain.png")}).status, 0);
    ASSERT_EQ(Render({"-C", At("work"), "--elements", "--out", At("recorded.png")}).status, 0);
    ASSERT_EQ(Render({"-C", At("work"), "--mark-missing", "--out", At("marked.png")}).status, 0);
    const QImage plain(At("plain.png"));
    const QImage marked(At("marked.png"));
    ASSERT_FALSE(plain.isNull());
    // Differences reads the same coordinates from both pictures, so their sizes must agree first.
    ASSERT_EQ(plain.size(), marked.size());
    // Recording alone changes no pixel.
    EXPECT_EQ(QImage(At("recorded.png")), plain);
    ExpectHatchedExactly(plain, marked, plain.rect(), expected);

    // Each tile of the sheet is marked alike; the idle screen is the first tile.
    ASSERT_EQ(Render({"-C", At("work"), "--contact-sheet", At("sheet.png")}).status, 0);
    ASSERT_EQ(Render({"-C", At("work"), "--mark-missing", "--contact-sheet", At("marked-sheet.png")}).status, 0);
    const QImage sheet(At("sheet.png"));
    const QImage markedSheet(At("marked-sheet.png"));
    ASSERT_EQ(sheet.size(), markedSheet.size());
    // The display starts at 72,122 in the full picture and at 8,8 in the first tile, a shift of
    // -64,-114. The ring's corner at 231,122 thus lands on 167,8.
    const QPoint tile(8 - 72, 8 - 122);
    std::vector<QRect> inTile;
    for (const QRect& rect : expected)
        inTile.push_back(rect.translated(tile));
    // The comparison is kept to the first tile, because the others show other states and may have
    // marks of their own.
    ExpectHatchedExactly(sheet, markedSheet, QRect(8, 8, 240, 320), inTile);
}

} // namespace
