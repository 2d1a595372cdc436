/*
 * Checks when a picture or an ini value is read from disk again and when it is answered from
 * memory. The tests write small files into a scratch working folder, load them through Image and
 * the private profile calls, and judge the caches from outside: by the colour that comes back, by
 * MeasureCaches, and by the opens and stats counted around an action. Caching switch, budget,
 * caches and counters are reached through free functions and outlast a test, which is why the
 * fixture resets them.
 */
#include "FileCalls.h"
#include "FileIdentity.h"
#include "FileCaching.h"
#include "FileVersions.h"
#include "Image.h"
#include "Paths.h"
#include "Profile.h"
#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// One pixel is enough because the test pictures are a single colour. An image without pixels gives
// 0, which is fully transparent and equals none of the colours used.
QRgb ColourOf(const Image& image) { return image.Pixels() ? image.Pixels()->pixel(0, 0) : 0; }

// Each test starts with empty caches, caching on, and leaves them so.
struct FileCache : ::testing::Test {
    // Members are built before SetUp and destroyed after TearDown, so the scratch folder is there
    // for the whole test.
    ScopedWorkDir dir;
    // Read before a test can change it, so that TearDown can put it back.
    std::size_t budget = PictureCacheBudget();

    void SetUp() override
    {
        SetFileCaching(true);
        ForgetAllCachedFiles();
    }
    // Runs after a failed assertion too, so a test that stops halfway does not leave a tiny budget
    // or disabled caching to the next one.
    void TearDown() override
    {
        SetPictureCacheBudget(budget);
        SetUsedFileNoting(false);
        SetFileCaching(true);
        ForgetAllCachedFiles();
    }

    // The file calls one action makes.
    static FileCallCount CallsOf(const std::function<void()>& action)
    {
        // Starting from zero keeps the setup's own file calls out of the count. Calls must not be
        // nested, as the inner one would reset the outer one's count.
        ResetFileCallCount();
        action();
        return CountedFileCalls();
    }
};

// Every way a picture file can change between two loads: the next load shows it.
TEST_F(FileCache, AChangedPictureIsDecodedAgain)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> change;
    };
    // BMP pixels are stored uncompressed, so a 4 x 3 picture takes as many bytes in green as in
    // red, and the size gives nothing away in the first case.
    const Case cases[] = {
        {"in place, same size, same second",
         [](const std::string& path) { RewritePictureInPlace(path, 4, 3, Qt::green); }},
        {"replaced by rename", [](const std::string& path) { ReplacePictureByRename(path, 4, 3, Qt::green); }},
        {"grown", [](const std::string& path) { WritePicture(path, 6, 3, Qt::green, "BMP"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // From the second case on, this write is itself a change: it replaces the green picture
        // left by the case before, and the first load must show red again.
        WritePicture("icons/a.png", 4, 3, Qt::red, "BMP");
        Image first;
        // The file is written with a forward slash and loaded with a backslash; both have to lead
        // to the same file.
        ASSERT_TRUE(first.Load("icons\\a.png"));
        ASSERT_EQ(ColourOf(first), QColor(Qt::red).rgba());
        test.change("icons/a.png");
        Image second;
        ASSERT_TRUE(second.Load("icons\\a.png"));
        EXPECT_EQ(ColourOf(second), QColor(Qt::green).rgba());
        // The picture loaded before keeps its own pixels.
        EXPECT_EQ(ColourOf(first), QColor(Qt::red).rgba());
    }
}

TEST_F(FileCache, AnUnchangedPictureIsSharedAndCostsOneStat)
{
    WritePicture("icons/a.png", 4, 3, Qt::red);
    Image first;
    // An ASSERT inside a lambda leaves just the lambda, so the test itself goes on to the checks
    // below.
    const FileCallCount miss = CallsOf([&] { ASSERT_TRUE(first.Load("icons\\a.png")); });
    EXPECT_EQ(miss.opens, 1u);
    Image second;
    const FileCallCount hit = CallsOf([&] { ASSERT_TRUE(second.Load("icons\\a.png")); });
    EXPECT_EQ(hit.opens, 0u);
    // The one stat is what finds out that the file is unchanged.
    EXPECT_EQ(hit.stats, 1u);
    EXPECT_EQ(first.Pixels(), second.Pixels());
    // A hit still reports the name as the caller gave it, backslash included, and not the path on
    // disk.
    EXPECT_EQ(second.Source(), "icons\\a.png");
}

TEST_F(FileCache, WithinOneRoundAFileIsCheckedOnceAndAnEditShowsInTheNext)
{
    WritePicture("icons/a.png", 4, 3, Qt::red);
    WriteFile("ini/common.ini", "[Font]\nSize=22\n");
    {
        // While a round lives, what was found out about a file is used again without asking the
        // disk. The enclosing braces end it before the next one starts.
        const IdentityRound round;
        const auto useBoth = [] {
            Image picture;
            ASSERT_TRUE(picture.Load("icons\\a.png"));
            EXPECT_EQ(GetPrivateProfileIntA("Font", "Size", 0, "ini\\common.ini"), 22);
        };
        // The first use in the round has to look at the files; the two after it must not.
        EXPECT_GT(CallsOf(useBoth).stats, 0u);
        EXPECT_EQ(CallsOf([&] {
            useBoth();
            useBoth();
        }).stats, 0u);
        WriteFile("ini/common.ini", "[Font]\nSize=30\n");
        // The edit is already on disk, but this round has checked the file, so the old value
        // stands until it ends.
        EXPECT_EQ(GetPrivateProfileIntA("Font", "Size", 0, "ini\\common.ini"), 22);
    }
    // A new round checks afresh and finds the edit.
    const IdentityRound next;
    EXPECT_EQ(GetPrivateProfileIntA("Font", "Size", 0, "ini\\common.ini"), 30);
}

TEST_F(FileCache, AFileThatFailedStaysFailedUntilItChanges)
{
    WriteFile("icons/broken.png", "not a picture at all");
    Image image;
    EXPECT_FALSE(image.Load("icons\\broken.png"));
    // The failure itself is kept: one stat shows the same file, and it is not opened or decoded
    // again.
    const FileCallCount again = CallsOf([&] { EXPECT_FALSE(image.Load("icons\\broken.png")); });
    EXPECT_EQ(again.stats, 1u);
    EXPECT_EQ(again.opens, 0u);
    // A file that could not be decoded counts as an entry among the pictures.
    EXPECT_EQ(MeasureCaches().pictures, 1u);

    WritePicture("icons/broken.png", 2, 2, Qt::blue);
    EXPECT_TRUE(image.Load("icons\\broken.png"));
    EXPECT_EQ(image.GetWidth(), 2u);
}

TEST_F(FileCache, AMissingFileIsNotRememberedAndLoadsOnceItAppears)
{
    Image image;
    EXPECT_FALSE(image.Load("icons\\late.png"));
    // No file means no picture entry, unlike a file that fails to decode. Absent names are counted
    // apart, in absentPictures.
    EXPECT_EQ(MeasureCaches().pictures, 0u);
    WritePicture("icons/late.png", 3, 3, Qt::blue);
    EXPECT_TRUE(image.Load("icons\\late.png"));
}

// A name looked up and not found costs two stats the next time, until its folder changes.
TEST_F(FileCache, AnAbsentNameIsRememberedUntilItsFolderChanges)
{
    struct Case {
        const char* name;
        const char* lookedUp;
        const char* appears;  // the file written after the misses
        bool remembered;      // only a folder that is there can vouch for an absence
    };
    const Case cases[] = {
        {"the name itself", "icons\\late.png", "icons/late.png", true},
        {"a letter-case variant", "icons\\late.png", "icons/LATE.png", true},
        {"in a folder made later", "later\\late.png", "later/late.png", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The first two cases look up the same name, so what one remembers must not reach the
        // next.
        ForgetAllCachedFiles();
        // Makes sure that the icons folder exists, while the folder named later does not until the
        // picture is written.
        WriteFile("icons/other.png", "");
        Image image;
        EXPECT_FALSE(image.Load(test.lookedUp));
        const FileCallCount again = CallsOf([&] { EXPECT_FALSE(image.Load(test.lookedUp)); });
        EXPECT_EQ(MeasureCaches().absentPictures, test.remembered ? 1u : 0u);
        EXPECT_EQ(again.opens, 0u);
        if (test.remembered) {
            EXPECT_EQ(again.stats, 2u);
        }
        WritePicture(test.appears, 3, 3, Qt::blue);
        EXPECT_TRUE(image.Load(test.lookedUp));
        // Left in place, late.png would make the first lookup of the next case succeed.
        std::remove(test.appears);
    }
}

// The same relative name in another working folder is another file.
TEST_F(FileCache, ARelativeNameFromAnotherWorkingFolderIsReadThere)
{
    WritePicture("icons/a.png", 4, 3, Qt::red, "BMP");
    Image image;
    ASSERT_TRUE(image.Load("icons\\a.png"));
    ASSERT_EQ(ColourOf(image), QColor(Qt::red).rgba());
    {
        // Changes the working folder for this block; leaving it brings the first one back, as the
        // last load shows by finding red again. A cache keyed by the relative name alone would mix
        // up the two pictures.
        ScopedWorkDir other;
        WritePicture("icons/a.png", 4, 3, Qt::blue, "BMP");
        ASSERT_TRUE(image.Load("icons\\a.png"));
        EXPECT_EQ(ColourOf(image), QColor(Qt::blue).rgba());
    }
    ASSERT_TRUE(image.Load("icons\\a.png"));
    EXPECT_EQ(ColourOf(image), QColor(Qt::red).rgba());
}

TEST_F(FileCache, TheLeastRecentlyUsedPictureGoesFirstOnceTheBudgetIsPassed)
{
    // 10 x 10 pixels of four bytes, beside their paths: room for two.
    for (const char* name : {"a", "b", "c"})
        WritePicture(std::string("icons/") + name + ".png", 10, 10, Qt::red);
    // The 40 is for the rest of the path, such as "/icons/a.png", which makes 880 bytes plus two
    // folder names. Three pictures need 1200 bytes for pixels alone plus three folder names, so
    // they cannot fit, however long the folder's path is.
    SetPictureCacheBudget(2 * (400 + dir.Path().size() + 40));
    Image image;
    ASSERT_TRUE(image.Load("icons\\a.png"));
    ASSERT_TRUE(image.Load("icons\\b.png"));
    ASSERT_TRUE(image.Load("icons\\a.png"));  // a is now the most recent
    ASSERT_TRUE(image.Load("icons\\c.png"));  // b goes
    EXPECT_EQ(MeasureCaches().pictures, 2u);
    EXPECT_LE(MeasureCaches().pictureBytes, PictureCacheBudget());

    // The evicted b is asked for last: loading it pushes out another picture, and a check of a or
    // c after that could find the file opened again.
    EXPECT_EQ(CallsOf([&] { image.Load("icons\\a.png"); }).opens, 0u);
    EXPECT_EQ(CallsOf([&] { image.Load("icons\\c.png"); }).opens, 0u);
    EXPECT_EQ(CallsOf([&] { image.Load("icons\\b.png"); }).opens, 1u);
}

TEST_F(FileCache, APictureLargerThanTheBudgetLoadsButIsNotKept)
{
    WritePicture("icons/big.png", 40, 40, Qt::red);
    // The picture needs 40 x 40 x 4 = 6400 bytes, far beyond this.
    SetPictureCacheBudget(1000);
    Image image;
    EXPECT_TRUE(image.Load("icons\\big.png"));
    EXPECT_EQ(image.GetWidth(), 40u);
    EXPECT_EQ(MeasureCaches().pictures, 0u);
}

TEST_F(FileCache, APictureLargerThanTheBudgetLeavesTheKeptOnesInPlace)
{
    WritePicture("icons/a.png", 4, 4, Qt::red);
    WritePicture("icons/b.png", 4, 4, Qt::green);
    WritePicture("icons/big.png", 40, 40, Qt::blue);
    // The small pictures have 64 bytes of pixels each and fit together with their paths; the big
    // one has 6400.
    SetPictureCacheBudget(1000 + 2 * dir.Path().size());
    Image image;
    ASSERT_TRUE(image.Load("icons\\a.png"));
    ASSERT_TRUE(image.Load("icons\\b.png"));
    // Making room for a picture that can never fit would empty the cache for nothing, so the two
    // small ones must stay.
    ASSERT_TRUE(image.Load("icons\\big.png"));
    EXPECT_EQ(ColourOf(image), QColor(Qt::blue).rgba());
    EXPECT_EQ(MeasureCaches().pictures, 2u);
    EXPECT_EQ(CallsOf([&] { image.Load("icons\\a.png"); }).opens, 0u);
    EXPECT_EQ(CallsOf([&] { image.Load("icons\\b.png"); }).opens, 0u);
    EXPECT_EQ(CallsOf([&] { image.Load("icons\\big.png"); }).opens, 1u);
}

TEST_F(FileCache, ForgettingAFolderDropsEverythingUnderIt)
{
    WritePicture("icons/a.png", 2, 2, Qt::red);
    // The name begins with the same letters as the folder to be forgotten, so a match on "icons"
    // without regard to the folder's end would drop this picture as well.
    WritePicture("icons2/a.png", 2, 2, Qt::red);
    WriteFile("icons/theme.ini", "[S]\nK=1\n");
    Image image;
    ASSERT_TRUE(image.Load("icons\\a.png"));
    ASSERT_TRUE(image.Load("icons2\\a.png"));
    ASSERT_EQ(GetPrivateProfileIntA("S", "K", 0, "icons\\theme.ini"), 1);
    // Given as a full path with a closing slash, although the files were loaded by relative names.
    ForgetCachedFiles(dir.Path() + "/icons/");
    EXPECT_EQ(MeasureCaches().pictures, 1u);
    // Ini files under the folder go together with its pictures.
    EXPECT_EQ(MeasureCaches().profiles, 0u);
    EXPECT_EQ(CallsOf([&] { image.Load("icons2\\a.png"); }).opens, 0u);
    EXPECT_EQ(CallsOf([&] { image.Load("icons\\a.png"); }).opens, 1u);
}

TEST_F(FileCache, SwitchedOffEveryLoadReadsTheFile)
{
    WritePicture("icons/a.png", 2, 2, Qt::red);
    Image image;
    ASSERT_TRUE(image.Load("icons\\a.png"));
    // Switching off also drops what was already kept, as the count of 0 shows before another load
    // is made.
    SetFileCaching(false);
    EXPECT_FALSE(FileCachingOn());
    EXPECT_EQ(MeasureCaches().pictures, 0u);
    // Two turns, because the first would open the file anyway after the caches were emptied; the
    // second shows that nothing was kept in between.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(CallsOf([&] { ASSERT_TRUE(image.Load("icons\\a.png")); }).opens, 1u);
    EXPECT_EQ(MeasureCaches().pictures, 0u);
}

TEST_F(FileCache, AChangedIniValueIsReadAgain)
{
    WriteFile("ini/common.ini", "[Font_SoftkeyStd]\nSize=22\nColor=0x112233\n");
    ASSERT_EQ(GetPrivateProfileIntA("Font_SoftkeyStd", "Size", 0, "ini\\common.ini"), 22);
    EXPECT_EQ(CallsOf([] { GetPrivateProfileIntA("Font_SoftkeyStd", "Size", 0, "ini\\common.ini"); }).opens, 0u);

    // Taken before the write, since KeepModificationSecond needs the identity of the old file.
    // Putting 33 for 22 keeps the length, so the size cannot reveal the edit.
    const FileIdentity before = IdentityOf("ini/common.ini");
    WriteFile("ini/common.ini", "[Font_SoftkeyStd]\nSize=33\nColor=0x112233\n");
    KeepModificationSecond("ini/common.ini", before);
    EXPECT_EQ(GetPrivateProfileIntA("Font_SoftkeyStd", "Size", 0, "ini\\common.ini"), 33);

    // A write of the program's own is seen at the next read as well.
    WritePrivateProfileStringA("Font_SoftkeyStd", "Size", "44", "ini\\common.ini");
    EXPECT_EQ(GetPrivateProfileStringA("Font_SoftkeyStd", "Size", "", "ini\\common.ini"), "44");

    std::remove("ini/common.ini");
    // With the file gone the caller's default comes back, not the 44 read a moment ago.
    EXPECT_EQ(GetPrivateProfileIntA("Font_SoftkeyStd", "Size", 7, "ini\\common.ini"), 7);
}

TEST_F(FileCache, TheLetterCaseFallbackSeesANewVariant)
{
    WritePicture("icons/Settings_STD.PNG", 2, 2, Qt::red);
    Image image;
    ASSERT_TRUE(image.Load("icons\\settings_std.png"));
    EXPECT_EQ(ColourOf(image), QColor(Qt::red).rgba());
    // A name found by its letter-case variant is answered from memory like an exact one.
    EXPECT_EQ(CallsOf([&] { image.Load("icons\\settings_std.png"); }).opens, 0u);

    // Replaced by a variant that sorts first: the folder changed, so it is listed again.
    std::remove("icons/Settings_STD.PNG");
    WritePicture("icons/SETTINGS_std.png", 2, 2, Qt::blue);
    ASSERT_TRUE(image.Load("icons\\settings_std.png"));
    EXPECT_EQ(ColourOf(image), QColor(Qt::blue).rgba());
    // The spelling must follow the folder too: it gives the new file's letter case, with a forward
    // slash, and not the name found earlier.
    EXPECT_EQ(SpellingOnDisk("icons\\settings_std.png"), "icons/SETTINGS_std.png");
}

TEST_F(FileCache, UsedFilesAreNotedWhileAsked)
{
    WritePicture("icons/a.png", 2, 2, Qt::red);
    WriteFile("ini/common.ini", "[S]\nK=1\n");
    Image image;
    // Noting must not depend on caching: the same two files are listed either way.
    for (bool caching : {true, false}) {
        SCOPED_TRACE(caching ? "cached" : "uncached");
        SetFileCaching(caching);
        SetUsedFileNoting(true);
        image.Load("icons\\a.png");
        image.Load("icons\\missing.png");
        GetPrivateProfileIntA("S", "K", 0, "ini\\common.ini");
        // Full paths are expected although the names given are relative, and the missing picture
        // is left out. The order is both that of use and the alphabetical one.
        const std::vector<std::string> expected{dir.Path() + "/icons/a.png", dir.Path() + "/ini/common.ini"};
        EXPECT_EQ(TakeUsedFiles(), expected);
        // Taking the list empties it, so a second call finds nothing.
        EXPECT_TRUE(TakeUsedFiles().empty());
        SetUsedFileNoting(false);
        // With noting switched off, a load leaves no trace in the list.
        image.Load("icons\\a.png");
        EXPECT_TRUE(TakeUsedFiles().empty());
    }
}

} // namespace
