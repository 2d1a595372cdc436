#include "CompareCommands.h"

#include "DiffReport.h"
#include "HtmlReport.h"
#include "Snapshot.h"
#include "ThemeCapture.h"
#include "ThemeDiff.h"
#include "ThemeExit.h"

#include <QFileInfo>
#include <QString>

#include <charconv>
#include <cmath>

const char* const kSnapshotUsage =
    "usage: orvanta-theme snapshot [-C DIR] --out SNAPDIR\n"
    "  -C DIR        the working folder whose cfg\\cfg.ini names the theme (default: the current folder)\n"
    "  --out SNAPDIR writes one PNG a contact-sheet variant (NN-screen[-menu|-thumbnails].png, NN the\n"
    "                screen number) and manifest.json\n"
    "exit status: 0 written, 1 cannot write, 2 bad usage\n";

const char* const kDiffUsage =
    "usage: orvanta-theme diff A B [options]\n"
    "       orvanta-theme diff A --against SNAPDIR [options]\n"
    "  A, B                  working folders, as -C takes them (A is the before)\n"
    "  --against SNAPDIR     compare A with a snapshot instead (the snapshot is the before)\n"
    "  --threshold T         0..1: how far a pixel's colour may move and still count as the same,\n"
    "                        as a fraction of the largest YIQ distance (pixelmatch's measure); default 0\n"
    "  --max-diff-pixels N   changed pixels a variant may have and still pass; default 0\n"
    "  --out DIR             the before, after and difference pictures and DIR/index.html\n"
    "  --json                one JSON object instead of the lines\n"
    "exit status: 0 nothing changed beyond the limits, 1 something did, 2 bad usage or an unreadable\n"
    "folder or snapshot\n";

namespace {

// Folders are named from the folder the program was started in, whichever theme is entered.
QString Absolute(const std::string& path) { return QFileInfo(QString::fromStdString(path)).absoluteFilePath(); }

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value, std::string& error)
{
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = args[i] + " needs a value";
        return false;
    }
    value = args[++i];
    return true;
}

// Read the same whatever the user's locale: a point before the fraction.
bool ParseThreshold(const std::string& text, double& value)
{
    bool ok = false;
    value = QString::fromStdString(text).toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

bool ParseCount(const std::string& text, long& value)
{
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    return status == std::errc() && end == text.data() + text.size() && value >= 0;
}

} // namespace

std::optional<SnapshotArguments> ParseSnapshotArguments(const std::vector<std::string>& args, std::string& error)
{
    SnapshotArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string* target = args[i] == "-C" ? &parsed.workDir : args[i] == "--out" ? &parsed.outFolder : nullptr;
        if (!target) {
            error = "unknown argument \"" + args[i] + "\"";
            return std::nullopt;
        }
        if (!TakeValue(args, i, *target, error))
            return std::nullopt;
    }
    if (parsed.outFolder.empty()) {
        error = "--out SNAPDIR is needed";
        return std::nullopt;
    }
    return parsed;
}

std::optional<DiffArguments> ParseDiffArguments(const std::vector<std::string>& args, std::string& error)
{
    DiffArguments parsed;
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--json") {
            parsed.json = true;
        } else if (arg == "--against" || arg == "--out") {
            if (!TakeValue(args, i, arg == "--out" ? parsed.reportFolder : parsed.against, error))
                return std::nullopt;
        } else if (arg == "--threshold") {
            if (!TakeValue(args, i, value, error))
                return std::nullopt;
            if (!ParseThreshold(value, parsed.threshold)) {
                error = "--threshold takes a number from 0 to 1, not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (arg == "--max-diff-pixels") {
            if (!TakeValue(args, i, value, error))
                return std::nullopt;
            if (!ParseCount(value, parsed.maxDiffPixels)) {
                error = "--max-diff-pixels takes a count of pixels, not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        } else {
            folders.push_back(arg);
        }
    }
    const std::size_t wanted = parsed.against.empty() ? 2 : 1;
    if (folders.size() != wanted || folders[0].empty()) {
        error = parsed.against.empty() ? "two folders are needed, A and B" : "one folder is needed with --against";
        return std::nullopt;
    }
    parsed.before = folders[0];
    if (wanted == 2)
        parsed.after = folders[1];
    return parsed;
}

int RunSnapshot(const SnapshotArguments& args, const char* version, std::ostream& err)
{
    const QString out = Absolute(args.outFolder);
    QString error;
    const ThemeCapture capture = CaptureTheme(args.workDir.empty() ? QStringLiteral(".") : Absolute(args.workDir), error);
    if (!error.isEmpty()) {
        err << "orvanta-theme snapshot: " << error.toStdString() << "\n";
        return kThemeBadUsage;
    }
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
    const QString report = args.reportFolder.empty() ? QString() : Absolute(args.reportFolder);
    // A snapshot holds the theme as it was; the folder given is the theme as it is now.
    ThemeCapture before, after;
    if (args.against.empty()) {
        before = CaptureTheme(Absolute(args.before), error);
        if (error.isEmpty())
            after = CaptureTheme(Absolute(args.after), error);
    } else {
        before = ReadSnapshot(Absolute(args.against), error);
        if (error.isEmpty())
            after = CaptureTheme(Absolute(args.before), error);
    }
    if (!error.isEmpty()) {
        err << "orvanta-theme diff: " << error.toStdString() << "\n";
        return kThemeBadUsage;
    }
    const ThemeDiff diff = DiffThemes(before, after, {args.threshold, args.maxDiffPixels});
    if (!report.isEmpty()) {
        error = WriteHtmlReport(diff, report);
        if (!error.isEmpty()) {
            err << "orvanta-theme diff: " << error.toStdString() << "\n";
            return kThemeCannotWrite;
        }
    }
    out << (args.json ? DiffReportJson(diff) : DiffReportText(diff));
    out.flush();
    if (!out) {
        err << "orvanta-theme diff: cannot write the report\n";
        return kThemeCannotWrite;
    }
    return diff.Failed() ? kThemeProblemsFound : kThemeDone;
}
