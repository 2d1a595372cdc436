/*
 * Runs the check command of orvanta-theme on sample and template folders and compares its exit
 * status, text report and JSON report with what a known edit should cause. A typical test has the
 * tool write a folder, spoils some of its files and then runs check on it, so the edits must be on
 * disk before that run. Status 0 means no problem, 1 means problems, or warnings under --strict,
 * and 2 means the command itself was refused. The tests share no files, since a QTemporaryDir
 * belongs to one test.
 */
#include "TestSupport.h"
#include "ThemeRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// orvanta-theme check as a designer runs it, on folders the tool itself writes.

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Returns the first entry whose value under key equals value. Without a match the result is an
// empty object, so a field read from it is an empty string, 0 or false, and a comparison with an
// expected text fails instead of crashing.
QJsonObject FindBy(const QJsonArray& array, const char* key, const QString& value)
{
    for (const QJsonValue& item : array)
        if (item.toObject().value(QLatin1String(key)).toString() == value)
            return item.toObject();
    return {};
}

TEST(CheckTool, TheSampleAndTheTemplatePass)
{
    QTemporaryDir dir;
    ASSERT_EQ(Theme({"sample", dir.filePath("sample")}).status, 0);
    ASSERT_EQ(Theme({"template", dir.filePath("template")}).status, 0);

    const ToolRun sample = Theme({"check", "-C", dir.filePath("sample")});
    EXPECT_EQ(sample.status, 0) << sample.out << sample.err;
    EXPECT_TRUE(Contains(sample.out, "No problems found.")) << sample.out;

    // The template is checked on its own, from the folder that holds it.
    const ToolRun starter = Theme({"check", "--icons", "template/icons", "--ini", "template/ini"}, dir.path());
    EXPECT_EQ(starter.status, 0) << starter.out << starter.err;
    EXPECT_FALSE(Contains(starter.out, "cfg\\")) << "a theme on its own has no program pictures";
}

// Under a Chinese locale the text report is Chinese throughout, file names and ids aside; the
// JSON report is the same machine format in every language.
TEST(CheckTool, TheTextReportSpeaksTheLocalesLanguage)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("work");
    ASSERT_EQ(Theme({"sample", root}).status, 0);
    {
        ScopedWorkDir keep;
        // Changes the directory of the whole process, so the relative paths in this block name
        // files in root. The tool is told its folder with -C.
        QDir::setCurrent(root);
        // Both copies go: a picture that remains in default_icons is reported as being only there,
        // not as missing.
        QFile::remove("icons/fm_std.png");
        QFile::remove("default_icons/fm_std.png");
        // Five bytes short of 17 MB: 17 * 1048576 - 5 = 17825787. The report has to say 17 MB, so
        // the size is not rounded down, which would give 16 MB against a limit of 16 MB.
        WriteFile("icons/games_std.png", std::string(17 * 1024 * 1024 - 5, 'x'));
    }
    QProcessEnvironment chinese = EnglishEnvironment();
    chinese.insert("LANG", "zh_CN.UTF-8");

    const ToolRun text = Theme({"check", "-C", root}, QString(), chinese);
    EXPECT_EQ(text.status, 1) << text.err;
    // Two edits, two problems: the missing fm_std and the oversized games_std. The line about the
    // main menu adds none.
    for (const char* part : {"games_std", "太大（17 MB，上限 16 MB）", "缺少", "fm_std", "屏幕：", "主菜单", "发现 2 个问题"})
        EXPECT_TRUE(Contains(text.out, part)) << part << " not in:\n" << text.out;
    for (const char* english : {"too large", "missing", "Pictures in", "Screens:", "problems found", "main menu", "lacks"})
        EXPECT_FALSE(Contains(text.out, english)) << english << " in:\n" << text.out;

    // Runs in the same Chinese environment, so an English reason shows that the JSON texts bypass
    // the translation.
    const ToolRun json = Theme({"check", "-C", root, "--json"}, QString(), chinese);
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    const QJsonObject large = FindBy(report["pictures"].toArray(), "id", "games_std");
    EXPECT_EQ(large["undecodableReason"].toString(), "too large (17 MB, the limit is 16 MB)") << json.out;
}

TEST(CheckTool, ReportsEachFaultInTextAndJson)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("work");
    ASSERT_EQ(Theme({"sample", root}).status, 0);
    {
        ScopedWorkDir keep;
        QDir::setCurrent(root);
        QFile::remove("icons/fm_std.png");
        QFile::remove("default_icons/fm_std.png");
        // One rename makes two findings: settings_std is left with its copy in default_icons
        // alone, and the misspelt file becomes an unused one, a letter away from a known id.
        QFile::rename("icons/settings_std.png", "icons/setings_std.png");
        // The program expects 49 x 49, so 60 x 60 is a readable picture of the wrong size. The
        // next file has the right name but no picture data, which gives undecodable instead.
        WritePicture("icons/ctact_std.png", 60, 60, Qt::red);
        WriteFile("icons/msg_std.png", "not a picture");
        WritePicture("icons/logo.png", 8, 8, Qt::blue);
        std::string common = ReadFile("ini/common.ini");
        // 16 is the length of "[ZSoftKey_Right]" with its brackets. If the sample lost that
        // section, find would give npos and replace would throw, ending the test rather than
        // passing unnoticed.
        common.replace(common.find("[ZSoftKey_Right]"), 16, "[ZSoftKey_Rigth]");
        WriteFile("ini/common.ini", common);
    }

    const ToolRun text = Theme({"check", "-C", root});
    EXPECT_EQ(text.status, 1) << text.err;
    const char* kLines[] = {"missing", "fm_std", "only in default_icons", "settings_std", "wrong size",
                            "60 x 60", "49 x 49", "undecodable", "icons\\msg_std.png", "logo.png",
                            "setings_std.png  did you mean settings_std?", "[ZSoftKey_Rigth]",
                            "did you mean [ZSoftKey_Right]?", "main menu       lacks"};
    for (const char* line : kLines)
        EXPECT_TRUE(Contains(text.out, line)) << line << " not in:\n" << text.out;

    const ToolRun json = Theme({"check", "-C", root, "--json"});
    EXPECT_EQ(json.status, 1);
    // A parse failure also gives an empty object; the error is asserted first so that broken JSON
    // is not taken for a report without entries.
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
    const QJsonArray pictures = report["pictures"].toArray();
    struct Expected {
        const char* id;
        const char* state;
    };
    const Expected kStates[] = {{"fm_std", "missing"}, {"settings_std", "only in default_icons"},
                                {"ctact_std", "wrong size"}, {"msg_std", "undecodable"}, {"games_std", "found"}};
    for (const Expected& expected : kStates)
        EXPECT_EQ(FindBy(pictures, "id", expected.id)["state"].toString().toStdString(), expected.state) << expected.id;
    EXPECT_EQ(FindBy(pictures, "id", "ctact_std")["size"].toArray(), (QJsonArray{60, 60}));
    EXPECT_EQ(FindBy(pictures, "id", "msg_std")["undecodableFile"].toString(), "icons\\msg_std.png");
    const QJsonArray unused = report["unusedFiles"].toArray();
    EXPECT_EQ(FindBy(unused, "name", "setings_std.png")["nearestId"].toString(), "settings_std");
    EXPECT_TRUE(FindBy(unused, "name", "logo.png")["problem"].toBool());
    const QJsonArray findings = FindBy(report["iniFiles"].toArray(), "name", "common.ini")["findings"].toArray();
    EXPECT_EQ(FindBy(findings, "section", "ZSoftKey_Rigth")["nearest"].toString(), "ZSoftKey_Right");
    // Damage is charged to the screens that need the pictures: the main menu is incomplete, while
    // the calculator, untouched by the edits, stays complete.
    EXPECT_FALSE(FindBy(report["screens"].toArray(), "screen", "SCREEN_MAINMENU")["complete"].toBool());
    EXPECT_TRUE(FindBy(report["screens"].toArray(), "screen", "SCREEN_CALCULATOR")["complete"].toBool());
    // An exact total, so a new edit in the block above has to be counted here as well.
    EXPECT_EQ(report["problems"].toInt(), 7);
}

// Notes and warnings are told but leave the status alone, unless --strict asks.
TEST(CheckTool, NotesWarningsAndNearestNamesInTextAndJson)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("work");
    ASSERT_EQ(Theme({"template", root}).status, 0);

    const ToolRun plain = Theme({"check", "-C", root});
    EXPECT_EQ(plain.status, 0) << plain.out;
    for (const char* line : {"Ini folder ini\\:", "\"FM 收音机\"", "[Font_GriditemStd] 14 px", "in a box of 49 px",
                             "No problems found.", "warnings"})
        EXPECT_TRUE(Contains(plain.out, line)) << line << " not in:\n" << plain.out;
    EXPECT_EQ(Theme({"check", "-C", root, "--strict"}).status, 1);

    {
        ScopedWorkDir keep;
        QDir::setCurrent(root);
        std::string common = ReadFile("ini/common.ini");
        // Starts at the section header, because Size= may also stand in an earlier section. Four
        // letters are replaced, so the equals sign and the value stay and just the key name is
        // wrong.
        const std::size_t size = common.find("Size=", common.find("[Font_GriditemStd]"));
        common.replace(size, 4, "Szie");
        WriteFile("ini/common.ini", common);
    }
    const ToolRun text = Theme({"check", "-C", root});
    EXPECT_EQ(text.status, 1) << text.out;
    // One typo is told twice, as an unknown key and as a Size that is not set, yet it counts as
    // one problem: the absent key falls back to the default of 14.
    for (const char* line : {"[Font_GriditemStd] Szie  unknown key, did you mean Size?",
                             "[Font_GriditemStd] Size  not set; the program uses 14",
                             "1 problem found (1 in the ini folder ini\\)."})
        EXPECT_TRUE(Contains(text.out, line)) << line << " not in:\n" << text.out;

    const ToolRun json = Theme({"check", "-C", root, "--json"});
    EXPECT_EQ(json.status, 1);
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(report["iniFolder"].toString(), "ini\\");
    const QJsonObject common = FindBy(report["iniFiles"].toArray(), "name", "common.ini");
    EXPECT_EQ(FindBy(common["findings"].toArray(), "key", "Szie")["nearest"].toString(), "Size");
    const QJsonObject missing = FindBy(common["missingKeys"].toArray(), "section", "Font_GriditemStd");
    EXPECT_EQ(missing["key"].toString(), "Size");
    EXPECT_EQ(missing["default"].toInt(), 14);
    const QJsonObject radio = FindBy(report["textOverflows"].toArray(), "text", QStringLiteral("FM 收音机"));
    EXPECT_EQ(radio["screen"].toString(), "SCREEN_MAINMENU");
    EXPECT_EQ(radio["fontSection"].toString(), "Font_GriditemStd");
    EXPECT_EQ(radio["boxWidth"].toInt(), 49);
    // Just a lower bound: what matters is that the text overflows its box, not by how many pixels.
    EXPECT_GT(radio["textWidth"].toInt(), 49);
    EXPECT_EQ(report["problemsByFolder"].toObject()["ini"].toInt(), 1);
    EXPECT_EQ(report["problemsByFolder"].toObject()["image"].toInt(), 0);
    EXPECT_GE(report["warnings"].toInt(), 1);
    EXPECT_GE(report["notes"].toInt(), 1);
}

TEST(CheckTool, BadUsageGetsStatus2)
{
    QTemporaryDir dir;
    // A missing value, an unknown option, two folders that do not exist and an empty folder name.
    // A refused command writes no report, so stdout stays empty and the message, with the tool's
    // name, goes to stderr.
    const QStringList kBad[] = {
        {"check", "--icons"}, {"check", "--frobnicate"}, {"check", "-C", dir.filePath("absent")},
        {"check", "--ini", dir.filePath("absent")}, {"check", "-C", ""},
    };
    for (const QStringList& args : kBad) {
        const ToolRun run = Theme(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(Contains(run.err, "orvanta-theme")) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.empty()) << args.join(' ').toStdString();
    }
    const ToolRun help = Theme({"check", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Contains(help.out, "usage: orvanta-theme check"));
}

} // namespace
