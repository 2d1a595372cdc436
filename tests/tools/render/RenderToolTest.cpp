/*
 * Runs the built render program as a separate process and checks its exit status, printed text and
 * picture files. The RenderTool fixture lays out a small theme of solid colours, so a single pixel
 * tells which picture was drawn at a place. Events reach the program as script lines from a file
 * or standard input, and the state it prints afterwards shows what they did. The status is 0 on
 * success, 2 for bad input and 1 when an output can't be written.
 */
#include "ScreenId.h"
#include "TestSupport.h"
#include "ToolProcess.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using RunResult = ToolRun;

RunResult Render(const QStringList& args, const QByteArray& input = {},
                 const QProcessEnvironment& environment = EnglishEnvironment())
{
    return RunTool(QStringLiteral(ORVANTA_RENDER), args, input, {}, environment);
}

// The colour has full alpha, so comparing it with a pixel also demands that the pixel is opaque.
QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

// A working folder with solid pictures: a phone body with the display cut out,
// a wallpaper, soft-key backgrounds and the option menu's background.
struct RenderTool : ::testing::Test {
    // Must stay declared before folder, whose initializer reads its path.
    ScopedWorkDir dir;
    QString folder = QString::fromStdString(dir.Path());

    void SetUp() override
    {
        QImage body(384, 800, QImage::Format_ARGB32);
        body.fill(QColor(60, 60, 60));
        // Clears a hole of 240 by 320 pixels, x from 72 to 311 and y from 122 to 441. The pixel
        // and click positions in the tests below rest on it: soft keys 36 high, for example, fill
        // y from 406 to 441.
        for (int y = 122; y < 442; ++y)
            for (int x = 72; x < 312; ++x)
                body.setPixel(x, y, qRgba(0, 0, 0, 0));
        // Saving a QImage does not create folders, so this file brings work/cfg into being first.
        WriteFile("work/cfg/.keep", "");
        ASSERT_TRUE(body.save("work/cfg/2.png", "PNG"));
        // BMP keeps colours exactly, whatever the file is called; JPEG compression could shift the
        // blue that tests compare exactly.
        WritePicture("work/cfg/e2.jpg", 240, 320, QColor(0, 0, 255), "BMP");
        WritePicture("work/icons/signal_3_idle1.png", 30, 20, QColor(0, 255, 0));
        WritePicture("work/icons/softkey_lft_bg_std.png", 120, 36, QColor(200, 0, 0));
        WritePicture("work/icons/softkey_rgt_bg_std.png", 120, 36, QColor(200, 0, 0));
        WritePicture("work/icons/optmenu_bg_std.png", 10, 10, QColor(255, 255, 0));
        WriteFile("events.txt", "# the right soft key goes back, the wheel steps the signal\n"
                                "move 100 200\nclick 250 420\nkey up\nkeyup up\nwheel 120\nshot shot.png\n");
    }

    QString At(const char* name) const { return folder + "/" + name; }
};

TEST_F(RenderTool, TheIdleScreenInsideThePhoneWithThePathsBesideIt)
{
    const RunResult run = Render({"-C", At("work"), "--out", At("idle.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    QImage pane(At("idle.png"));
    ASSERT_FALSE(pane.isNull());
    // Wide enough for the labels right of the phone, high enough for the phone.
    EXPECT_GT(pane.width(), 450);
    // Without --size the pane takes its height from the phone body, 800 pixels.
    EXPECT_EQ(pane.height(), 800);
    // One point for each picture: the wallpaper, the signal icon near the display's top left
    // corner, the left soft key, which begins at y 406, and the body outside the display.
    EXPECT_EQ(pane.pixel(190, 250), Rgb(0, 0, 255));
    EXPECT_EQ(pane.pixel(80, 125), Rgb(0, 255, 0));
    EXPECT_EQ(pane.pixel(75, 410), Rgb(200, 0, 0));
    EXPECT_EQ(pane.pixel(20, 20), Rgb(60, 60, 60));
    // Counts black pixels right of the 384 pixel wide body. None of the fixture's pictures is
    // black, so they come from the label text.
    int ink = 0;
    for (int y = 70; y < 190; ++y)
        for (int x = 400; x < pane.width(); ++x)
            ink += pane.pixel(x, y) == Rgb(0, 0, 0);
    EXPECT_GT(ink, 50);
    // It only reads the working folder's settings.
    EXPECT_FALSE(QFileInfo::exists(At("work/cfg/cfg.ini")));
    EXPECT_FALSE(QFileInfo::exists(At("work/cfg/wordlist.ini")));
}

TEST_F(RenderTool, OptionMenuStateAndLookups)
{
    const RunResult run = Render({"-C", At("work"), "--option-menu", "--state", "--lookups", "--size", "500x820"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The state object comes first, the lookups after it.
    const std::size_t stateEnd = run.out.find("\n}\n");
    ASSERT_NE(stateEnd, std::string::npos) << run.out;
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out.substr(0, stateEnd + 3)), &parseError);
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << run.out;
    const QJsonObject state = document.object();
    for (const char* key : {"m_nScreen", "m_bOptionMenu", "m_bThumbnailView", "m_nSignalLevel", "m_nBatteryLevel",
                            "m_rcFocus", "m_curMenuItem", "m_curListRow", "m_curOption", "m_nListCount", "m_aListRows",
                            "m_nOptionCount", "m_aOptionItems", "m_aMenuItems", "m_aCalcKeys", "m_nHeaderHeight",
                            "m_nLeftSoftKeyHeight", "m_nRightSoftKeyHeight", "m_strIconPath", "m_strIniPath",
                            "m_strWallpaper", "status"})
        EXPECT_TRUE(state.contains(key)) << key;
    // Together with the loop above this fixes the exact set of keys: a new field in the state must
    // be added to the list and counted here.
    EXPECT_EQ(state.size(), 22);
    EXPECT_TRUE(state["m_bOptionMenu"].toBool());
    EXPECT_EQ(state["m_nOptionCount"].toInt(), 4);
    const QJsonObject first = state["m_aOptionItems"].toArray()[0].toObject();
    EXPECT_EQ(first["strText"].toString(), QStringLiteral("自定义主屏"));
    // Left, top, right, bottom. The first option sits on the left soft key: its bottom is 442 - 36
    // = 406, and its top is 24 pixels higher, at 382.
    EXPECT_EQ(first["rect"].toArray(), (QJsonArray{72, 382, 222, 406}));
    EXPECT_EQ(state["m_rcFocus"].toArray(), (QJsonArray{168, 240, 217, 289}));
    EXPECT_EQ(state["m_curMenuItem"].toObject()["strLabel"].toString(), QStringLiteral("通讯录"));
    EXPECT_EQ(state["m_aMenuItems"].toArray().size(), 12);
    EXPECT_EQ(state["m_aCalcKeys"].toArray()[11].toObject()["strImage"].toString(),
              QStringLiteral("calculator_keypad_dec_p"));
    EXPECT_EQ(state["m_strIconPath"].toString(), QStringLiteral("icons\\"));

    const std::string lookups = run.out.substr(stateEnd + 3);
    // One line for each picture name, a tab, then the file found or "-" for none. The text is
    // compared whole, so the order of the lookups matters too: header icons, soft keys, then the
    // option menu.
    EXPECT_EQ(lookups, "signal_3_idle1\ticons\\signal_3_idle1.png\n"
                       "batt_level_3_idle10\t-\n"
                       "alert_ring_idle8\t-\n"
                       "active_line_1_idle9\t-\n"
                       "softkey_lft_bg_std\ticons\\softkey_lft_bg_std.png\n"
                       "softkey_rgt_bg_std\ticons\\softkey_rgt_bg_std.png\n"
                       "optmenu_bg_std\ticons\\optmenu_bg_std.png\n"
                       "optmenu_item_bg_h\t-\n");
}

TEST_F(RenderTool, OptionMenuPixelsAndTheGivenSize)
{
    const RunResult run = Render({"-C", At("work"), "--option-menu", "--size", "400x500", "--out", At("menu.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage pane(At("menu.png"));
    EXPECT_EQ(pane.size(), QSize(400, 500));
    // Four options of 24 pixels reach up from 406 to 310, so y 312 is just inside the menu. The
    // next point lies right of its edge at 222 and above its top, where the wallpaper still shows.
    EXPECT_EQ(pane.pixel(75, 312), Rgb(255, 255, 0));
    EXPECT_EQ(pane.pixel(250, 300), Rgb(0, 0, 255));
}

TEST_F(RenderTool, EventsAreReplayedFromAFileOrStandardInput)
{
    // Starts on the calculator; the click at 250, 420 hits the right soft key and goes back to the
    // main menu, screen 1, and the wheel raises the signal from 3 to 4.
    const RunResult fromFile = Render({"-C", At("work"), "--events", At("events.txt"), "--screen", "screen_calculator",
                                 "--state", "--out", At("last.png")});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    // The comma closes the number, so screens 10 to 14 can't match as 1.
    EXPECT_NE(fromFile.out.find("\"m_nScreen\": 1,"), std::string::npos) << fromFile.out;
    EXPECT_NE(fromFile.out.find("\"m_nSignalLevel\": 4,"), std::string::npos);
    EXPECT_NE(fromFile.out.find("\"status\": \"X = 100 Y = 200\""), std::string::npos);
    EXPECT_TRUE(QFileInfo::exists(At("shot.png")));
    EXPECT_TRUE(QFileInfo::exists(At("last.png")));

    // Output names are taken from the folder the program starts in, not from -C.
    const RunResult fromInput = Render({"-C", "work", "--events", "-", "--thumbnails", "--state"}, "shot piped.png\n");
    ASSERT_EQ(fromInput.status, 0) << fromInput.err;
    // With -C given as "work", a name taken from there would have put the picture in
    // work/piped.png.
    EXPECT_TRUE(QFileInfo::exists(At("piped.png")));
    EXPECT_NE(fromInput.out.find("\"m_bThumbnailView\": true"), std::string::npos);
}

// Each case is a run of its own, so no state carries over from one to the next and every expected
// value follows from the start options and the events listed.
TEST_F(RenderTool, EventLinesDriveThePhoneAsTheDesktopDoes)
{
    struct Case {
        QStringList start;
        const char* events;
        int screen;
        bool bOptionMenu;
        bool bThumbnails;
        int signal;
        int battery;
        const char* status;
    };
    // In the first case the right soft key leads from idle to the main menu, and 190, 260 lies in
    // the cell from 168, 240 to 217, 289, which opens the contacts. In the second, y 346 falls in
    // the third option, from 334 to 358, and choosing it closes the menu. The status text comes
    // from the last move, so the cases without one expect it empty.
    const Case cases[] = {
        {{}, "click 250 420\nmove 190 260\nclick 190 260\n", SCREEN_CONTACTS, false, false, 3, 3, "X = 190 Y = 260"},
        {{"--option-menu"}, "move 100 346\nclick 100 346\n", SCREEN_CREATEMESSAGE, false, false, 3, 3,
         "X = 100 Y = 346"},
        {{"--screen", "FILEMANAGER"}, "click 278 730\nclick 100 420\n", SCREEN_FILEMANAGER, true, true, 3, 3, ""},
        {{"--screen", "5"}, "dblclick 110 570\nup 110 570\nwheel 120\nwheel -1\nkey up\nkeyup up\n",
         SCREEN_MUSICPLAYER, false, false, 4, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        const RunResult run = Render(QStringList{"-C", At("work"), "--events", "-", "--state"} + c.start, c.events);
        ASSERT_EQ(run.status, 0) << run.err;
        // Only --state is asked for, so the whole output is one JSON document. Output that does
        // not parse gives an empty object, whose signal level reads as 0 and fails the case.
        const QJsonObject state = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
        EXPECT_EQ(state["m_nScreen"].toInt(), c.screen);
        EXPECT_EQ(state["m_bOptionMenu"].toBool(), c.bOptionMenu);
        EXPECT_EQ(state["m_bThumbnailView"].toBool(), c.bThumbnails);
        EXPECT_EQ(state["m_nSignalLevel"].toInt(), c.signal);
        EXPECT_EQ(state["m_nBatteryLevel"].toInt(), c.battery);
        EXPECT_EQ(state["status"].toString(), QString::fromUtf8(c.status));
    }
}

TEST_F(RenderTool, AnotherScreenShowsNoRowHoveredOnTheLastOne)
{
    // Main menu, contacts, a row hovered; back, messages.
    const char* hover = "click 250 420\nclick 190 260\nmove 100 250\n";
    // This run proves that the move does hover a row; without it, an empty row in the second run
    // could merely mean that the point missed.
    const RunResult hovered = Render({"-C", At("work"), "--events", "-", "--state"}, hover);
    ASSERT_EQ(hovered.status, 0) << hovered.err;
    const QJsonObject before = QJsonDocument::fromJson(QByteArray::fromStdString(hovered.out)).object();
    ASSERT_EQ(before["m_nScreen"].toInt(), SCREEN_CONTACTS);
    ASSERT_FALSE(before["m_curListRow"].toObject()["strText"].toString().isEmpty());

    // The same events are replayed from the start, as a new process knows nothing of the first
    // run. The last move happens on the main menu and no move follows the click, so any row left
    // in the state would be the one from the contacts.
    const RunResult run = Render({"-C", At("work"), "--events", "-", "--state"},
                                 QByteArray(hover) + "click 250 420\nmove 110 340\nclick 110 340\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject state = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(state["m_nScreen"].toInt(), SCREEN_MESSAGES);
    const QJsonObject row = state["m_curListRow"].toObject();
    EXPECT_EQ(row["strText"].toString(), QString());
    EXPECT_EQ(row["rect"].toArray(), (QJsonArray{0, 0, 0, 0}));
}

// A folder with a theme alone still shows the phone: the program's own pictures come with it.
TEST_F(RenderTool, AFolderWithoutCfgDrawsTheInstalledPhoneBody)
{
    WritePicture("bare/icons/signal_3_idle1.png", 30, 20, QColor(0, 255, 0));
    WriteFile("bare/ini/common.ini", "");
    const RunResult run = Render({"-C", At("bare"), "--out", At("bare.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage body(QFileInfo(QStringLiteral(ORVANTA_RENDER)).absolutePath() + QStringLiteral("/../sample/cfg/2.png"));
    ASSERT_FALSE(body.isNull());
    const QImage pane(At("bare.png"));
    ASSERT_EQ(pane.height(), body.height());
    // The points lie left of, above and below the display's area, where the screen's own drawing
    // does not cover the body.
    for (const QPoint point : {QPoint(40, 300), QPoint(190, 60), QPoint(190, 700)})
        EXPECT_EQ(pane.pixel(point), body.pixel(point)) << point.x() << ", " << point.y();
    // The installed pictures are read from their own place, not copied into the user's folder.
    EXPECT_FALSE(QFileInfo::exists(At("bare/cfg")));
}

TEST_F(RenderTool, RunsHeadlessWithoutAPlatformGiven)
{
    // With no display server to reach and no Qt platform named, the run succeeds only if the
    // program itself chooses a platform that needs neither.
    QProcessEnvironment environment = EnglishEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    const RunResult run = Render({"-C", At("work"), "--out", At("headless.png")}, {}, environment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(QFileInfo::exists(At("headless.png")));
}

TEST_F(RenderTool, BadInputIsNamedAndNothingIsWritten)
{
    // The first two lines are valid and the third is not. That early.png must not appear means the
    // script is parsed to its end before any event is replayed.
    WriteFile("broken.txt", "shot early.png\nmove 1 2\nmove one two\n");
    struct Case {
        QStringList args;
        const char* named;
    };
    const QStringList work{"-C", At("work")};
    // Every case asks for all outputs, so a mistake noticed only after some output was made would
    // show up as text or as a file.
    const QStringList outputs{"--state", "--lookups", "--out", At("never.png")};
    const Case cases[] = {
        {work + outputs + QStringList{"--colour"}, "--colour"},
        {work + outputs + QStringList{"--screen", "HOME"}, "HOME"},
        {work + outputs + QStringList{"--size", "12"}, "12"},
        {work + outputs + QStringList{"--out"}, "--out"},
        {outputs + QStringList{"-C", At("missing")}, "missing"},
        {work + outputs + QStringList{"--events", At("missing.txt")}, "missing.txt"},
        {work + outputs + QStringList{"--events", At("broken.txt")}, "line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const RunResult run = Render(c.args);
        // Status 2 tells a caller that the request was wrong, as against 1 for a good request
        // whose output failed.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(QFileInfo::exists(At("never.png")));
        EXPECT_FALSE(QFileInfo::exists(At("early.png")));
    }
}

TEST_F(RenderTool, AnUnwritableOutputFails)
{
    const RunResult run = Render({"-C", At("work"), "--out", At("no/such/folder/x.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("x.png"), std::string::npos) << run.err;

    // The first shot can't be written, as its folder does not exist. The run must stop there:
    // neither the second shot, which could be written, nor the final picture is made.
    WriteFile("stop.txt", "shot " + dir.Path() + "/no/such/shot.png\nshot " + dir.Path() + "/after.png\n");
    const RunResult shot = Render({"-C", At("work"), "--events", At("stop.txt"), "--out", At("end.png")});
    EXPECT_EQ(shot.status, 1);
    EXPECT_FALSE(QFileInfo::exists(At("after.png")));
    EXPECT_FALSE(QFileInfo::exists(At("end.png")));
}

} // namespace

namespace {

TEST(RenderToolConventions, HelpAndVersionGoToStandardOutput)
{
    const RunResult help = Render({"--help"});
    EXPECT_EQ(help.status, 0);
    // A match at position 0 means that the text begins with the usage line.
    EXPECT_EQ(help.out.rfind("usage: orvanta-render", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--contact-sheet"), std::string::npos);
    EXPECT_EQ(help.err, "");
    const RunResult version = Render({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version macro is a string literal joined to its neighbours, so the whole output is
    // compared, line end included.
    EXPECT_EQ(version.out, "orvanta-render " ORVANTA_VERSION "\n");
    // Only on their own: beside other arguments they are unknown ones.
    EXPECT_EQ(Render({"--state", "--help"}).status, 2);
}

// Uses QProcess directly, because the limit has to be set inside the child.
TEST_F(RenderTool, AFullDiskIsAFailureAndLeavesNoPartFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "needs a file-size limit to stand for a full disk, which Windows has not";
#else
    // A single picture and the contact sheet are both tried, under the same file name, and must
    // fail alike.
    const QStringList outputs[] = {{"--out", At("full.png")}, {"--contact-sheet", At("full.png")}};
    for (const QStringList& output : outputs) {
        SCOPED_TRACE(output.join(' ').toStdString());
        // No file may grow past 100 bytes, as on a disk that is full.
        QProcess process;
        process.setProcessEnvironment(EnglishEnvironment());
        // Runs in the child after the fork and before the program starts, so the test process
        // keeps its own limits.
        process.setChildProcessModifier([] {
            // Going over the limit raises this signal, which by default ends the process. Ignored,
            // and it stays ignored in the program started, it lets the write return an error that
            // the program can report with status 1.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QStringLiteral(ORVANTA_RENDER), QStringList{"-C", At("work")} + output);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_NE(process.readAllStandardError().indexOf("full.png"), -1);
        // The first 100 bytes could have been written, so a file left here would be a broken PNG
        // under the name the user asked for.
        EXPECT_FALSE(QFileInfo::exists(At("full.png")));
    }
#endif
}

} // namespace
