/*
 * Builds the text report from a ThemeReport. CheckReportText joins the parts in a fixed order:
 * pictures, the program's own pictures if they were checked, unused files, ini files with the text
 * overflows, screens, and the summary. Most parts collect rows of translated cells and give them
 * to Table, which aligns them. Sentences with values go through Filled and numbered placeholders,
 * so a translation may change the word order.
 */
#include "CheckText.h"

#include "CheckNames.h"
#include "ProgramTexts.h"
#include "TerminalColumns.h"

#include <QtGlobal>

#include <algorithm>
#include <map>

namespace {

using ProgramTexts::translate;

constexpr const char* kContext = "CheckText";

// The text arrives here as a variable, which the extraction tool cannot read, so callers mark
// their literals with QT_TRANSLATE_NOOP.
std::string Said(const char* english) { return translate(kContext, english); }

using Row = std::vector<std::string>;

// Columns padded to their widest cell, two spaces apart, as a terminal shows them; the last
// column is not padded.
std::string Table(const std::vector<Row>& rows, const std::string& indent)
{
    // All widths must be known before the first line is written, hence two passes over the rows.
    std::vector<std::size_t> widths;
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Rows may differ in length; taking the larger size lets the list grow with zeros but
            // never shrink after a short row.
            widths.resize(std::max(widths.size(), row.size()));
            // Measured in terminal columns and not in bytes, since a UTF-8 character can take
            // several bytes and translated cells would otherwise be misaligned.
            widths[i] = std::max(widths[i], TerminalColumns(row[i]));
        }
    std::string text;
    for (const Row& row : rows) {
        std::string line = indent;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // With a widest cell of 11 columns, a cell of 7 gets 11 - 7 + 2 = 6 spaces. The
            // subtraction cannot wrap below zero, as the first pass made the width at least that
            // of every cell in the column.
            if (i + 1 < row.size())
                line += std::string(widths[i] - TerminalColumns(row[i]) + 2, ' ');
        }
        // An empty last cell would leave the padding of the cell before it at the end of the line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// The separator depends on the text so far being empty, so empty items at the front bring no
// separator with them.
std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : translate(kContext, ", ")) + item;
    return text;
}

// `one` and `many` hold %1 for the count.
std::string Plural(std::size_t count, const char* one, const char* many)
{
    // Only a count of exactly 1 takes the singular; 0 takes the plural, as in "0 ids".
    return Filled(Said(count == 1 ? one : many), {std::to_string(count)});
}

std::string StateName(PictureState state) { return CheckName(PictureStateName(state)); }

// Fills the "file" cell of the picture table, with whatever the state needs added to the bare file
// name. States without a case of their own show just the file.
std::string PictureDetail(const PictureFinding& finding)
{
    switch (finding.state) {
    case PictureState::Missing: return translate("CheckText", "no file");
    // Names brokenFile rather than file, and words the refusal afresh from the bytes; the JSON
    // report writes the stored brokenReason instead.
    case PictureState::Undecodable:
        return Filled(translate("CheckText", "%1, %2"), {finding.brokenFile, PictureRefusal(finding.brokenBytes, true)});
    case PictureState::Damaged:
        return Filled(translate("CheckText", "%1, %2"), {finding.file, CheckName(finding.damage)});
    case PictureState::FoundByLetterCase:
        return Filled(translate("CheckText", "%1 (on disk %2)"), {finding.file, finding.diskName});
    default: return finding.file;
    }
}

std::string PicturesPart(const ThemeReport& report, bool bEveryPicture)
{
    // A state that no picture has reads as 0 through operator[], so the loop below needs no lookup
    // test.
    std::map<PictureState, int> counts;
    for (const PictureFinding& finding : report.pictures)
        ++counts[finding.state];
    std::string summary;
    // This list sets the order of the counts and which states are counted at all, so a new
    // PictureState has to be added here to show up. Found is printed even at 0. With 92 pictures,
    // 90 found and 2 missing, the English line ends "92 ids, 90 found, 2 missing"; each entry
    // brings its own leading comma because the id count stands before it.
    for (PictureState state : {PictureState::Found, PictureState::FoundByLetterCase, PictureState::DefaultOnly,
                               PictureState::Missing, PictureState::Undecodable, PictureState::Damaged,
                               PictureState::WrongSize})
        if (counts[state] || state == PictureState::Found)
            summary += Filled(translate("CheckText", ", %1 %2"), {std::to_string(counts[state]), StateName(state)});
    std::string text =
        Filled(translate("CheckText", "Pictures in %1: %2"),
               {report.imageFolder, Plural(report.pictures.size(), QT_TRANSLATE_NOOP("CheckText", "%1 id"),
                                           QT_TRANSLATE_NOOP("CheckText", "%1 ids"))
                                        + summary})
        + "\n";

    // The first row is the heading, which is why a table with something to show has more than one
    // row.
    std::vector<Row> rows{{translate("CheckText", "state"), "id", translate("CheckText", "file"),
                           translate("CheckText", "size"), translate("CheckText", "standard"),
                           translate("CheckText", "seen on")}};
    for (const PictureFinding* entry : PicturesWorstFirst(report)) {
        const PictureFinding& finding = *entry;
        // A picture found only by letter case is listed even in the short report, whether or not
        // it counts as a problem.
        if (!bEveryPicture && !IsProblem(finding.state) && finding.state != PictureState::FoundByLetterCase)
            continue;
        const ThemePicture& picture = *finding.picture;
        // Without a decoded file there is no measured size, so the cell shows "-" beside the
        // standard size.
        const bool shown = !finding.file.empty() && finding.state != PictureState::Undecodable;
        rows.push_back({StateName(finding.state), finding.id, PictureDetail(finding),
                        shown ? Size(finding.width, finding.height) : "-", Size(picture.width, picture.height),
                        UsageWords(picture.usage)});
    }
    if (rows.size() > 1)
        text += "\n" + Table(rows, "  ");
    return text;
}

// The tests run in order of weight: no file set, then an installed copy, then a note. A finding
// with both an installed copy and a note shows only the copy.
std::string ProgramPictureDetail(const ProgramPictureFinding& finding)
{
    if (finding.file.empty())
        return translate("CheckText", "(none set)");
    if (!finding.installedCopy.empty())
        return Filled(translate("CheckText", "%1, shown from %2"), {finding.file, finding.installedCopy});
    if (finding.note.empty())
        return finding.file;
    // For an undecodable picture the stored note only decides that a reason is shown; the words
    // come from the bytes. Other notes are fixed names that CheckName can translate.
    const std::string note =
        finding.state == PictureState::Undecodable ? PictureRefusal(finding.bytes, true) : CheckName(finding.note);
    return Filled(translate("CheckText", "%1, %2"), {finding.file, note});
}

std::string ProgramPicturesPart(const ThemeReport& report, bool bEveryPicture)
{
    std::vector<Row> rows{{translate("CheckText", "state"), translate("CheckText", "file"),
                           translate("CheckText", "size"), translate("CheckText", "role")}};
    // A picture shown from an installed copy is listed even when its state is Found, and its state
    // cell then says so instead of the state name.
    for (const ProgramPictureFinding& finding : report.programPictures)
        if (bEveryPicture || finding.state != PictureState::Found || !finding.installedCopy.empty())
            rows.push_back(
                {finding.installedCopy.empty() ? StateName(finding.state) : translate("CheckText", "installed copy"),
                 ProgramPictureDetail(finding), finding.width ? Size(finding.width, finding.height) : "-",
                 CheckName(finding.role)});
    // Only the heading is left, so no picture needed a row; the count still covers all that were
    // checked.
    if (rows.size() == 1)
        return Filled(translate("CheckText", "The program's pictures under cfg\\: all %1 found"),
                      {std::to_string(report.programPictures.size())})
               + "\n";
    return translate("CheckText", "The program's pictures under cfg\\ and the wallpaper:") + "\n\n" + Table(rows, "  ");
}

std::string UnusedPart(const ThemeReport& report)
{
    // Must come before the test for an empty list, which would otherwise claim that every file in
    // a folder that does not exist is loaded.
    if (!report.bImageFolderFound)
        return Filled(translate("CheckText", "There is no image folder %1"), {report.imageFolder}) + "\n";
    if (report.unusedFiles.empty())
        return Filled(translate("CheckText", "Every file in %1 is a picture the program loads"), {report.imageFolder})
               + "\n";
    std::vector<Row> rows;
    // The most specific hint wins: the names the program looks for, then the nearest id, then a
    // plain statement that depends on whether the file counts as a problem.
    for (const UnusedFile& file : report.unusedFiles)
        rows.push_back(
            {file.name, !file.lookedFor.empty()
                            ? Filled(translate("CheckText", "the program looks for %1"), {Joined(file.lookedFor)})
                        : !file.nearestId.empty() ? Filled(translate("CheckText", "did you mean %1?"), {file.nearestId})
                        : file.bProblem           ? translate("CheckText", "matches no id")
                                                  : translate("CheckText", "not a picture; ignored")});
    return Filled(translate("CheckText", "Files in %1 that no id loads:"), {report.imageFolder}) + "\n\n"
           + Table(rows, "  ");
}

// Words one finding for the last column of the ini table. What `nearest` holds depends on the
// kind: a section, a key or a file name.
std::string IniFindingText(const IniFinding& finding)
{
    switch (finding.kind) {
    case IniFindingKind::UnknownSection:
        return finding.nearest.empty()
                   ? translate("CheckText", "a section the program does not read")
                   : Filled(translate("CheckText", "unknown section, did you mean [%1]?"), {finding.nearest});
    // Here `nearest` is the name of the ini file the section belongs to, as CheckIniFile sets it,
    // and not a similar section.
    case IniFindingKind::SectionOfOtherFile:
        return Filled(translate("CheckText", "the program reads this section from %1"), {finding.nearest});
    case IniFindingKind::UnknownKey:
        return finding.nearest.empty()
                   ? translate("CheckText", "a key the program does not read")
                   : Filled(translate("CheckText", "unknown key, did you mean %1?"), {finding.nearest});
    case IniFindingKind::NotAnInteger:
        return Filled(translate("CheckText", "\"%1\" is not an integer; the program reads %2"),
                      {finding.value, std::to_string(finding.readsAs)});
    }
    // The switch has no default, so a compiler can warn when a new kind is added without a text.
    return "";
}

// Opens with a line break because IniPart appends it directly after the last file's table.
std::string OverflowsPart(const ThemeReport& report)
{
    if (report.overflows.empty())
        return "\n  " + translate("CheckText", "Every text fits its box") + "\n";
    std::vector<Row> rows;
    for (const TextOverflow& overflow : report.overflows)
        rows.push_back({translate("CheckText", "warning"), CheckName(ReadableScreenName(overflow.screen)),
                        Filled(translate("CheckText", "\"%1\""), {overflow.text}),
                        "[" + overflow.fontSection + "] " + std::to_string(overflow.fontSize) + " px",
                        Filled(translate("CheckText", "%1 px wide in a box of %2 px"),
                               {std::to_string(overflow.textWidth), std::to_string(overflow.boxWidth)})});
    return "\n  " + translate("CheckText", "Texts wider than their box, cut off on the handset:") + "\n"
           + Table(rows, "    ");
}

std::string IniPart(const ThemeReport& report)
{
    std::string text =
        Filled(translate("CheckText", "Ini folder %1:"),
               {report.iniFolder.empty() ? translate("CheckText", "(the working folder)") : report.iniFolder})
        + "\n";
    for (const IniFileReport& ini : report.iniFiles) {
        // Missing keys do not keep a file from the "every section and key" wording, as they are
        // notes about what is absent and not findings about what is there.
        const std::string state =
            !ini.bFound ? translate("CheckText", "missing; every key takes the program's default")
            : ini.findings.empty()
                ? Filled(translate("CheckText", "%1, every section and key is one the program reads"),
                         {CheckName(ini.encoding)})
                : CheckName(ini.encoding);
        text += "\n  " + Filled(translate("CheckText", "%1: %2"), {ini.path, state}) + "\n";
        // A missing file gets no table, since the state line already says that every key takes its
        // default.
        if (!ini.bFound)
            continue;
        std::vector<Row> rows;
        for (const IniFinding& finding : ini.findings)
            rows.push_back({Filled(translate("CheckText", "line %1"), {std::to_string(finding.line)}),
                            "[" + finding.section + "]" + (finding.key.empty() ? "" : " " + finding.key),
                            IniFindingText(finding)});
        for (const MissingKey& missing : ini.missingKeys)
            rows.push_back({translate("CheckText", "note"), "[" + missing.section + "] " + missing.key,
                            Filled(translate("CheckText", "not set; the program uses %1"),
                                   {std::to_string(missing.defaultValue)})});
        // With neither findings nor missing keys there are no rows, and Table returns an empty
        // string.
        text += Table(rows, "    ");
    }
    return text + OverflowsPart(report);
}

// Which folder each problem belongs to, so a designer knows where to look.
std::string SummaryLine(const ThemeReport& report)
{
    const int problems = report.ProblemCount();
    struct Place {
        int count;
        std::string text;  // %1 the count, %2 the folder
        std::string folder;
    };
    // The text for the program's pictures has no %2, so its folder stays empty.
    const Place counts[] = {
        {report.ImageProblemCount(), translate("CheckText", "%1 in the image folder %2"), report.imageFolder},
        {report.ProgramProblemCount(), translate("CheckText", "%1 in the program's pictures under cfg\\"), ""},
        {report.IniProblemCount(), translate("CheckText", "%1 in the ini folder %2"), report.iniFolder},
    };
    std::vector<std::string> places;
    for (const Place& place : counts)
        if (place.count)
            places.push_back(Filled(place.text, {std::to_string(place.count), place.folder}));
    std::string text;
    if (problems == 0)
        text = translate("CheckText", "No problems found.");
    else if (places.empty())
        text = Plural(std::size_t(problems), QT_TRANSLATE_NOOP("CheckText", "%1 problem found."),
                      QT_TRANSLATE_NOOP("CheckText", "%1 problems found."));
    else
        text = Filled(Plural(std::size_t(problems), QT_TRANSLATE_NOOP("CheckText", "%1 problem found (%2)."),
                             QT_TRANSLATE_NOOP("CheckText", "%1 problems found (%2).")),
                      {"%1", Joined(places)});
    text += "\n";
    // One of the two being nonzero prints both, as in "0 warnings, 1 note."
    if (report.WarningCount() || report.NoteCount())
        text += Filled(translate("CheckText", "%1, %2."),
                       {Plural(std::size_t(report.WarningCount()), QT_TRANSLATE_NOOP("CheckText", "%1 warning"),
                               QT_TRANSLATE_NOOP("CheckText", "%1 warnings")),
                        Plural(std::size_t(report.NoteCount()), QT_TRANSLATE_NOOP("CheckText", "%1 note"),
                               QT_TRANSLATE_NOOP("CheckText", "%1 notes"))})
                + "\n";
    return text;
}

std::string ScreensPart(const ThemeReport& report)
{
    std::vector<Row> rows;
    for (const ScreenSummary& screen : report.screens) {
        std::string state = translate("CheckText", "complete");
        if (!screen.Complete()) {
            // Emptied so that the test further down can tell whether a "lacks" part was written;
            // with both parts the cell reads "lacks a, b; wrong size c".
            state.clear();
            if (!screen.lacking.empty())
                state = Filled(translate("CheckText", "lacks %1"), {Joined(screen.lacking)});
            if (!screen.wrongSize.empty()) {
                const std::string wrong = Filled(translate("CheckText", "wrong size %1"), {Joined(screen.wrongSize)});
                state = state.empty() ? wrong : Filled(translate("CheckText", "%1; %2"), {state, wrong});
            }
        }
        rows.push_back({CheckName(ReadableScreenName(screen.screen)), state});
    }
    return translate("CheckText", "Screens:") + "\n\n" + Table(rows, "  ");
}

} // namespace

// Returns pointers into report.pictures, so the report must outlive the result and its list must
// not change meanwhile. A temporary report would leave them dangling.
std::vector<const PictureFinding*> PicturesWorstFirst(const ThemeReport& report)
{
    std::vector<const PictureFinding*> pictures;
    for (const PictureFinding& finding : report.pictures)
        pictures.push_back(&finding);
    // The declaration order of PictureState is the ranking, so moving an enumerator reorders the
    // listings. The sort has to be stable to keep the table's order among pictures of equal state.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const PictureFinding* a, const PictureFinding* b) { return a->state < b->state; });
    return pictures;
}

std::string CheckReportText(const ThemeReport& report, bool bEveryPicture)
{
    // Each part ends its own last line, so the line break added here makes the blank line between
    // parts.
    std::string text = PicturesPart(report, bEveryPicture) + "\n";
    if (report.bProgramPicturesChecked)
        text += ProgramPicturesPart(report, bEveryPicture) + "\n";
    text += UnusedPart(report) + "\n" + IniPart(report) + "\n" + ScreensPart(report) + "\n";
    return text + SummaryLine(report);
}
