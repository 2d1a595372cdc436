/*
 * Turns the command lines of `snapshot` and `diff` into checked arguments and carries them out.
 * The syntax functions say what may be typed, the ArgumentsOf functions read the typed values and
 * refuse those that do not fit, and the Run functions capture the themes, pass them to the
 * snapshot, page or report writers and return the exit status. Failure travels as text: a
 * non-empty `error` ends the work, and its words are what the user sees.
 */
#include "CompareCommands.h"

#include "DiffReport.h"
#include "HtmlReport.h"
#include "ProgramTexts.h"
#include "Snapshot.h"
#include "ThemeCapture.h"
#include "ThemeDiff.h"
#include "ThemeExit.h"

#include <QFileInfo>
#include <QString>

#include <charconv>
#include <cmath>

namespace {

using ProgramTexts::translate;

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the English literal in
// the table, so these help texts still need translating when they are shown.
constexpr CommandOption kSnapshotOptions[] = {
    {"-C", "DIR",
     QT_TRANSLATE_NOOP("orvanta-theme",
                       "the working folder whose cfg\\cfg.ini names the theme (default: the current folder)")},
    {"--out", "SNAPDIR",
     QT_TRANSLATE_NOOP("orvanta-theme",
                       "the folder to write: one PNG a contact-sheet variant, named by the screen's number\n"
                       "and name and the state (01-main-menu.png, 01-main-menu-menu.png,\n"
                       "08-file-manager-thumbnails.png, ...), and manifest.json")},
};

// An option with nullptr for its value name, such as --json, is a plain switch and is read with
// Has() alone.
constexpr CommandOption kDiffOptions[] = {
    {"--against", "SNAPDIR",
     QT_TRANSLATE_NOOP("orvanta-theme", "compare A with this snapshot instead of with B (the snapshot is the before)")},
    {"--threshold", "T",
     QT_TRANSLATE_NOOP("orvanta-theme",
                       "0..1: how far a pixel's colour may move and still count as the same, as a fraction\n"
                       "of the largest YIQ distance (pixelmatch's measure); default 0, any change")},
    {"--max-diff-pixels", "N",
     QT_TRANSLATE_NOOP("orvanta-theme", "changed pixels a variant may have and still pass; default 0")},
    {"--out", "DIR",
     QT_TRANSLATE_NOOP("orvanta-theme", "write the before, after and difference pictures and DIR/index.html")},
    {"--json", nullptr, QT_TRANSLATE_NOOP("orvanta-theme", "print one JSON object instead of the lines")},
};

constexpr CommandOption kDiffOperands[] = {
    {"A, B", nullptr,
     QT_TRANSLATE_NOOP("orvanta-theme", "working folders, each with its cfg\\cfg.ini and theme; A is the before")},
};

} // namespace

CommandSyntax SnapshotSyntax()
{
    CommandSyntax syntax("orvanta-theme snapshot", kSnapshotOptions);
    // The same context as the one the option table's texts are marked with; a translation is filed
    // under its context, so the two must stay equal.
    syntax.textContext = "orvanta-theme";
    syntax.summary = translate(
        "orvanta-theme", "write every variant of the contact sheet as a PNG, with a manifest of the theme's files");
    syntax.details =
        translate("orvanta-theme", "  exit status: 0 written; 1 cannot write; 2 bad usage or no such folder\n");
    return syntax;
}

CommandSyntax DiffSyntax()
{
    CommandSyntax syntax("orvanta-theme diff", kDiffOptions);
    syntax.textContext = "orvanta-theme";
    syntax.operands = "A [B]";
    // One or two operands pass here because both forms share this syntax. Which count is right
    // depends on --against, so DiffArgumentsOf checks that.
    syntax.fewestOperands = 1;
    syntax.mostOperands = 2;
    syntax.summary =
        translate("orvanta-theme", "compare two themes, or a theme with a snapshot: the pixels of every variant, the\n"
                                   "picture files and the ini values");
    syntax.details =
        translate("orvanta-theme",
                  "  exit status: 0 nothing changed beyond the limits; 1 something did, or the report cannot be\n"
                  "  written; 2 bad usage or a folder or snapshot that cannot be read\n");
    syntax.operandHelp = kDiffOperands;
    return syntax;
}

namespace {

// Folders are named from the folder the program was started in, whichever theme is entered.
QString Absolute(const std::string& path) { return QFileInfo(QString::fromStdString(path)).absoluteFilePath(); }

// Read the same whatever the user's locale: a point before the fraction.
bool ParseThreshold(const std::string& text, double& value)
{
    bool ok = false;
    value = QString::fromStdString(text).toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

bool ParseCount(const std::string& text, long& value)
{
    // from_chars stops at the first character that is no digit, so the whole text counts only if
    // `end` reaches its end: "12" passes, "12px" stops after the 2 and is refused. Empty text and
    // numbers too large for a long come back as an error status.
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    return status == std::errc() && end == text.data() + text.size() && value >= 0;
}

} // namespace

std::optional<SnapshotArguments> SnapshotArgumentsOf(const GivenCommand& given, std::string& error)
{
    SnapshotArguments parsed{given.Value("-C"), given.Value("--out")};
    if (parsed.outFolder.empty()) {
        error = translate("orvanta-theme", "--out SNAPDIR is needed");
        return std::nullopt;
    }
    return parsed;
}

std::optional<DiffArguments> DiffArgumentsOf(const GivenCommand& given, std::string& error)
{
    DiffArguments parsed;
    parsed.against = given.Value("--against");
    parsed.reportFolder = given.Value("--out");
    parsed.json = given.Has("--json");
    // Parsed only when given; otherwise the default of 0 from DiffArguments stands.
    if (given.Has("--threshold") && !ParseThreshold(given.Value("--threshold"), parsed.threshold)) {
        error = Filled(translate("orvanta-theme", "--threshold takes a number from 0 to 1, not \"%1\""),
                       {given.Value("--threshold")});
        return std::nullopt;
    }
    if (given.Has("--max-diff-pixels") && !ParseCount(given.Value("--max-diff-pixels"), parsed.maxDiffPixels)) {
        error = Filled(translate("orvanta-theme", "--max-diff-pixels takes a count of pixels, not \"%1\""),
                       {given.Value("--max-diff-pixels")});
        return std::nullopt;
    }
    const std::vector<std::string>& folders = given.Operands();
    // An empty --against counts as not given, so two folders are then wanted.
    const std::size_t wanted = parsed.against.empty() ? 2 : 1;
    if (folders.size() != wanted || folders[0].empty()) {
        error = parsed.against.empty() ? translate("orvanta-theme", "two folders are needed, A and B")
                                       : translate("orvanta-theme", "one folder is needed with --against");
        return std::nullopt;
    }
    parsed.before = folders[0];
    if (wanted == 2)
        parsed.after = folders[1];
    return parsed;
}

int RunSnapshot(const SnapshotArguments& args, const char* version, std::ostream& err)
{
    // Made absolute before the capture, so that a relative name is resolved against the start
    // folder even if the capture enters another one.
    const QString out = Absolute(args.outFolder);
    QString error;
    const ThemeCapture capture = CaptureTheme(args.workDir.empty() ? QStringLiteral(".") : Absolute(args.workDir), error);
    if (!error.isEmpty()) {
        err << "orvanta-theme snapshot: " << error.toStdString() << "\n";
        return kThemeBadUsage;
    }
    // `error` is reused for the writer's result, where an empty string means success. A failed
    // capture has already returned with a different status, so the caller can tell a bad folder
    // from a failed write.
    error = WriteSnapshot(capture, out, version);
    if (!error.isEmpty()) {
        err << "orvanta-theme snapshot: " << error.toStdString() << "\n";
        return kThemeCannotWrite;
    }
    return kThemeDone;
}

int RunDiff(const DiffArguments& args, std::ostream& out, std::ostream& err)
{
    QString error;
    // An empty string stays empty here, as that is what later says no page is wanted.
    const QString report = args.reportFolder.empty() ? QString() : Absolute(args.reportFolder);
    // A snapshot holds the theme as it was; the folder given is the theme as it is now.
    ThemeCapture before, after;
    // In both forms the second read runs only if the first succeeded, so the first message is not
    // overwritten.
    if (args.against.empty()) {
        before = CaptureTheme(Absolute(args.before), error);
        if (error.isEmpty())
            after = CaptureTheme(Absolute(args.after), error);
    } else {
        // With --against the only folder typed is held in args.before, yet it is the later state:
        // the snapshot becomes `before` and that folder `after`.
        before = ReadSnapshot(Absolute(args.against), error);
        if (error.isEmpty())
            after = CaptureTheme(Absolute(args.before), error);
    }
    if (!error.isEmpty()) {
        err << "orvanta-theme diff: " << error.toStdString() << "\n";
        return kThemeBadUsage;
    }
    const ThemeDiff diff = DiffThemes(before, after, {args.threshold, args.maxDiffPixels});
    // The page is written before anything is printed, so a page that cannot be written leaves
    // `out` empty and ends with the cannot-write status.
    if (!report.isEmpty()) {
        error = WriteHtmlReport(diff, report);
        if (!error.isEmpty()) {
            err << "orvanta-theme diff: " << error.toStdString() << "\n";
            return kThemeCannotWrite;
        }
    }
    out << (args.json ? DiffReportJson(diff) : DiffReportText(diff));
    // A buffered stream may report a full disk or closed pipe only when flushed, so the state is
    // tested after the flush.
    out.flush();
    if (!out) {
        err << "orvanta-theme diff: " << translate("orvanta-theme", "cannot write the report") << "\n";
        return kThemeCannotWrite;
    }
    return diff.Failed() ? kThemeProblemsFound : kThemeDone;
}
