#include "CheckText.h"

#include <algorithm>
#include <map>

namespace {

using Row = std::vector<std::string>;

// Columns padded to their widest cell, two spaces apart; the last column is not padded.
std::string Table(const std::vector<Row>& rows, const std::string& indent)
{
    std::vector<std::size_t> widths;
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths.resize(std::max(widths.size(), row.size()));
            widths[i] = std::max(widths[i], row[i].size());
        }
    std::string text;
    for (const Row& row : rows) {
        std::string line = indent;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size())
                line += std::string(widths[i] - row[i].size() + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string Plural(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string PictureDetail(const PictureFinding& finding)
{
    switch (finding.state) {
    case PictureState::Missing: return "no file";
    case PictureState::Undecodable: return finding.brokenFile + ", " + finding.brokenReason;
    case PictureState::Damaged: return finding.file + ", " + finding.damage;
    case PictureState::FoundByLetterCase: return finding.file + " (on disk " + finding.diskName + ")";
    default: return finding.file;
    }
}

std::string PicturesPart(const ThemeReport& report, bool bEveryPicture)
{
    std::map<PictureState, int> counts;
    for (const PictureFinding& finding : report.pictures)
        ++counts[finding.state];
    std::string summary;
    for (PictureState state : {PictureState::Found, PictureState::FoundByLetterCase, PictureState::DefaultOnly,
                               PictureState::Missing, PictureState::Undecodable, PictureState::Damaged,
                               PictureState::WrongSize})
        if (counts[state] || state == PictureState::Found)
            summary += ", " + std::to_string(counts[state]) + " " + PictureStateName(state);
    std::string text = "Pictures in " + report.imageFolder + ": " + Plural(report.pictures.size(), "id", "ids") + summary + "\n";

    std::vector<Row> rows{{"state", "id", "file", "size", "standard", "seen on"}};
    for (const PictureFinding* entry : PicturesWorstFirst(report)) {
        const PictureFinding& finding = *entry;
        if (!bEveryPicture && !IsProblem(finding.state) && finding.state != PictureState::FoundByLetterCase)
            continue;
        const ThemePicture& picture = *finding.picture;
        const bool shown = !finding.file.empty() && finding.state != PictureState::Undecodable;
        rows.push_back({PictureStateName(finding.state), finding.id, PictureDetail(finding),
                        shown ? Size(finding.width, finding.height) : "-",
                        Size(picture.width, picture.height), UsageText(picture.usage)});
    }
    if (rows.size() > 1)
        text += "\n" + Table(rows, "  ");
    return text;
}

std::string ProgramPicturesPart(const ThemeReport& report, bool bEveryPicture)
{
    std::vector<Row> rows{{"state", "file", "size", "role"}};
    for (const ProgramPictureFinding& finding : report.programPictures)
        if (bEveryPicture || finding.state != PictureState::Found || !finding.installedCopy.empty())
            rows.push_back({finding.installedCopy.empty() ? PictureStateName(finding.state) : "installed copy",
                            finding.file.empty()            ? "(none set)"
                            : !finding.installedCopy.empty() ? finding.file + ", shown from " + finding.installedCopy
                                                             : finding.file + (finding.note.empty() ? "" : ", " + finding.note),
                            finding.width ? Size(finding.width, finding.height) : "-", finding.role});
    if (rows.size() == 1)
        return "The program's pictures under cfg\\: all " + std::to_string(report.programPictures.size()) + " found\n";
    return "The program's pictures under cfg\\ and the wallpaper:\n\n" + Table(rows, "  ");
}

std::string UnusedPart(const ThemeReport& report)
{
    if (!report.bImageFolderFound)
        return "There is no image folder " + report.imageFolder + "\n";
    if (report.unusedFiles.empty())
        return "Every file in " + report.imageFolder + " is a picture the program loads\n";
    std::vector<Row> rows;
    for (const UnusedFile& file : report.unusedFiles)
        rows.push_back({file.name, !file.lookedFor.empty() ? "the program looks for " + Joined(file.lookedFor)
                                   : !file.nearestId.empty() ? "did you mean " + file.nearestId + "?"
                                   : file.bProblem           ? "matches no id"
                                                             : "not a picture; ignored"});
    return "Files in " + report.imageFolder + " that no id loads:\n\n" + Table(rows, "  ");
}

std::string IniFindingText(const IniFinding& finding)
{
    switch (finding.kind) {
    case IniFindingKind::UnknownSection:
        return finding.nearest.empty() ? "a section the program does not read"
                                       : "unknown section, did you mean [" + finding.nearest + "]?";
    case IniFindingKind::SectionOfOtherFile: return "the program reads this section from " + finding.nearest;
    case IniFindingKind::UnknownKey:
        return finding.nearest.empty() ? "a key the program does not read"
                                       : "unknown key, did you mean " + finding.nearest + "?";
    case IniFindingKind::NotAnInteger:
        return "\"" + finding.value + "\" is not an integer; the program reads " + std::to_string(finding.readsAs);
    }
    return "";
}

std::string OverflowsPart(const ThemeReport& report)
{
    if (report.overflows.empty())
        return "\n  Every text fits its box\n";
    std::vector<Row> rows;
    for (const TextOverflow& overflow : report.overflows)
        rows.push_back({"warning", ReadableScreenName(overflow.screen), "\"" + overflow.text + "\"",
                        "[" + overflow.fontSection + "] " + std::to_string(overflow.fontSize) + " px",
                        std::to_string(overflow.textWidth) + " px wide in a box of " + std::to_string(overflow.boxWidth)
                            + " px"});
    return "\n  Texts wider than their box, cut off on the handset:\n" + Table(rows, "    ");
}

std::string IniPart(const ThemeReport& report)
{
    std::string text = "Ini folder " + (report.iniFolder.empty() ? std::string("(the working folder)") : report.iniFolder)
                       + ":\n";
    for (const IniFileReport& ini : report.iniFiles) {
        text += "\n  " + ini.path + ": ";
        if (!ini.bFound) {
            text += "missing; every key takes the program's default\n";
            continue;
        }
        text += ini.encoding + (ini.findings.empty() ? ", every section and key is one the program reads\n" : "\n");
        std::vector<Row> rows;
        for (const IniFinding& finding : ini.findings)
            rows.push_back({"line " + std::to_string(finding.line),
                            "[" + finding.section + "]" + (finding.key.empty() ? "" : " " + finding.key),
                            IniFindingText(finding)});
        for (const MissingKey& missing : ini.missingKeys)
            rows.push_back({"note", "[" + missing.section + "] " + missing.key,
                            "not set; the program uses " + std::to_string(missing.defaultValue)});
        text += Table(rows, "    ");
    }
    return text + OverflowsPart(report);
}

// Which folder each problem belongs to, so a designer knows where to look.
std::string SummaryLine(const ThemeReport& report)
{
    const int problems = report.ProblemCount();
    std::string text = problems == 0 ? std::string("No problems found") : Plural(std::size_t(problems), "problem", "problems") + " found";
    std::vector<std::string> places;
    const std::pair<int, std::string> counts[] = {
        {report.ImageProblemCount(), "in the image folder " + report.imageFolder},
        {report.ProgramProblemCount(), "in the program's pictures under cfg\\"},
        {report.IniProblemCount(), "in the ini folder " + report.iniFolder},
    };
    for (const auto& [count, place] : counts)
        if (count)
            places.push_back(std::to_string(count) + " " + place);
    if (!places.empty())
        text += " (" + Joined(places) + ")";
    text += ".\n";
    if (report.WarningCount() || report.NoteCount())
        text += Plural(std::size_t(report.WarningCount()), "warning", "warnings") + ", "
                + Plural(std::size_t(report.NoteCount()), "note", "notes") + ".\n";
    return text;
}

std::string ScreensPart(const ThemeReport& report)
{
    std::vector<Row> rows;
    for (const ScreenSummary& screen : report.screens) {
        std::string state = "complete";
        if (!screen.Complete()) {
            state.clear();
            if (!screen.lacking.empty())
                state = "lacks " + Joined(screen.lacking);
            if (!screen.wrongSize.empty())
                state += (state.empty() ? "" : "; ") + std::string("wrong size ") + Joined(screen.wrongSize);
        }
        rows.push_back({ReadableScreenName(screen.screen), state});
    }
    return "Screens:\n\n" + Table(rows, "  ");
}

} // namespace

std::vector<const PictureFinding*> PicturesWorstFirst(const ThemeReport& report)
{
    std::vector<const PictureFinding*> pictures;
    for (const PictureFinding& finding : report.pictures)
        pictures.push_back(&finding);
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const PictureFinding* a, const PictureFinding* b) { return a->state < b->state; });
    return pictures;
}

std::string CheckReportText(const ThemeReport& report, bool bEveryPicture)
{
    std::string text = PicturesPart(report, bEveryPicture) + "\n";
    if (report.bProgramPicturesChecked)
        text += ProgramPicturesPart(report, bEveryPicture) + "\n";
    text += UnusedPart(report) + "\n" + IniPart(report) + "\n" + ScreensPart(report) + "\n";
    return text + SummaryLine(report);
}
