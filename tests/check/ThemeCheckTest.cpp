/*
 * Checks whole themes by planting faults in a complete sample folder and reading the report. The
 * fixture writes the sample before each test; the test then removes, renames or overwrites files,
 * and only afterwards calls Check, which makes a new document and view each time. Findings are
 * looked up by picture id or file name, and the problem count is compared with the number of
 * faults planted, so a fault that is counted twice or not at all shows up. The untouched sample,
 * with no problems, is the baseline for the other tests.
 */
#include "LumvexDoc.h"
#include "InstalledPictures.h"
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "TestSupport.h"
#include "ThemeCheck.h"
#include "ThemeKit.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ThemeCheck : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;

    // A fatal failure here keeps GoogleTest from running the test body, so no test works on a
    // half-written sample.
    void SetUp() override { ASSERT_EQ(WriteSampleFolder(QString::fromStdString(dir.Path())), QString()); }

    // The report is returned by value and can be used after the document and view are gone. With
    // false, the working folder's own pictures are left out of the check.
    ThemeReport Check(bool bProgramPictures = true)
    {
        CLumvexDoc doc;
        CLumvexView view(host);
        return CheckTheme(view, bProgramPictures);
    }
};

// Searches in order and returns a reference into the report, so the report must outlive it. An
// unknown id records a failure that does not stop the test and yields an empty static finding,
// which keeps the reference valid. ASSERT macros are no choice here, as they need a function that
// returns void.
const PictureFinding& Find(const ThemeReport& report, const std::string& id)
{
    static const PictureFinding kNone;
    for (const PictureFinding& finding : report.pictures)
        if (finding.id == id)
            return finding;
    ADD_FAILURE() << id << " is not in the report";
    return kNone;
}

// ASSERT_TRUE leaves only this function: the test is marked as failed but goes on with its next
// line.
void Remove(const char* path) { ASSERT_TRUE(QFile::remove(QString::fromLatin1(path))) << path; }

TEST_F(ThemeCheck, TheSampleHasEveryPictureAtItsSize)
{
    const ThemeReport report = Check();
    ASSERT_FALSE(report.pictures.empty());
    for (const PictureFinding& finding : report.pictures) {
        EXPECT_EQ(finding.state, PictureState::Found) << finding.id;
        EXPECT_EQ(finding.file, "icons\\" + finding.id + ".png");
    }
    EXPECT_EQ(report.programPictures.size(), ProgramPictures().size());
    EXPECT_TRUE(report.unusedFiles.empty());
    EXPECT_TRUE(report.bImageFolderFound);
    ASSERT_EQ(report.iniFiles.size(), 2u);
    EXPECT_EQ(report.iniFiles[0].path, "ini\\common.ini");
    EXPECT_EQ(report.ProblemCount(), 0);
    for (const ScreenSummary& screen : report.screens)
        EXPECT_TRUE(screen.Complete()) << screen.screen;
}

TEST_F(ThemeCheck, FollowsTheProgramsLookupForEachKindOfFault)
{
    // The lookup falls back from icons to default_icons. fm_std is taken from both and becomes
    // Missing; settings_std is taken only from the first and becomes DefaultOnly.
    Remove("icons/fm_std.png");
    Remove("default_icons/fm_std.png");
    Remove("icons/settings_std.png");
    WritePicture("icons/ctact_std.png", 60, 60, Qt::red);
    // Both files are broken, but the lookup ends in different places: msg_std has no other format
    // in icons and goes on to default_icons, while games_std finds its .gif in icons first. Either
    // way the state is Undecodable.
    WriteFile("icons/msg_std.png", "not a picture");
    WriteFile("icons/games_std.png", "not a picture");
    // Qt writes no GIF; the format comes from the content anyway.
    WritePicture("icons/games_std.gif", 49, 49, Qt::green, "PNG");
    // In two steps: under Wine a rename that changes only the letter case changes nothing.
    ASSERT_TRUE(QFile::rename("icons/camera_std.png", "icons/camera.renaming"));
    ASSERT_TRUE(QFile::rename("icons/camera.renaming", "icons/Camera_STD.PNG"));
    Remove("icons/alarm_clock_std.png");
    WritePicture("icons/alarm_clock_std.bmp", 49, 49, Qt::blue, "BMP");
    // Headers follow the header height: only their width counts.
    WritePicture("icons/header_bg_std.png", 240, 50, Qt::gray);
    // These two are wrong in width, the direction in which neither is stretched: 200 for the
    // notification bar and 100 for the soft key.
    WritePicture("icons/aia_bg_std.png", 200, 28, Qt::gray);
    WritePicture("icons/softkey_lft_bg_std.png", 100, 36, Qt::gray);

    struct Case {
        const char* id;
        PictureState state;
        // The file that gets drawn in the end, empty when there is none; brokenFile is the one
        // passed over on the way because it could not be decoded.
        const char* file;
        const char* brokenFile;
    };
    using enum PictureState;
    const Case kCases[] = {
        {"fm_std", Missing, "", ""},
        {"settings_std", DefaultOnly, "default_icons\\settings_std.png", ""},
        {"ctact_std", WrongSize, "icons\\ctact_std.png", ""},
        {"msg_std", Undecodable, "default_icons\\msg_std.png", "icons\\msg_std.png"},
        {"games_std", Undecodable, "icons\\games_std.gif", "icons\\games_std.png"},
        {"camera_std", FoundByLetterCase, "icons\\camera_std.png", ""},
        {"alarm_clock_std", Found, "icons\\alarm_clock_std.bmp", ""},
        {"header_bg_std", Found, "icons\\header_bg_std.png", ""},
        {"aia_bg_std", WrongSize, "icons\\aia_bg_std.png", ""},
        {"softkey_lft_bg_std", WrongSize, "icons\\softkey_lft_bg_std.png", ""},
    };
    const ThemeReport report = Check();
    for (const Case& c : kCases) {
        const PictureFinding& finding = Find(report, c.id);
        EXPECT_EQ(finding.state, c.state) << c.id << ": " << PictureStateName(finding.state);
        EXPECT_EQ(finding.file, c.file) << c.id;
        EXPECT_EQ(finding.brokenFile, c.brokenFile) << c.id;
    }
    // The finding's file keeps the spelling the program asks for; diskName has the one found in
    // the folder.
    EXPECT_EQ(Find(report, "camera_std").diskName, "Camera_STD.PNG");
    EXPECT_EQ(Find(report, "ctact_std").width, 60);

    // Everything but the letter case, the bitmap and the taller header is a problem.
    EXPECT_EQ(report.ProblemCount(), int(std::size(kCases)) - 3);
    // A screen's lacking list takes in Missing, DefaultOnly and Undecodable pictures, even though
    // the last two still have something to draw. Only pictures of that screen are listed, so the
    // popup names settings_std but not fm_std.
    const ScreenSummary& menu = report.screens[SCREEN_MAINMENU];
    EXPECT_EQ(menu.lacking, (std::vector<std::string>{"settings_std", "fm_std", "msg_std", "games_std"}));
    EXPECT_EQ(menu.wrongSize, (std::vector<std::string>{"softkey_lft_bg_std", "ctact_std"}));
    const ScreenSummary& popup = report.screens[SCREEN_POPUP];
    EXPECT_EQ(popup.lacking, std::vector<std::string>{"settings_std"});
    EXPECT_TRUE(report.screens[SCREEN_CALCULATOR].lacking.empty());
}

TEST_F(ThemeCheck, ListsTheFilesNoIdLoadsWithTheNearestId)
{
    ASSERT_TRUE(QFile::rename("icons/settings_std.png", "icons/setings_std.png"));
    WritePicture("icons/logo.png", 8, 8, Qt::red);
    WriteFile("icons/notes.txt", "mine");
    WriteFile("icons/.hidden", "");
    ASSERT_TRUE(QFile::rename("icons/fm_std.png", "icons/fm_std.jpg"));
    ASSERT_TRUE(QFile::rename("icons/camera_std.png", "icons/camera.renaming"));
    ASSERT_TRUE(QFile::rename("icons/camera.renaming", "icons/CAMERA_STD.png"));

    const ThemeReport report = Check();
    struct Expected {
        const char* name;
        const char* nearestId;
        bool bProblem;
    };
    // In order of name, as the loop compares by index. The dot file is left out, and so is
    // CAMERA_STD.png, which camera_std loads despite its letter case.
    const Expected kUnused[] = {{"fm_std.jpg", "fm_std", true},
                                {"logo.png", "", true},
                                {"notes.txt", "", false},
                                {"setings_std.png", "settings_std", true}};
    ASSERT_EQ(report.unusedFiles.size(), std::size(kUnused));
    for (std::size_t i = 0; i < std::size(kUnused); ++i) {
        EXPECT_EQ(report.unusedFiles[i].name, kUnused[i].name);
        EXPECT_EQ(report.unusedFiles[i].nearestId, kUnused[i].nearestId) << kUnused[i].name;
        EXPECT_EQ(report.unusedFiles[i].bProblem, kUnused[i].bProblem) << kUnused[i].name;
    }
    // Filled when the name is a known id but the extension is not one the program tries: it lists
    // the three names tried, in order. For a misspelt id the nearest id is the whole hint, so the
    // list stays empty.
    EXPECT_EQ(report.unusedFiles[0].lookedFor, (std::vector<std::string>{"fm_std.png", "fm_std.gif", "fm_std.bmp"}));
    EXPECT_TRUE(report.unusedFiles[3].lookedFor.empty());
    EXPECT_EQ(Find(report, "settings_std").state, PictureState::DefaultOnly);
    EXPECT_EQ(Find(report, "fm_std").state, PictureState::DefaultOnly);
    // The two renamed pictures, their two ids and logo.png; the notes are not a picture.
    EXPECT_EQ(report.ProblemCount(), 5);
}

TEST_F(ThemeCheck, TheWorkingFoldersOwnPicturesAndTheWallpaperItNames)
{
    Remove("cfg/2.png");
    WriteFile("cfg/x.png", "broken");
    WritePicture("walls/blue.jpg", 240, 320, Qt::blue, "JPG");
    WriteFile("cfg/cfg.ini", "[icon]\npath=icons\\\n[ini]\npath=ini\\\n[bg_pic]\npath=walls\\blue.jpg\n");

    const ThemeReport report = Check();
    // Both returns are wrapped in std::string because a lambda without a declared return type must
    // deduce the same one from each.
    auto state = [&](const std::string& file) {
        for (const ProgramPictureFinding& finding : report.programPictures)
            if (finding.file == file)
                return std::string(PictureStateName(finding.state));
        return std::string("not checked");
    };
    EXPECT_EQ(state("cfg\\2.png"), "missing");
    EXPECT_EQ(state("cfg\\x.png"), "undecodable");
    EXPECT_EQ(state("walls\\blue.jpg"), "found");
    // The wallpaper named in cfg.ini is checked, and cfg\e2.jpg is not.
    EXPECT_EQ(state("cfg\\e2.jpg"), "not checked");
    EXPECT_EQ(report.ProblemCount(), 2);

    // A theme checked on its own leaves the working folder's pictures aside.
    EXPECT_TRUE(Check(false).programPictures.empty());
    EXPECT_EQ(Check(false).ProblemCount(), 0);
}

// A 2 x 1 BMP whose palette has one colour and whose second pixel names a fifth.
std::string BmpWithAMissingColour()
{
    // Writes the lowest byte first, as BMP fields need: le(62, 4) gives 3E 00 00 00.
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
        return out;
    };
    // The pixels start at 58, after a 14-byte file header, a 40-byte info header and one 4-byte
    // colour; the 4-byte row brings the file to 62. Each row is padded to a multiple of four, so
    // two pixels take two more bytes. The second pixel is index 4 while only index 0 is defined.
    // The explicit length is needed because the row begins with a zero byte, which would end a
    // plain C string.
    return "BM" + le(62, 4) + le(0, 4) + le(58, 4) + le(40, 4) + le(2, 4) + le(1, 4) + le(1, 2) + le(8, 2)
           + le(0, 4) + le(0, 4) + le(0, 4) + le(0, 4) + le(1, 4) + le(0, 4) + le(0xFFFFFF, 4)
           + std::string("\x00\x04\x00\x00", 4);
}

TEST_F(ThemeCheck, NamesPicturesDrawnWithStandInsAndFilesTooLargeToRead)
{
    WriteFile("icons/msg_std.png", BmpWithAMissingColour());
    // Five bytes short of 17 MB, yet reported as 17: rounding down would give the puzzling message
    // that 16 MB is over a limit of 16 MB.
    WriteFile("icons/games_std.png", std::string(17 * 1024 * 1024 - 5, 'x'));
    WriteFile("cfg/2.png", std::string(20 * 1024 * 1024, 'x'));

    const ThemeReport report = Check();
    const PictureFinding& damaged = Find(report, "msg_std");
    EXPECT_EQ(damaged.state, PictureState::Damaged);
    // A damaged picture is still drawn from its own file, unlike an undecodable one, which sends
    // the lookup on to the next.
    EXPECT_EQ(damaged.file, "icons\\msg_std.png");
    EXPECT_EQ(damaged.damage, "uses colours the file does not define, drawn black");
    const PictureFinding& large = Find(report, "games_std");
    EXPECT_EQ(large.state, PictureState::Undecodable);
    EXPECT_EQ(large.brokenReason, "too large (17 MB, the limit is 16 MB)");
    EXPECT_EQ(Find(report, "ctact_std").brokenReason, "");
    const auto program = std::find_if(report.programPictures.begin(), report.programPictures.end(),
                                      [](const ProgramPictureFinding& finding) { return finding.file == "cfg\\2.png"; });
    ASSERT_NE(program, report.programPictures.end());
    EXPECT_EQ(program->state, PictureState::Undecodable);
    EXPECT_EQ(program->note, "too large (20 MB, the limit is 16 MB)");
    EXPECT_EQ(report.ProblemCount(), 3);
    // Although it is drawn, a damaged picture is listed as lacking on the screens that use it.
    EXPECT_TRUE(std::any_of(report.screens.begin(), report.screens.end(), [](const ScreenSummary& screen) {
        return std::find(screen.lacking.begin(), screen.lacking.end(), "msg_std") != screen.lacking.end();
    }));
}

TEST_F(ThemeCheck, AnImageFolderThatIsNotThereLeavesOnlyTheFallback)
{
    WriteFile("cfg/cfg.ini", "[icon]\npath=absent\\\n");
    const ThemeReport report = Check();
    EXPECT_FALSE(report.bImageFolderFound);
    EXPECT_TRUE(report.unusedFiles.empty());
    for (const PictureFinding& finding : report.pictures)
        EXPECT_EQ(finding.state, PictureState::DefaultOnly) << finding.id;
    // Each picture on the fallback counts as one problem; the absent folder adds none of its own.
    EXPECT_EQ(report.ProblemCount(), int(report.pictures.size()));
}

TEST_F(ThemeCheck, AMissingIniFileAndAnIniTypoAreProblems)
{
    Remove("ini/mainmenu.ini");
    WriteFile("ini/common.ini", "[ZSoftKey_Rigth]\nPadding_Top=5\n");
    const ThemeReport report = Check();
    ASSERT_EQ(report.iniFiles.size(), 2u);
    EXPECT_TRUE(report.iniFiles[0].bFound);
    ASSERT_EQ(report.iniFiles[0].findings.size(), 1u);
    EXPECT_EQ(report.iniFiles[0].findings[0].nearest, "ZSoftKey_Right");
    EXPECT_FALSE(report.iniFiles[1].bFound);
    // One for the absent file and one for the typo. The many keys that common.ini now lacks are
    // not counted, because the program has defaults for them.
    EXPECT_EQ(report.ProblemCount(), 2);
}

// Missing program pictures that the installed copies stand in for are shown, so they are no problem.
TEST_F(ThemeCheck, InstalledCopiesOfTheProgramsPicturesAreNoProblem)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("installed")));
    ASSERT_TRUE(QFile::rename(QStringLiteral("cfg/2.png"), QStringLiteral("installed/2.png")));
    Remove("cfg/x.png");
    // The folder is set outside the fixture and stays set after the call, so it is cleared right
    // after the check; otherwise later tests would find the copies too.
    SetInstalledPictureFolder(QDir::current().absoluteFilePath(QStringLiteral("installed")).toStdString());
    const ThemeReport report = Check();
    SetInstalledPictureFolder({});

    for (const ProgramPictureFinding& finding : report.programPictures) {
        if (finding.file == "cfg\\2.png") {
            EXPECT_EQ(finding.state, PictureState::Found);
            EXPECT_EQ(finding.installedCopy, QDir::current().absoluteFilePath(QStringLiteral("installed/2.png")).toStdString());
        } else if (finding.file == "cfg\\x.png") {
            EXPECT_EQ(finding.state, PictureState::Missing);
        } else {
            // Pictures present in the working folder are reported without a copy, since none had
            // to stand in.
            EXPECT_TRUE(finding.installedCopy.empty()) << finding.file;
        }
    }
    // Only the one without a copy is a problem, and none of the image folder.
    EXPECT_EQ(report.ProgramProblemCount(), 1);
    EXPECT_EQ(report.ImageProblemCount(), 0);
    EXPECT_EQ(report.ProblemCount(), 1);
}

} // namespace
