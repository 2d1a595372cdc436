/*
 * Compares the contact sheet with what the render program shows for the same sample folder. The
 * first test paints the sheet inside the test process, checks its layout, then runs the program
 * once for each tile and compares the pixels. The second has the program write the sheet itself
 * and checks its exit status when that cannot work.
 */
#include "ContactSheet.h"
#include "LumvexDoc.h"
#include "TestSupport.h"
#include "ThemeKit.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Gives -1 when the program does not start, crashes or runs past 60 seconds, a value that no test
// here expects.
int RenderStatus(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(ORVANTA_RENDER), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

struct ContactSheetOfTheSample : ::testing::Test {
    // Must stay declared before folder, whose initialiser reads its path: members are initialised
    // in the order of declaration.
    ScopedWorkDir dir;
    QString folder = QString::fromStdString(dir.Path());

    void SetUp() override { ASSERT_EQ(WriteSampleFolder(folder), QString()); }
};

TEST_F(ContactSheetOfTheSample, EveryTileIsTheDisplayTheRendererShowsInThatState)
{
    ContactSheet sheet;
    {
        // The document lives only while the sheet is painted; tiles and picture are used after it
        // is gone.
        CLumvexDoc doc;
        sheet = PaintContactSheet();
    }
    ASSERT_FALSE(sheet.tiles.empty());
    std::set<int> screens;
    std::set<std::pair<int, int>> states;
    for (const ContactTile& tile : sheet.tiles) {
        screens.insert(tile.nScreen);
        // The two flags pack into one number, 2 for the option menu plus 1 for thumbnails, so {0,
        // 2} is screen 0 with its menu and no thumbnails. The insertion fails if two tiles show
        // the same state.
        EXPECT_TRUE(states.insert({tile.nScreen, tile.bOptionMenu * 2 + tile.bThumbnails}).second) << tile.nScreen;
        EXPECT_TRUE(sheet.picture.rect().contains(tile.at)) << tile.label.toStdString();
        EXPECT_EQ(tile.at.size(), QSize(240, 320));
    }
    EXPECT_EQ(screens.size(), 15u) << "every screen has its plain tile";
    EXPECT_TRUE(states.count({0, 2})) << "the idle screen's option menu is drawn";
    // Eight tiles a row, each with its label under it.
    const int rows = int(sheet.tiles.size() + 7) / 8;
    // The row count rounds up: 17 tiles give 24 / 8 = 3 rows. A gap of 8 precedes the first tile
    // and follows each one, so the sheet is 8 + 8 * 248 = 1992 wide and, with 3 rows, 8 + 3 * 352
    // = 1064 high.
    EXPECT_EQ(sheet.picture.size(), QSize(8 + 8 * (240 + 8), 8 + rows * (320 + 24 + 8)));

    for (const ContactTile& tile : sheet.tiles) {
        const QString out = folder + QStringLiteral("/pane.png");
        QStringList args{"-C", folder, "--screen", QString::number(tile.nScreen), "--out", out};
        if (tile.nScreen == 7) {
            // The popup's tile is drawn as opened from 设置, which --screen 7 does not focus: the
            // user's way there, a click on 设置 of the main menu (and on the left soft key).
            WriteFile("popup.txt", std::string("move 186 190\nclick 186 190\n") +
                                       (tile.bOptionMenu ? "click 100 435\n" : ""));
            args = QStringList{"-C", folder, "--screen", "mainmenu", "--events", folder + "/popup.txt", "--out", out};
        } else if (tile.bOptionMenu) {
            args << "--option-menu";
        }
        if (tile.bThumbnails)
            args << "--thumbnails";
        ASSERT_EQ(RenderStatus(args), 0) << tile.label.toStdString();
        // The program's picture includes the phone body, so only the display at 72,122 is cut out.
        // QImage finds pictures of different formats unequal, hence the conversion.
        const QImage display = QImage(out).convertToFormat(QImage::Format_RGB32).copy(72, 122, 240, 320);
        EXPECT_TRUE(display == sheet.picture.copy(tile.at)) << tile.label.toStdString();
        // The label band under the tile holds text.
        const QImage label = sheet.picture.copy(tile.at.x(), tile.at.bottom() + 1, 240, 24);
        // The band's corner pixel is taken as bare background; a single pixel of another colour
        // counts as text and ends both loops.
        const QRgb background = label.pixel(0, 0);
        bool inked = false;
        for (int y = 0; y < label.height() && !inked; ++y)
            for (int x = 0; x < label.width() && !inked; ++x)
                inked = label.pixel(x, y) != background;
        EXPECT_TRUE(inked) << tile.label.toStdString();
    }
}

TEST_F(ContactSheetOfTheSample, TheRendererWritesItAndRefusesAFolderItCannotWriteTo)
{
    const QString sheet = folder + QStringLiteral("/sheet.png");
    ASSERT_EQ(RenderStatus({"-C", folder, "--contact-sheet", sheet}), 0);
    const QImage written(sheet);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.width(), 8 + 8 * (240 + 8));
    // The folder "absent" does not exist, so the write fails with status 1, while the option
    // without its path below is wrong usage and gives 2.
    EXPECT_EQ(RenderStatus({"-C", folder, "--contact-sheet", folder + QStringLiteral("/absent/sheet.png")}), 1);
    EXPECT_EQ(RenderStatus({"--contact-sheet"}), 2);
}

} // namespace
