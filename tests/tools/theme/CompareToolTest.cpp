/*
 * Runs the snapshot and diff commands of orvanta-theme on copies of the sample theme and checks
 * exit status, JSON, text and the HTML report. The fixture gives a test the folders a and b with
 * equal content; the test edits b, and what diff then reports must come from that edit. Diff works
 * on a pair of folders or, with --against, on a folder and a snapshot taken earlier. Status 0
 * means no change beyond the limits, 1 means a change and 2 means arguments or input that cannot
 * be used.
 */
#include "TestSupport.h"
#include "ThemeKit.h"
#include "ThemeRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

// orvanta-theme snapshot and diff on sample folders, edited as a designer edits them.

namespace {

// Output that is not JSON gives an empty object, so some values are read with a default that fails
// the test, such as toBool(true) for a flag expected to be false.
QJsonObject Json(const ToolRun& run) { return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object(); }

std::set<std::string> FailedVariants(const QJsonObject& report)
{
    std::set<std::string> names;
    for (const QJsonValue& variant : report.value("variants").toArray())
        if (variant.toObject().value("failed").toBool())
            names.insert(variant.toObject().value("name").toString().toStdString());
    return names;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every pixel of a picture changed by `step` in red, or a few set to black.
void EditPicture(const QString& path, int step, int blackPixels = 0)
{
    QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    // In an indexed picture setPixel would take a palette index, not a colour.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Goes down where up would pass 255, so a step of 1 or 80 moves every pixel. With step
            // 80, red 100 becomes 180 and red 200 becomes 120; clamping would leave a red of 255
            // as it was.
            const int red = qRed(p) + step > 255 ? qRed(p) - step : qRed(p) + step;
            image.setPixel(x, y, qRgba(red, qGreen(p), qBlue(p), qAlpha(p)));
        }
    // A run of pixels from the centre to the right. It has to fit in half the width, as setPixel
    // does nothing for places outside the picture.
    for (int i = 0; i < blackPixels; ++i)
        image.setPixel(image.width() / 2 + i, image.height() / 2, qRgb(0, 0, 0));
    ASSERT_TRUE(image.save(path));
}

// Sets the colour of the focused main-menu and thumbnail captions.
void SetFocusedCaptionColour(const QString& commonIni, const std::string& colour)
{
    std::string text = ReadFile(commonIni.toStdString());
    const std::size_t section = text.find("[Font_GriditemH]");
    ASSERT_NE(section, std::string::npos);
    // The sample's own colour is part of the search text, so this works on a file that has not
    // been edited yet. The search begins at the section header, which keeps it from matching the
    // same line in an earlier section.
    const std::string key = "Color=0x0F5FA3";
    const std::size_t at = text.find(key, section);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, key.size(), "Color=" + colour);
    WriteFile(commonIni.toStdString(), text);
}

// Id, and file name without .png, of the picture the tests edit. The 11-calculator variant draws
// it.
constexpr const char* kPicture = "calculator_display_area_bg";

struct CompareTool : ::testing::Test {
    // Stands before a and b because their initialisers use it, and members are initialised in
    // order of declaration. Its destructor removes the folders after the test.
    QTemporaryDir dir;
    QString a = dir.filePath("a");
    QString b = dir.filePath("b");

    void SetUp() override
    {
        // An empty result means success here. b is copied from a rather than written again, so the
        // two start out equal.
        ASSERT_EQ(WriteSampleFolder(a), QString());
        ASSERT_TRUE(CopyFolder(a, b));
    }
    QString InB(const char* path) const { return b + QLatin1Char('/') + QLatin1String(path); }
    QString BPicture() const { return InB("icons/") + QLatin1String(kPicture) + QStringLiteral(".png"); }
};

TEST_F(CompareTool, AThemeAgainstItselfIsUnchanged)
{
    const ToolRun run = Theme({"diff", a, a, "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    const QJsonObject report = Json(run);
    EXPECT_FALSE(report.value("changed").toBool(true));
    const QJsonArray variants = report.value("variants").toArray();
    // With no variants the loop would check nothing and pass; the default of -1 likewise makes a
    // missing count fail.
    ASSERT_FALSE(variants.isEmpty());
    for (const QJsonValue& variant : variants)
        EXPECT_EQ(variant.toObject().value("changedPixels").toInt(-1), 0) << variant.toObject().value("name").toString().toStdString();
    EXPECT_TRUE(report.value("pictures").toArray().isEmpty());
    EXPECT_TRUE(report.value("ini").toArray().isEmpty());

    const ToolRun text = Theme({"diff", a, b});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(Contains(text.out, "No change beyond the limits.")) << text.out;
}

TEST_F(CompareTool, NamesTheVariantsPictureAndIniKeyThatChanged)
{
    EditPicture(BPicture(), 80);
    SetFocusedCaptionColour(InB("ini/common.ini"), "0xC00000");

    const ToolRun run = Theme({"diff", a, b, "--json"});
    EXPECT_EQ(run.status, 1) << run.err;
    const QJsonObject report = Json(run);
    const std::set<std::string> failed = FailedVariants(report);
    // The calculator draws the picture; the focused main-menu and thumbnail captions use the font.
    for (const char* drawn : {"11-calculator", "01-main-menu"})
        EXPECT_TRUE(failed.count(drawn)) << drawn;
    // The other direction: rfind(prefix, 0) == 0 tests how a name begins, and a failed variant
    // outside the calculator, main menu and thumbnails would mean that the edits show where they
    // should not.
    for (const std::string& name : failed)
        EXPECT_TRUE(name.rfind("11-", 0) == 0 || name.rfind("01-", 0) == 0 || Contains(name, "-thumbnails")) << name;

    const QJsonArray pictures = report.value("pictures").toArray();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].toObject().value("id").toString(), QLatin1String(kPicture));
    const QJsonArray ini = report.value("ini").toArray();
    ASSERT_EQ(ini.size(), 1);
    const QJsonObject value = ini[0].toObject();
    EXPECT_EQ(value.value("file").toString(), "common.ini");
    EXPECT_EQ(value.value("section").toString(), "Font_GriditemH");
    EXPECT_EQ(value.value("key").toString(), "Color");
    EXPECT_EQ(value.value("before").toString(), "0x0F5FA3");
    EXPECT_EQ(value.value("after").toString(), "0xC00000");
}

TEST_F(CompareTool, AMissingPictureIsAChangeInFoundState)
{
    // Both places are emptied, otherwise the copy in default_icons could still be found and the
    // after state would not be null.
    ASSERT_TRUE(QFile::remove(BPicture()));
    ASSERT_TRUE(QFile::remove(InB("default_icons/") + QLatin1String(kPicture) + QStringLiteral(".png")));
    const ToolRun run = Theme({"diff", a, b, "--json"});
    EXPECT_EQ(run.status, 1) << run.err;
    const QJsonArray pictures = Json(run).value("pictures").toArray();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures[0].toObject().value("before").isString());
    EXPECT_TRUE(pictures[0].toObject().value("after").isNull());
}

TEST_F(CompareTool, ThresholdsLetSmallChangesPass)
{
    // Red moves by a single step: too little to count at a threshold of 0.01, but the file
    // differs, so the picture is still listed while the status is 0.
    EditPicture(BPicture(), 1);
    EXPECT_EQ(Theme({"diff", a, b}).status, 1) << "a one-step change is a change at threshold 0";
    const ToolRun loose = Theme({"diff", a, b, "--threshold", "0.01"});
    EXPECT_EQ(loose.status, 0) << loose.out << loose.err;
    EXPECT_TRUE(Contains(loose.out, kPicture)) << "the picture's file still differs:\n" << loose.out;

    // Step 0 keeps the colours, and three pixels at the centre turn black, a change large enough
    // to count at 0.01.
    EditPicture(BPicture(), 0, 3);
    const ToolRun few = Theme({"diff", a, b, "--threshold", "0.01", "--json"});
    EXPECT_EQ(few.status, 1);
    // The largest count of changed pixels in one variant, read from the report, is the exact
    // border: a limit equal to it passes and one less fails. If the count were 3, a limit of 3
    // gives status 0 and a limit of 2 gives 1.
    long most = 0;
    for (const QJsonValue& variant : Json(few).value("variants").toArray())
        most = std::max<long>(most, variant.toObject().value("changedPixels").toInt());
    ASSERT_GT(most, 0);
    EXPECT_EQ(Theme({"diff", a, b, "--threshold", "0.01", "--max-diff-pixels", QString::number(most)}).status, 0);
    EXPECT_EQ(Theme({"diff", a, b, "--threshold", "0.01", "--max-diff-pixels", QString::number(most - 1)}).status, 1);
}

TEST_F(CompareTool, ASnapshotGuardsTheTheme)
{
    const QString snap = dir.filePath("snap");
    const ToolRun taken = Theme({"snapshot", "-C", a, "--out", snap});
    ASSERT_EQ(taken.status, 0) << taken.err;

    QFile manifestFile(snap + "/manifest.json");
    ASSERT_TRUE(manifestFile.open(QIODevice::ReadOnly));
    const QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    // Windows cannot replace a file that is still open, and the snapshot is taken again below.
    manifestFile.close();
    EXPECT_EQ(manifest.value("version").toString(), QLatin1String(ORVANTA_VERSION));
    const QJsonArray variants = manifest.value("variants").toArray();
    ASSERT_FALSE(variants.isEmpty());
    for (const QJsonValue& variant : variants) {
        // A file that cannot be loaded gives a null image of size 0 x 0, so the size check also
        // proves that the listed picture exists and can be read.
        const QImage picture(snap + QLatin1Char('/') + variant.toObject().value("file").toString());
        EXPECT_EQ(picture.size(), QSize(240, 320)) << variant.toObject().value("file").toString().toStdString();
    }
    EXPECT_TRUE(QFile::exists(snap + "/00-idle.png"));
    EXPECT_TRUE(QFile::exists(snap + "/01-main-menu.png"));
    EXPECT_TRUE(QFile::exists(snap + "/08-file-manager-thumbnails.png"));
    const QJsonObject files = manifest.value("files").toObject();
    // Manifest keys have a backslash between folder and file, whatever the platform.
    EXPECT_EQ(files.value("ini\\common.ini").toString().size(), 64) << "the ini files used are hashed";
    EXPECT_TRUE(files.contains(QStringLiteral("icons\\") + kPicture + ".png"));

    EXPECT_EQ(Theme({"diff", a, "--against", snap}).status, 0);
    EXPECT_EQ(Theme({"diff", b, "--against", snap}).status, 0) << "an identical copy matches";
    SetFocusedCaptionColour(InB("ini/common.ini"), "0xC00000");
    const ToolRun edited = Theme({"diff", b, "--against", snap, "--json"});
    EXPECT_EQ(edited.status, 1) << edited.err;
    EXPECT_EQ(Json(edited).value("ini").toArray().size(), 1) << "the manifest keeps the ini values";

    // Accepting the change: a new snapshot over the old one.
    ASSERT_EQ(Theme({"snapshot", "-C", b, "--out", snap}).status, 0);
    EXPECT_EQ(Theme({"diff", b, "--against", snap}).status, 0);
}

TEST_F(CompareTool, AnUnreadableSnapshotOrFolderIsBadInput)
{
    const QString snap = dir.filePath("snap");
    ASSERT_EQ(Theme({"snapshot", "-C", a, "--out", snap}).status, 0);
    const QString copy = dir.filePath("broken");

    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* message;
    };
    const Case kCases[] = {
        {"no folder", [&] { QDir(copy).removeRecursively(); }, "no snapshot folder"},
        {"no manifest", [&] { QFile::remove(copy + "/manifest.json"); }, "no manifest.json"},
        {"garbled manifest", [&] { WriteFile((copy + "/manifest.json").toStdString(), "{\"variants\": [tru"); },
         "is not a snapshot manifest"},
        {"a variant's file path", [&] {
             // The name would lead out of the snapshot folder, into the fixture's folder a. It is
             // refused for its form, with a message of its own.
             WriteFile((copy + "/manifest.json").toStdString(), "{\"variants\": [{\"name\": \"../a/cfg/e2\"}]}");
         }, "without a plain name"},
        {"truncated picture", [&] { WriteFile((copy + "/01-main-menu.png").toStdString(), "\x89PNG\r\n"); },
         "cannot read"},
        {"missing picture", [&] { QFile::remove(copy + "/00-idle.png"); }, "cannot read"},
    };
    for (const Case& c : kCases) {
        // A fresh copy for each case, so damage does not carry over. The old folder has to go
        // first because QFile::copy does not overwrite a file that exists.
        QDir(copy).removeRecursively();
        QDir().mkpath(copy);
        for (const QString& name : QDir(snap).entryList(QDir::Files))
            QFile::copy(snap + QLatin1Char('/') + name, copy + QLatin1Char('/') + name);
        c.spoil();
        const ToolRun run = Theme({"diff", a, "--against", copy});
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.what << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.what;
    }
    const ToolRun noTheme = Theme({"diff", a, dir.filePath("nothing")});
    EXPECT_EQ(noTheme.status, 2);
    EXPECT_TRUE(Contains(noTheme.err, "no folder")) << noTheme.err;
}

TEST_F(CompareTool, BadArgumentsAreRefused)
{
    // Wrong numbers of folders, thresholds out of range or not a number, a negative pixel count,
    // options without a value, an unknown option and a snapshot without --out. The fixture's
    // folders exist, so the arguments alone cause status 2.
    const QStringList kBad[] = {
        {"diff", a},
        {"diff", a, b, a},
        {"diff", a, b, "--threshold", "1.5"},
        {"diff", a, b, "--threshold", "low"},
        {"diff", a, b, "--max-diff-pixels", "-3"},
        {"diff", a, "--against"},
        {"diff", a, b, "--colour"},
        {"snapshot", "-C", a},
        {"snapshot", "--out"},
    };
    for (const QStringList& args : kBad) {
        const ToolRun run = Theme(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(Contains(run.err, "usage: orvanta-theme")) << args.join(' ').toStdString() << run.err;
    }
}

TEST_F(CompareTool, TheReportHoldsThePicturesAndEscapesThemeText)
{
    EditPicture(BPicture(), 80);
    // The value lands in the HTML report as a changed ini key. Its angle brackets must arrive as
    // entities, or a browser would read them as a tag.
    SetFocusedCaptionColour(InB("ini/common.ini"), "<b>red</b>");
    const QString report = dir.filePath("report");
    ASSERT_EQ(Theme({"diff", a, b, "--out", report}).status, 1);
    for (const char* suffix : {"-before.png", "-after.png", "-difference.png"})
        EXPECT_EQ(QImage(report + "/11-calculator" + suffix).size(), QSize(240, 320)) << suffix;
    EXPECT_FALSE(QFile::exists(report + "/00-idle-before.png")) << "unchanged variants need no pictures";
    const std::string html = ReadFile((report + "/index.html").toStdString());
    EXPECT_TRUE(Contains(html, "&lt;b&gt;red&lt;/b&gt;"));
    EXPECT_FALSE(Contains(html, "<b>red"));
    EXPECT_FALSE(Contains(html, "http")) << "the report works without a network";
    EXPECT_LT(html.find("11-calculator"), html.find("00-idle")) << "changed variants come first";
}

// The report as a browser shows it: every picture loads and the page logs no errors.
TEST_F(CompareTool, TheReportOpensInABrowser)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup-debian.sh installs it)";
    EditPicture(BPicture(), 80);
    const QString report = dir.filePath("report");
    ASSERT_EQ(Theme({"diff", a, b, "--out", report}).status, 1);

    QProcess browser;
    // --dump-dom prints the page to stdout and the logging option sends console messages to
    // stderr, so the two can be tested apart. The virtual time budget lets loading and scripts
    // finish before the dump. The profile lies in the temporary folder.
    browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--enable-logging=stderr", "--v=0",
                             "--user-data-dir=" + dir.filePath("profile"), "--virtual-time-budget=5000", "--dump-dom",
                             QUrl::fromLocalFile(report + "/index.html").toString()});
    ASSERT_TRUE(browser.waitForFinished(120000));
    const std::string dom = browser.readAllStandardOutput().toStdString();
    const std::string log = browser.readAllStandardError().toStdString();
    EXPECT_TRUE(Contains(dom, "data-broken-images=\"0\"")) << dom.substr(0, 400);
    EXPECT_FALSE(Contains(log, "CONSOLE")) << log;
}

} // namespace
