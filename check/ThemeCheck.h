#pragma once

#include "PictureTable.h"

#include <cstdint>
#include <string>
#include <vector>

class CLumvexView;

// What the program finds for one picture, worst first.
enum class PictureState { Missing, Undecodable, Damaged, WrongSize, DefaultOnly, FoundByLetterCase, Found };

const char* PictureStateName(PictureState state);  // "missing", "undecodable", ...

// Why the image kit refuses a file of `bytes`: "does not decode", or "too large (...)" for its
// size; in the language of the loaded program texts when `bTranslated`.
std::string PictureRefusal(std::uint64_t bytes, bool bTranslated);
bool IsProblem(PictureState state);

struct PictureFinding {
    std::string id;
    const ThemePicture* picture = nullptr;
    PictureState state = PictureState::Missing;
    std::string file;        // the file that loads, as the program names it; empty when none does
    std::string brokenFile;  // a file tried before it (or alone) that does not decode
    std::string brokenReason;  // why brokenFile is refused: "does not decode", "too large (...)"
    std::uint64_t brokenBytes = 0;  // the size of brokenFile
    std::string damage;      // how `file` decodes short of whole; empty when it is whole
    std::string diskName;    // the name on disk when it differs from `file` in letter case
    int width = 0;           // the decoded size of `file`
    int height = 0;
};

// A picture of the program itself under the working folder.
struct ProgramPictureFinding {
    std::string file;
    const char* role = "";
    PictureState state = PictureState::Missing;
    int width = 0;
    int height = 0;
    std::string note;  // why it is undecodable or how it is damaged
    std::uint64_t bytes = 0;  // the size of the file shown
    std::string installedCopy;  // what is shown instead when the working folder lacks the file
};

// A file of the image folder that no lookup loads.
struct UnusedFile {
    std::string name;
    std::string nearestId;  // empty when no id is close
    std::vector<std::string> lookedFor;  // when named after an id but for its extension: the names tried
    bool bProblem = false;  // a picture or a likely typo, rather than some other file
};

enum class IniFindingKind { UnknownSection, SectionOfOtherFile, UnknownKey, NotAnInteger };

struct IniFinding {
    int line = 0;
    IniFindingKind kind = IniFindingKind::UnknownSection;
    std::string section;
    std::string key;
    std::string value;
    std::string nearest;  // the known name it is likely meant to be, or the file it belongs in
    int readsAs = 0;      // for NotAnInteger: what the program reads
    bool bProblem = false;
};

const char* IniFindingName(IniFindingKind kind);

// A key the program reads that the file lacks: the program then uses its default. A note.
struct MissingKey {
    std::string section;
    std::string key;
    int defaultValue = 0;
};

struct IniFileReport {
    std::string name;  // "common.ini"
    std::string path;  // as the program names it
    bool bFound = false;
    std::string encoding;  // "ASCII", "UTF-8", "UTF-8 with BOM" or "GBK"
    std::vector<IniFinding> findings;
    std::vector<MissingKey> missingKeys;  // in the order the program's table names them
};

// A text wider than the box it is drawn in, so that the handset cuts it off. A warning.
struct TextOverflow {
    int screen = 0;
    std::string text;
    std::string fontSection;  // of common.ini
    int fontSize = 0;
    int boxWidth = 0;
    int textWidth = 0;
};

struct ScreenSummary {
    int screen = 0;
    std::vector<std::string> lacking;    // ids missing, undecodable, damaged or only in default_icons\ (theme)
    std::vector<std::string> wrongSize;  // ids at another size than their standard one
    bool Complete() const { return lacking.empty() && wrongSize.empty(); }
};

struct ThemeReport {
    std::string imageFolder;
    std::string iniFolder;  // the folder of the two ini files
    bool bImageFolderFound = false;
    std::string fallbackFolder;
    std::vector<PictureFinding> pictures;  // every id of the table, in table order
    bool bProgramPicturesChecked = false;
    std::vector<ProgramPictureFinding> programPictures;
    std::vector<UnusedFile> unusedFiles;
    std::vector<IniFileReport> iniFiles;
    std::vector<TextOverflow> overflows;  // the ini folder's font sizes against the boxes they fill
    std::vector<ScreenSummary> screens;  // one per screen

    // Problems by where they are: the image folder (with default_icons\), the program's
    // pictures under cfg\, the ini folder.
    int ImageProblemCount() const;
    int ProgramProblemCount() const;
    int IniProblemCount() const;
    int ProblemCount() const;
    int WarningCount() const;
    // Ini findings that are not problems, and keys the files lack.
    int NoteCount() const;
};

// Checks the theme `view` uses: its image folder, default_icons\ and its two ini files, with the
// program's own lookup. The program's pictures under cfg\ are checked when asked, as they belong
// to a working folder rather than to a theme.
ThemeReport CheckTheme(const CLumvexView& view, bool bProgramPictures);
