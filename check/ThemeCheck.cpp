/*
 * Checks one theme and gathers the results in a ThemeReport. CheckTheme looks up each picture id
 * through the view's own candidate list; the file names met on the way, together with the ids,
 * then decide which files of the image folder are unused, so the pictures have to be checked
 * first. The program's own pictures, the ini findings and the text overflows are added next, and
 * the screen summaries are drawn from the finished picture findings. The counting methods only
 * read the filled report.
 */
#include "ThemeCheck.h"

#include "IniCheck.h"
#include "InstalledPictures.h"
#include "LumvexView.h"
#include "NearestName.h"
#include "PathProbe.h"
#include "Paths.h"
#include "PictureLimits.h"
#include "ProgramTexts.h"
#include "Stretch.h"
#include "TextFit.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <set>

namespace {

struct StateName {
    PictureState state;
    const char* name;
};

constexpr StateName kStateNames[] = {
    {PictureState::Missing, "missing"},
    {PictureState::Undecodable, "undecodable"},
    {PictureState::Damaged, "damaged"},
    {PictureState::WrongSize, "wrong size"},
    {PictureState::DefaultOnly, "only in default_icons"},
    {PictureState::FoundByLetterCase, "found by letter case"},
    {PictureState::Found, "found"},
};

struct DamageText {
    PictureDamage damage;
    const char* text;
};

constexpr DamageText kDamageTexts[] = {
    {PictureDamage::Partly, "decodes only partly, the rest is transparent"},
    {PictureDamage::Substituted, "uses colours the file does not define, drawn black"},
};

constexpr std::uint64_t kMegabyte = 1024 * 1024;

// Compared with an extension that is already lowered and has lost its dot, so entries must be
// lowercase and dotless.
constexpr const char* kPictureExtensions[] = {"png", "gif", "bmp", "jpg", "jpeg"};

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "ini\\" of "ini\\common.ini", as the program names it.
std::string FolderOf(const std::string& path)
{
    // The separator stays in the result, and a bare file name gives an empty folder.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Lowered(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An axis the program stretches may have any size, so a picture stretched only in width is judged
// by its height alone.
bool SizeDiffers(const ThemePicture& picture, int width, int height)
{
    const StretchAxes stretched = StretchOf(picture);
    return (!(stretched & kWidthStretched) && width != picture.width)
           || (!(stretched & kHeightStretched) && height != picture.height);
}

// A damage value outside the table gives an empty text, which the callers take to mean a whole
// picture.
std::string DamageTextOf(PictureDamage damage)
{
    for (const DamageText& entry : kDamageTexts)
        if (entry.damage == damage)
            return entry.text;
    return {};
}

std::uint64_t FileBytes(const std::string& file)
{
    return std::uint64_t(QFileInfo(QString::fromStdString(ResolvePath(file))).size());
}

// Walks the lookup's candidates as LoadThemeImage does, keeping what it meets on the way.
PictureFinding CheckPicture(const CLumvexView& view, const PictureId& entry, std::set<std::string>& themeFiles)
{
    PictureFinding finding;
    finding.id = entry.id;
    finding.picture = entry.picture;
    bool bFallback = false;
    bool bLetterCase = false;
    for (const ThemeImageCandidate& candidate : view.ThemeImageCandidates(entry.id)) {
        if (!IsRegularFile(candidate.path))
            continue;
        // Noted before the skip below, so a theme file behind an earlier candidate that loaded is
        // not listed as unused. The spelling on disk is kept because FindUnusedFiles compares it
        // exactly with the names in the folder.
        if (!candidate.bFallback)
            themeFiles.insert(FileNameOf(SpellingOnDisk(candidate.path)));
        // The first candidate that loads wins; later ones are visited only for their names.
        if (!finding.file.empty())
            continue;
        Image image;
        if (!image.Load(candidate.path)) {
            // Only the first refused file is kept, but the walk goes on, so a later candidate can
            // still fill finding.file.
            if (finding.brokenFile.empty()) {
                finding.brokenFile = candidate.path;
                finding.brokenBytes = FileBytes(candidate.path);
                finding.brokenReason = PictureRefusal(finding.brokenBytes, false);
            }
            continue;
        }
        finding.file = candidate.path;
        finding.damage = DamageTextOf(image.Damage());
        finding.width = int(image.GetWidth());
        finding.height = int(image.GetHeight());
        bFallback = candidate.bFallback;
        bLetterCase = FoundByLetterCase(candidate.path);
        if (bLetterCase)
            finding.diskName = FileNameOf(SpellingOnDisk(candidate.path));
    }
    // The order of these tests ranks the states. A refused file outweighs a later one that loaded,
    // so an Undecodable finding may still carry a file and a size. DefaultOnly comes before
    // WrongSize, so the size of a fallback picture is not judged.
    if (!finding.brokenFile.empty())
        finding.state = PictureState::Undecodable;
    else if (finding.file.empty())
        finding.state = PictureState::Missing;
    else if (!finding.damage.empty())
        finding.state = PictureState::Damaged;
    else if (bFallback)
        finding.state = PictureState::DefaultOnly;
    else if (SizeDiffers(*entry.picture, finding.width, finding.height))
        finding.state = PictureState::WrongSize;
    else
        finding.state = bLetterCase ? PictureState::FoundByLetterCase : PictureState::Found;
    return finding;
}

// No standard size is compared here and no fallback folder is tried, so WrongSize and DefaultOnly
// do not occur.
ProgramPictureFinding CheckProgramPicture(const ProgramPicture& picture, const std::string& file)
{
    ProgramPictureFinding finding{file, picture.role, PictureState::Missing, 0, 0, {}, 0, InstalledCopyFor(file)};
    // A working folder without the file shows the installed copy: a fact, not a fault.
    const std::string& shown = finding.installedCopy.empty() ? file : finding.installedCopy;
    if (!IsRegularFile(shown))
        return finding;
    Image image;
    if (!image.Load(shown)) {
        finding.state = PictureState::Undecodable;
        finding.bytes = FileBytes(shown);
        finding.note = PictureRefusal(finding.bytes, false);
        return finding;
    }
    finding.width = int(image.GetWidth());
    finding.height = int(image.GetHeight());
    finding.note = DamageTextOf(image.Damage());
    if (!finding.note.empty())
        finding.state = PictureState::Damaged;
    else
        finding.state = FoundByLetterCase(shown) ? PictureState::FoundByLetterCase : PictureState::Found;
    return finding;
}

std::vector<UnusedFile> FindUnusedFiles(const CLumvexView& view, const std::set<std::string>& themeFiles,
                                        const std::vector<std::string>& ids)
{
    const std::string& folder = view.m_strIconPath;
    std::vector<UnusedFile> unused;
    for (const std::string& name : FileNamesIn(folder)) {
        if (name.empty() || name[0] == '.' || themeFiles.count(name))
            continue;
        // Only the last dot splits the name: "a.b.png" gives the stem "a.b" and the extension
        // "png", while a name without a dot is all stem.
        const std::size_t dot = name.rfind('.');
        const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
        const std::string extension = dot == std::string::npos ? std::string() : Lowered(name.substr(dot + 1));
        UnusedFile file{name, NearestName(stem, ids), {}, false};
        // The stem matches an id apart from letter case, so the names the lookup tried show what
        // the file would have to be called. For a merely similar id the list stays empty.
        if (!file.nearestId.empty() && Lowered(file.nearestId) == Lowered(stem))
            for (const ThemeImageCandidate& candidate : view.ThemeImageCandidates(file.nearestId))
                if (!candidate.bFallback)
                    file.lookedFor.push_back(FileNameOf(candidate.path));
        // A file with neither a close id nor a picture extension, such as some text file, is still
        // listed but does not count as a problem.
        file.bProblem = !file.nearestId.empty()
                        || std::any_of(std::begin(kPictureExtensions), std::end(kPictureExtensions),
                                       [&](const char* known) { return extension == known; });
        unused.push_back(file);
    }
    return unused;
}

std::vector<ScreenSummary> SummariseScreens(const std::vector<PictureFinding>& pictures)
{
    std::vector<ScreenSummary> screens;
    // Every screen gets a summary, even one with nothing wrong, so the index in the result equals
    // the screen number.
    for (int screen = 0; screen < kScreenCount; ++screen) {
        ScreenSummary summary;
        summary.screen = screen;
        for (const PictureFinding& finding : pictures) {
            // usage holds one flag per screen, so a faulty picture shared by two screens is listed
            // under both.
            if (!(finding.picture->usage & On(screen)) || !IsProblem(finding.state))
                continue;
            (finding.state == PictureState::WrongSize ? summary.wrongSize : summary.lacking).push_back(finding.id);
        }
        screens.push_back(summary);
    }
    return screens;
}

} // namespace

std::string PictureRefusal(std::uint64_t bytes, bool bTranslated)
{
    // QT_TRANSLATE_NOOP below only marks the English text for extraction; the lookup happens here,
    // and its context must match the one in the marks.
    const auto said = [bTranslated](const char* english) {
        return bTranslated ? ProgramTexts::translate("ThemeCheck", english) : std::string(english);
    };
    if (bytes <= kMaxPictureFileBytes)
        return said(QT_TRANSLATE_NOOP("ThemeCheck", "does not decode"));
    // Rounded, but never down to the limit itself.
    const std::uint64_t limit = kMaxPictureFileBytes / kMegabyte;
    // Adding half a megabyte makes the integer division round to the nearest, so 70.6 MB becomes
    // 71. A file a few bytes over the limit would round to the limit itself, and max lifts it to
    // limit + 1.
    const std::uint64_t megabytes = std::max(limit + 1, (bytes + kMegabyte / 2) / kMegabyte);
    return Filled(said(QT_TRANSLATE_NOOP("ThemeCheck", "too large (%1 MB, the limit is %2 MB)")),
                  {std::to_string(megabytes), std::to_string(limit)});
}

const char* PictureStateName(PictureState state)
{
    for (const StateName& entry : kStateNames)
        if (entry.state == state)
            return entry.name;
    return "";
}

// Names the two good states rather than the bad ones, so a state added to the enum counts as a
// problem until it is listed here.
bool IsProblem(PictureState state) { return state != PictureState::Found && state != PictureState::FoundByLetterCase; }

const char* IniFindingName(IniFindingKind kind)
{
    // Without a default label, compilers that warn about unhandled enum values can point out a
    // kind that has no name yet.
    switch (kind) {
    case IniFindingKind::UnknownSection: return "unknown section";
    case IniFindingKind::SectionOfOtherFile: return "section of the other file";
    case IniFindingKind::UnknownKey: return "unknown key";
    case IniFindingKind::NotAnInteger: return "not an integer";
    }
    return "";
}

int ThemeReport::ImageProblemCount() const
{
    int count = 0;
    for (const PictureFinding& finding : pictures)
        count += IsProblem(finding.state);
    for (const UnusedFile& file : unusedFiles)
        count += file.bProblem;
    return count;
}

int ThemeReport::ProgramProblemCount() const
{
    int count = 0;
    for (const ProgramPictureFinding& finding : programPictures)
        count += IsProblem(finding.state);
    return count;
}

int ThemeReport::IniProblemCount() const
{
    int count = 0;
    for (const IniFileReport& ini : iniFiles) {
        // An ini file that was not found is one problem in itself.
        count += !ini.bFound;
        for (const IniFinding& finding : ini.findings)
            count += finding.bProblem;
    }
    return count;
}

int ThemeReport::ProblemCount() const { return ImageProblemCount() + ProgramProblemCount() + IniProblemCount(); }

int ThemeReport::WarningCount() const { return int(overflows.size()); }

// Counts the findings that IniProblemCount leaves out, so each finding is either a problem or a
// note and not both.
int ThemeReport::NoteCount() const
{
    int count = 0;
    for (const IniFileReport& ini : iniFiles) {
        count += int(ini.missingKeys.size());
        for (const IniFinding& finding : ini.findings)
            count += !finding.bProblem;
    }
    return count;
}

ThemeReport CheckTheme(const CLumvexView& view, bool bProgramPictures)
{
    ThemeReport report;
    report.imageFolder = view.m_strIconPath;
    const std::string resolved = ResolvePath(view.m_strIconPath);
    // An empty path means the working folder here; QFileInfo would not take an empty name for a
    // directory.
    report.bImageFolderFound = QFileInfo(QString::fromStdString(resolved.empty() ? "." : resolved)).isDir();
    std::set<std::string> themeFiles;
    std::vector<std::string> ids;
    for (const PictureId& entry : ExpandedThemePictures()) {
        report.pictures.push_back(CheckPicture(view, entry, themeFiles));
        ids.push_back(entry.id);
    }
    // Needs the complete themeFiles and ids; run inside the loop, it would list files that later
    // ids use.
    report.unusedFiles = FindUnusedFiles(view, themeFiles, ids);

    // Kept in the report so that an empty programPictures can be told from a check that was not
    // asked for.
    report.bProgramPicturesChecked = bProgramPictures;
    if (bProgramPictures)
        for (const ProgramPicture& picture : ProgramPictures())
            report.programPictures.push_back(
                CheckProgramPicture(picture, picture.art == Art::Wallpaper ? view.m_strWallpaper : picture.file));

    report.iniFolder = FolderOf(view.m_strCommonIni);
    report.iniFiles.push_back(CheckIniFile(IniFile::Common, view.m_strCommonIni));
    report.iniFiles.push_back(CheckIniFile(IniFile::MainMenu, view.m_strMainMenuIni));
    report.overflows = FindTextOverflows(view);
    report.screens = SummariseScreens(report.pictures);
    return report;
}
