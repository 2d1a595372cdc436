#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Where a picture is seen: one bit per screen (ScreenId), plus two moments that are not a paint.
using Usage = std::uint32_t;
constexpr Usage On(int screen) { return Usage(1) << screen; }
constexpr Usage kAtStart = Usage(1) << 20;  // measured by the start-up layout
constexpr Usage kPressed = Usage(1) << 21;  // drawn by a click or a key, not by a paint

// How the sample style draws a picture; the variant field refines it.
enum class Art : std::uint8_t {
    Background, Header, SubHeader, ScrollTrack, ScrollThumb, InputScrollTrack, InputScrollThumb,
    SoftKey, Signal, Battery, StatusIcon,
    MenuIcon, MenuFocus, ContainerPiece, SettingPiece, GridPiece, PopupHeaderPiece,
    ListIcon, ContactIcon, Thumbnail, RadioMark, TabIcon, InputIcon,
    InputMatrix, MatrixKey, PopupHeader, PopupBody, OptionMenu, OptionHighlight,
    RadioPreview, AudioPreview, ControllerBand, FiveWay, MeterStart, MeterFinish, MeterFill,
    CalcDisplay, CalcKeypadArea, CalcFiveWay, CalcKeypad, CalcKey, CalcSymbol,
    TabArea, Tab,
    // The program's own pictures under cfg\.
    PhoneBody, IdleOverlay, Wallpaper, PopupBackdrop, GridBackdrop, MusicKeyDown, ChangeViewDown,
};

// The picture a glyph-bearing art shows.
enum class Glyph : std::uint8_t {
    None,
    // list, thumbnail and tab pictures
    Back, Folder, AudioFolder, PhoneMemory, MemoryCard, DownloadFolder, DocFolder, GreetingCard, Others,
    BorderFolder, Picture, Audio, VoiceRecord, Video, TextFile, UnknownFile, Journal, PictureFolder,
    VideoFolder, VoiceFolder, Find, Inbox, Outbox, Drafts, NewMessage, Email, Ring, Vibrate, Silent,
    VibrateThenRing, RingAndVibrate, Sliders, Palette, Globe, Handset, Gear, Person, SimCard, Pinyin,
    Dictionary, Details, Mobile, Bell, Line1,
    // main-menu pictures
    Toolbox, Radio, FileManager, Contacts, Multimedia, Messages, AlarmClock, Calculator, Games, Camera,
    RecentCalls,
};

// The nine pieces of a frame, in the order the frames are drawn.
enum class Piece : std::uint8_t { Centre, Top, Bottom, Left, Right, TopLeft, BottomLeft, BottomRight, TopRight };

struct ThemePicture {
    const char* id;   // holds one %d when levels > 0
    int width;        // the standard size: the size the picture is drawn at with the default layout
    int height;
    int levels;       // %d is every level 0 .. levels - 1
    Usage usage;
    const char* role;
    Art art;
    Glyph glyph;
    int variant;      // art-specific: a piece, a style, a key, a state
};

// A picture of the program itself, loaded by path rather than by id.
struct ProgramPicture {
    const char* file;    // relative to the working folder, as the program names it
    int width;
    int height;
    const char* format;  // what the file is written as
    Usage usage;
    const char* role;
    Art art;
};

// Every theme image id the program looks up.
std::span<const ThemePicture> ThemePictures();
// Every picture the program loads from cfg\.
std::span<const ProgramPicture> ProgramPictures();

// One concrete id: a table row, with its level filled in.
struct PictureId {
    std::string id;
    const ThemePicture* picture;
    int level;  // 0 for ids without %d
};

// The table with every %d expanded, in table order.
std::vector<PictureId> ExpandedThemePictures();
// The row of a concrete id, or nullptr when the table lacks it.
const ThemePicture* FindThemePicture(const std::string& id);

// "main menu", "tools popup" and so on; empty outside 0 .. 14.
const char* ReadableScreenName(int screen);

// "main menu, tools popup" and the like: the names of the screens and moments in `usage`.
std::string UsageText(Usage usage);
// The same with each English name put through `word` and joined by `separator`, for a report
// in another language.
std::string UsageText(Usage usage, std::string (*word)(const std::string& english), const std::string& separator);
