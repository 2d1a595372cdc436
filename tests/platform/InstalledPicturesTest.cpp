/*
 * Checks how a program picture falls back to an installed copy when the working folder lacks it.
 * The two copies of a picture differ in width, 30 for the installed one and 10 for the local one,
 * which tells the tests which was loaded. The installed folder is a setting that outlives a test,
 * so the fixture sets it before each test and clears it afterwards.
 */
#include "FileCaching.h"
#include "Image.h"
#include "InstalledPictures.h"
#include "TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// A working folder beside a folder of installed copies.
struct InstalledPictures : ::testing::Test {
    ScopedWorkDir dir;
    // Members are initialised in the order they are declared, so the current folder is read only
    // after dir has been constructed.
    std::string installed = QDir::current().absoluteFilePath(QStringLiteral("installed/cfg")).toStdString();

    void SetUp() override
    {
        // The tests reuse the same relative names for different files, so nothing cached earlier
        // may answer for them.
        ForgetAllCachedFiles();
        WritePicture("installed/cfg/2.png", 30, 20, Qt::gray);
        WritePicture("installed/cfg/e2.jpg", 24, 32, Qt::blue, "JPG");
        SetInstalledPictureFolder(installed);
    }
    void TearDown() override { SetInstalledPictureFolder({}); }
};

TEST_F(InstalledPictures, AMissingProgramPictureIsTheInstalledCopy)
{
    // Separators and letter case may vary; each spelling must lead to the same installed file.
    for (const char* path : {"cfg\\2.png", "cfg/2.png", "CFG\\2.png"}) {
        Image image;
        EXPECT_TRUE(LoadProgramPicture(image, path)) << path;
        EXPECT_EQ(image.GetWidth(), 30u) << path;
        EXPECT_EQ(InstalledCopyFor(path), installed + "/2.png") << path;
    }
}

TEST_F(InstalledPictures, TheWorkingFoldersOwnComesFirst)
{
    WritePicture("cfg/2.png", 10, 10, Qt::red);
    Image image;
    EXPECT_TRUE(LoadProgramPicture(image, "cfg\\2.png"));
    EXPECT_EQ(image.GetWidth(), 10u);
    EXPECT_EQ(InstalledCopyFor("cfg\\2.png"), "");
}

TEST_F(InstalledPictures, ABrokenFileOfTheWorkingFolderIsNotHidden)
{
    // The local file's existence decides, not whether it decodes: a broken one fails instead of
    // being replaced by the installed copy.
    WriteFile("cfg/2.png", "not a picture");
    Image image;
    EXPECT_FALSE(LoadProgramPicture(image, "cfg\\2.png"));
    EXPECT_TRUE(image.IsEmpty());
}

TEST_F(InstalledPictures, OnlyTheProgramsOwnFolderFallsBack)
{
    // Most of these end in the name of an installed picture, so matching by file name alone, or by
    // a folder name that merely begins with cfg, would wrongly succeed.
    for (const char* path : {"2.png", "wall\\2.png", "cfg\\sub\\2.png", "cfgx\\2.png", "cfg\\missing.png"}) {
        Image image;
        EXPECT_FALSE(LoadProgramPicture(image, path)) << path;
        EXPECT_EQ(InstalledCopyFor(path), "") << path;
    }
    SetInstalledPictureFolder({});
    Image image;
    EXPECT_FALSE(LoadProgramPicture(image, "cfg\\2.png"));
}

TEST_F(InstalledPictures, AreFoundFromTheProgramsFolder)
{
    for (const char* layout : {"build/sample/cfg", "prefix/share/orvanta/cfg"}) {
        WritePicture(std::string(layout) + "/2.png", 4, 4, Qt::gray);
        // Takes the first part of the layout, build or prefix, and the program is then said to sit
        // in its bin folder, which is never created.
        const QString root = QString::fromLatin1(layout).section(QLatin1Char('/'), 0, 0);
        FindInstalledPictures(QDir::current().absoluteFilePath(root + QStringLiteral("/bin")).toStdString());
        EXPECT_EQ(InstalledPictureFolder(), QDir::current().absoluteFilePath(QString::fromLatin1(layout)).toStdString());
    }
    // A search that finds nothing must also clear the folder found by the loop before it.
    FindInstalledPictures(QDir::current().absoluteFilePath(QStringLiteral("nowhere/bin")).toStdString());
    EXPECT_EQ(InstalledPictureFolder(), "");
}

} // namespace
