/*
 * Holds the catalogue of the theme's pictures and of those loaded from cfg\, each with its
 * standard size, the screens that show it and the art that draws its sample. Small constexpr
 * builders fill the repetitive rows at compile time. ExpandedThemePictures turns a row with %d
 * into one concrete id for each level, FindThemePicture searches that expansion, and UsageText
 * puts a usage mask into words. The rows live in static tables, so the spans and row pointers
 * handed out stay valid for the whole run.
 */
#include "PictureTable.h"

#include "ScreenId.h"
#include "Variants.h"

#include <array>

namespace {

// Sets the low kScreenCount bits: 15 screens give (1 << 15) - 1 = 0x7FFF. kAtStart and kPressed
// sit at bits 20 and 21, so the screen count must stay at 20 or below to keep them apart.
constexpr Usage kEveryScreen = (Usage(1) << kScreenCount) - 1;
// Idle is left out because it has signal and battery rows of its own, 22 pixels high instead of
// 32, and no title header.
constexpr Usage kHeaderScreens = kEveryScreen & ~On(SCREEN_IDLE);
// Screens drawn on the common frame of background, header and scroll bar.
constexpr Usage kFramed = On(SCREEN_MAINMENU) | On(SCREEN_MULTIMEDIA) | On(SCREEN_MYMEDIA) | On(SCREEN_MESSAGES)
                          | On(SCREEN_POPUP) | On(SCREEN_FILEMANAGER) | On(SCREEN_MEMORYCARD) | On(SCREEN_PROFILES)
                          | On(SCREEN_CONTACTS) | On(SCREEN_CREATEMESSAGE);
constexpr Usage kPlainBackground = kFramed | On(SCREEN_CALCULATOR) | On(SCREEN_TABS);
// This mask is neither every screen nor every screen but idle, so UsageText spells out its 14
// names.
constexpr Usage kWithOptionMenu = kEveryScreen & ~On(SCREEN_TABS);
constexpr Usage kLists = On(SCREEN_MULTIMEDIA) | On(SCREEN_MYMEDIA) | On(SCREEN_MESSAGES) | On(SCREEN_POPUP)
                         | On(SCREEN_FILEMANAGER) | On(SCREEN_MEMORYCARD) | On(SCREEN_PROFILES) | On(SCREEN_CONTACTS);
// Carries kPressed itself, whereas rows using kFileManagers or kPlayers add it by hand. Compared
// with kLists it lacks profiles and contacts, so the setting_*_hs pictures are not listed for
// those two.
constexpr Usage kPressableLists = kPressed | On(SCREEN_MULTIMEDIA) | On(SCREEN_MYMEDIA) | On(SCREEN_MESSAGES)
                                  | On(SCREEN_POPUP) | On(SCREEN_FILEMANAGER) | On(SCREEN_MEMORYCARD);
constexpr Usage kFileManagers = On(SCREEN_FILEMANAGER) | On(SCREEN_MEMORYCARD);
// Of the two players only the music player has this bar, and the standard heights allow for it: 37
// header + 28 sub-header + 181 picture + 38 controller + 36 soft keys = 320, against 37 + 209 + 38
// + 36 = 320 for the radio.
constexpr Usage kSubHeaded = On(SCREEN_MULTIMEDIA) | On(SCREEN_MUSICPLAYER) | On(SCREEN_FILEMANAGER)
                             | On(SCREEN_MEMORYCARD) | On(SCREEN_CREATEMESSAGE);
constexpr Usage kPlayers = On(SCREEN_FMRADIO) | On(SCREEN_MUSICPLAYER);
constexpr Usage kMainMenu = On(SCREEN_MAINMENU);
// The standard heights fill the display here too: 37 header + 99 display area + 148 keypad area +
// 36 soft keys = 320.
constexpr Usage kCalculator = On(SCREEN_CALCULATOR);
constexpr Usage kTabs = On(SCREEN_TABS);
constexpr Usage kCreateMessage = On(SCREEN_CREATEMESSAGE);

constexpr int kListIcon = 24;
constexpr int kThumb = 48;
// Equals the default of Bg_Size_Std in IniTable.cpp. Change the two together, since a standard
// size is the one drawn with the default layout.
constexpr int kMenuCell = 49;
constexpr int kRowWidth = 232;  // the display less the scroll bar
constexpr int kRowHeight = 36;

using enum Art;
using enum Glyph;

// Levels and variant are 0, so the glyph alone tells one row icon from another. The usage is a
// mask, which lets one icon serve several screens.
constexpr ThemePicture RowIcon(const char* id, Glyph glyph, Usage usage)
{
    return {id, kListIcon, kListIcon, 0, usage, "list row icon", ListIcon, glyph, 0};
}

// Takes one screen number, not a mask as RowIcon does: On does the shift here, so passing On(...)
// would shift twice.
constexpr ThemePicture Thumb(const char* id, Glyph glyph, int screen)
{
    return {id, kThumb, kThumb, 0, On(screen), "thumbnail-view picture", Thumbnail, glyph, 0};
}

// Any look other than kResting counts as pressed and gains kPressed and the pressed role. `also`
// adds screens beyond the main menu: settings_std ends up with On(SCREEN_MAINMENU) |
// On(SCREEN_POPUP).
constexpr ThemePicture MenuPicture(const char* id, Glyph glyph, int look, Usage also = 0)
{
    // The parentheses are needed: | binds tighter than ?:, so without them `also` would join only
    // the pressed branch and a resting picture would lose its extra screens.
    return {id,       kMenuCell, kMenuCell,
            0,        (look == kResting ? kMainMenu : kMainMenu | kPressed) | also,
            look == kResting ? "main-menu icon" : "main-menu icon, pressed",
            MenuIcon, glyph,     look};
}

// FramePiece packs piece and style into the single variant number, so one art value covers all the
// parts of a frame in each of its styles. Style 0 is resting and 1 pressed. Edges run the full
// side of the centre and have their own thickness: griditem_top_h is 75 by 6 and griditem_left_h 6
// by 91 around a centre of 75 by 91.
constexpr ThemePicture Frame(const char* id, int width, int height, Usage usage, const char* role, Art art,
                             Piece piece, int style = 0)
{
    return {id, width, height, 0, usage, role, art, None, FramePiece(piece, style)};
}

// The character itself becomes the variant: '7' is stored as its character code, not as the number
// 7. Key C is written out in full in the table because it also needs kAtStart, which this builder
// does not set.
constexpr ThemePicture CalcKeyPressed(const char* id, char label)
{
    return {id, 40, 22, 0, kCalculator | kPressed, "calculator key, pressed", CalcKey, None, label};
}

// Shared role texts describe all pieces of one frame alike. kBothRows is for setting_bottomleft,
// the one corner that both states use.
constexpr const char* kFocusRow = "focused list row";
constexpr const char* kPressedRow = "focused list row, pressed";
constexpr const char* kBothRows = "focused list row, resting and pressed";
constexpr const char* kFocusCell = "focused thumbnail";
constexpr const char* kPressedCell = "focused thumbnail, pressed";
constexpr const char* kIconFrame = "frame of the focused main-menu icon";
constexpr const char* kPopupFrame = "frame of the tools popup's header";

// Columns follow ThemePicture: id, width, height, levels, usage, role, art, glyph, variant. Ids
// must be unique once expanded, since FindThemePicture stops at the first match, and a row with
// levels above 0 needs a %d in its id. Row order is also the order of ExpandedThemePictures. Two
// rows carry kAtStart, the scroll field's thumb and calculator key C: their sizes feed the
// start-up layout, so changing them moves more than the picture itself.
constexpr auto kThemePictures = std::to_array<ThemePicture>({
    // Status bar and soft keys.
    {"signal_%d_idle1", 30, 22, 6, On(SCREEN_IDLE), "signal strength, idle screen", Signal, None, kIdleBar},
    {"batt_level_%d_idle10", 30, 22, 4, On(SCREEN_IDLE), "battery level, idle screen", Battery, None, kIdleBar},
    {"signal_%d_hed1", 30, 32, 6, kHeaderScreens, "signal strength over the header", Signal, None, kHeaderBar},
    {"batt_level_%d_hed2", 30, 32, 4, kHeaderScreens, "battery level over the header", Battery, None, kHeaderBar},
    {"alert_ring_idle8", 20, 22, 0, On(SCREEN_IDLE), "ring alert indicator, idle screen", StatusIcon, Bell, kIdleBar},
    {"active_line_1_idle9", 20, 22, 0, On(SCREEN_IDLE), "active line indicator, idle screen", StatusIcon, Line1,
     kIdleBar},
    {"softkey_lft_bg_std", 120, 36, 0, kEveryScreen, "left soft key", SoftKey, None, kLeftKey},
    {"softkey_rgt_bg_std", 120, 36, 0, kEveryScreen, "right soft key", SoftKey, None, kRightKey},
    {"softkey_lft_bg_sel", 120, 36, 0, kEveryScreen | kPressed, "left soft key, pressed", SoftKey, None,
     kLeftKey + kPressedKey},
    {"softkey_rgt_bg_sel", 120, 36, 0, kEveryScreen | kPressed, "right soft key, pressed", SoftKey, None,
     kRightKey + kPressedKey},

    // The common frame of the menu and list screens.
    {"fdbsl01_bg", 240, 320, 0, kPlainBackground, "screen background", Background, None, 0},
    {"header_bg_std", 240, 37, 0, kHeaderScreens, "title header", Header, None, 0},
    {"scrollbar_track_center_std", 8, 247, 0, kFramed, "scroll bar track", ScrollTrack, None, 0},
    {"scrollbar_thumb_center_std", 8, 197, 0, kFramed, "scroll bar thumb", ScrollThumb, None, 0},
    {"scrollbar_field_thumb_center_std", 8, 197, 0, kAtStart, "its width narrows the main-menu grid", ScrollThumb,
     None, 0},
    {"aia_bg_std", 240, 28, 0, kSubHeaded, "sub-header bar", SubHeader, None, 0},

    // Option menu.
    {"optmenu_bg_std", 152, 144, 0, kWithOptionMenu, "option menu background", OptionMenu, None, 0},
    {"optmenu_item_bg_h", 152, 24, 0, kWithOptionMenu, "highlighted option entry", OptionHighlight, None, 0},

    // Main menu.
    MenuPicture("office_tools_std", Toolbox, kResting),
    // The tools popup is opened from this entry and shows its icon in its header.
    MenuPicture("settings_std", Gear, kResting, On(SCREEN_POPUP)),
    MenuPicture("mp_radio_std", Radio, kResting),
    MenuPicture("fm_std", FileManager, kResting),
    MenuPicture("ctact_std", Contacts, kResting),
    MenuPicture("multimedia_std", Multimedia, kResting),
    MenuPicture("msg_std", Messages, kResting),
    MenuPicture("alarm_clock_std", AlarmClock, kResting),
    MenuPicture("calculator_std", Calculator, kResting),
    MenuPicture("games_std", Games, kResting),
    MenuPicture("camera_std", Camera, kResting),
    MenuPicture("recnt_call_std", RecentCalls, kResting),
    MenuPicture("office_tools_ani", Toolbox, kHighlighted),
    MenuPicture("settings_ani", Gear, kHighlighted),
    MenuPicture("mp_radio_ani", Radio, kHighlighted),
    MenuPicture("fm_ani", FileManager, kHighlighted),
    MenuPicture("ctact_ani", Contacts, kHighlighted),
    MenuPicture("multimedia_ani", Multimedia, kHighlighted),
    MenuPicture("msg_ani", Messages, kHighlighted),
    MenuPicture("alarm_clock_ani", AlarmClock, kHighlighted),
    MenuPicture("calculator_ani", Calculator, kHighlighted),
    MenuPicture("games_ani", Games, kHighlighted),
    MenuPicture("camera_ani", Camera, kHighlighted),
    {"mm_imgcontain01_bg_h", kMenuCell, kMenuCell, 0, kMainMenu, "background of the focused main-menu icon",
     MenuFocus, None, 0},
    Frame("mm_imgcontain01_top_h", kMenuCell, 6, kMainMenu, kIconFrame, ContainerPiece, Piece::Top),
    Frame("mm_imgcontain01_bottom_h", kMenuCell, 6, kMainMenu, kIconFrame, ContainerPiece, Piece::Bottom),
    Frame("mm_imgcontain01_left_h", 6, kMenuCell, kMainMenu, kIconFrame, ContainerPiece, Piece::Left),
    Frame("mm_imgcontain01_right_h", 6, kMenuCell, kMainMenu, kIconFrame, ContainerPiece, Piece::Right),
    Frame("mm_imgcontain01_topleft_h", 8, 8, kMainMenu, kIconFrame, ContainerPiece, Piece::TopLeft),
    Frame("mm_imgcontain01_bottomleft", 8, 8, kMainMenu, kIconFrame, ContainerPiece, Piece::BottomLeft),
    Frame("mm_imgcontain01_bottomright_h", 8, 8, kMainMenu, kIconFrame, ContainerPiece, Piece::BottomRight),
    Frame("mm_imgcontain01_topright_h", 8, 8, kMainMenu, kIconFrame, ContainerPiece, Piece::TopRight),

    // The focused list row: style 0 resting, style 1 pressed; both share one bottom-left corner.
    Frame("setting_bg_h", kRowWidth, kRowHeight, kLists, kFocusRow, SettingPiece, Piece::Centre),
    Frame("setting_top_h", kRowWidth, 2, kLists, kFocusRow, SettingPiece, Piece::Top),
    Frame("setting_bottom_h", kRowWidth, 2, kLists, kFocusRow, SettingPiece, Piece::Bottom),
    Frame("setting_left_h", 2, kRowHeight, kLists, kFocusRow, SettingPiece, Piece::Left),
    Frame("setting_right_h", 2, kRowHeight, kLists, kFocusRow, SettingPiece, Piece::Right),
    Frame("setting_topleft_h", 4, 4, kLists, kFocusRow, SettingPiece, Piece::TopLeft),
    Frame("setting_bottomleft", 4, 4, kLists | kPressableLists, kBothRows, SettingPiece, Piece::BottomLeft),
    Frame("setting_bottomright_h", 4, 4, kLists, kFocusRow, SettingPiece, Piece::BottomRight),
    Frame("setting_topright_h", 4, 4, kLists, kFocusRow, SettingPiece, Piece::TopRight),
    Frame("setting_bg_hs", kRowWidth, kRowHeight, kPressableLists, kPressedRow, SettingPiece, Piece::Centre, 1),
    Frame("setting_top_hs", kRowWidth, 2, kPressableLists, kPressedRow, SettingPiece, Piece::Top, 1),
    Frame("setting_bottom_hs", kRowWidth, 2, kPressableLists, kPressedRow, SettingPiece, Piece::Bottom, 1),
    Frame("setting_left_hs", 2, kRowHeight, kPressableLists, kPressedRow, SettingPiece, Piece::Left, 1),
    Frame("setting_right_hs", 2, kRowHeight, kPressableLists, kPressedRow, SettingPiece, Piece::Right, 1),
    Frame("setting_topleft_hs", 4, 4, kPressableLists, kPressedRow, SettingPiece, Piece::TopLeft, 1),
    Frame("setting_bottomright_hs", 4, 4, kPressableLists, kPressedRow, SettingPiece, Piece::BottomRight, 1),
    Frame("setting_topright_hs", 4, 4, kPressableLists, kPressedRow, SettingPiece, Piece::TopRight, 1),

    // List rows.
    RowIcon("gen_back_to_arrw_small", Back, On(SCREEN_MULTIMEDIA) | On(SCREEN_MEMORYCARD)),
    RowIcon("fm_folder_small", Folder, On(SCREEN_MULTIMEDIA) | On(SCREEN_MESSAGES)),
    RowIcon("fm_audio_folder_small", AudioFolder, On(SCREEN_MULTIMEDIA) | On(SCREEN_MYMEDIA)),
    RowIcon("fm_phone_mem_small", PhoneMemory, On(SCREEN_FILEMANAGER)),
    RowIcon("fm_memory_card_small", MemoryCard, kFileManagers),
    RowIcon("fm_dwnld_folder_small", DownloadFolder, On(SCREEN_FILEMANAGER)),
    RowIcon("fm_my_doc_folder_small", DocFolder, On(SCREEN_FILEMANAGER)),
    RowIcon("CMCC_MMS_Cards_S", GreetingCard, On(SCREEN_FILEMANAGER)),
    RowIcon("CMCC_Others_S", Others, On(SCREEN_FILEMANAGER)),
    RowIcon("fm_border_folder_small", BorderFolder, On(SCREEN_FILEMANAGER)),
    RowIcon("fm_pic_small", Picture, On(SCREEN_MEMORYCARD)),
    RowIcon("fm_audio_small", Audio, On(SCREEN_MEMORYCARD) | On(SCREEN_MUSICPLAYER)),
    RowIcon("fm_voice_record_small", VoiceRecord, On(SCREEN_MEMORYCARD)),
    RowIcon("fm_vid_small", Video, On(SCREEN_MEMORYCARD)),
    RowIcon("msg_receipt_request_small", TextFile, On(SCREEN_MEMORYCARD)),
    RowIcon("msg_unsupport_file_type_small", UnknownFile, On(SCREEN_MEMORYCARD)),
    RowIcon("fm_invis_link_small", Journal, On(SCREEN_MYMEDIA)),
    RowIcon("fm_pict_folder_small", PictureFolder, On(SCREEN_MYMEDIA)),
    RowIcon("fm_vid_folder_small", VideoFolder, On(SCREEN_MYMEDIA)),
    RowIcon("fm_voice_record_folder_small", VoiceFolder, On(SCREEN_MYMEDIA)),
    RowIcon("wap_find_small", Find, On(SCREEN_MYMEDIA)),
    RowIcon("msg_inbox_small", Inbox, On(SCREEN_MESSAGES)),
    RowIcon("msg_outbox_small", Outbox, On(SCREEN_MESSAGES)),
    RowIcon("msg_draft_folder_small", Drafts, On(SCREEN_MESSAGES)),
    RowIcon("msg_create_msg_small", NewMessage, On(SCREEN_MESSAGES)),
    RowIcon("msg_email_small", Email, On(SCREEN_MESSAGES)),
    RowIcon("pfile_ring_small", Ring, On(SCREEN_PROFILES)),
    RowIcon("pfile_vib_small", Vibrate, On(SCREEN_PROFILES)),
    RowIcon("pfile_silent_small", Silent, On(SCREEN_PROFILES)),
    RowIcon("pfile_vib_then_ring_small", VibrateThenRing, On(SCREEN_PROFILES)),
    RowIcon("pfile_ring_vib_small", RingAndVibrate, On(SCREEN_PROFILES)),
    RowIcon("gen_accelerator_1_small", Sliders, On(SCREEN_POPUP)),
    RowIcon("gen_accelerator_2_small", Palette, On(SCREEN_POPUP)),
    RowIcon("gen_accelerator_3_small", Globe, On(SCREEN_POPUP)),
    RowIcon("gen_accelerator_4_small", Handset, On(SCREEN_POPUP)),
    RowIcon("gen_accelerator_5_small", Gear, On(SCREEN_POPUP)),
    {"ctact_pic_id_thb", 50, 50, 0, On(SCREEN_CONTACTS), "contact row picture", ContactIcon, Person, 0},
    {"sim_apps_std", 50, 50, 0, On(SCREEN_CONTACTS), "SIM contact row picture", ContactIcon, SimCard, 0},
    {"singlesel_mark_indicator_sel", 16, 24, 0, On(SCREEN_PROFILES), "radio mark of the active profile", RadioMark,
     None, kHighlighted},
    {"radiobtn_mark_indicator_std", 16, 24, 0, On(SCREEN_PROFILES), "radio mark of the other profiles", RadioMark,
     None, kResting},

    // Thumbnail view of the file manager.
    Frame("griditem_bg_h", 75, 91, kFileManagers, kFocusCell, GridPiece, Piece::Centre),
    Frame("griditem_top_h", 75, 6, kFileManagers, kFocusCell, GridPiece, Piece::Top),
    Frame("griditem_bottom_h", 75, 6, kFileManagers, kFocusCell, GridPiece, Piece::Bottom),
    Frame("griditem_left_h", 6, 91, kFileManagers, kFocusCell, GridPiece, Piece::Left),
    Frame("griditem_right_h", 6, 91, kFileManagers, kFocusCell, GridPiece, Piece::Right),
    Frame("griditem_topleft_h", 8, 8, kFileManagers, kFocusCell, GridPiece, Piece::TopLeft),
    Frame("griditem_bottomleft_h", 8, 8, kFileManagers, kFocusCell, GridPiece, Piece::BottomLeft),
    Frame("griditem_bottomright_h", 8, 8, kFileManagers, kFocusCell, GridPiece, Piece::BottomRight),
    Frame("griditem_topright_h", 8, 8, kFileManagers, kFocusCell, GridPiece, Piece::TopRight),
    Frame("griditem_bg_hs", 75, 91, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::Centre, 1),
    Frame("griditem_top_hs", 75, 6, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::Top, 1),
    Frame("griditem_bottom_hs", 75, 6, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::Bottom, 1),
    Frame("griditem_left_hs", 6, 91, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::Left, 1),
    Frame("griditem_right_hs", 6, 91, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::Right, 1),
    Frame("griditem_topleft_hs", 8, 8, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::TopLeft, 1),
    Frame("griditem_bottomleft_hs", 8, 8, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::BottomLeft, 1),
    Frame("griditem_bottomright_hs", 8, 8, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::BottomRight,
          1),
    Frame("griditem_topright_hs", 8, 8, kFileManagers | kPressed, kPressedCell, GridPiece, Piece::TopRight, 1),
    Thumb("fm_memory_card_thb", MemoryCard, SCREEN_FILEMANAGER),
    Thumb("fm_dwnld_folder_thb", DownloadFolder, SCREEN_FILEMANAGER),
    Thumb("fm_my_doc_folder_thb", DocFolder, SCREEN_FILEMANAGER),
    Thumb("CMCC_MMS_Cards_B", GreetingCard, SCREEN_FILEMANAGER),
    Thumb("CMCC_Others_B", Others, SCREEN_FILEMANAGER),
    Thumb("fm_border_folder_thb", BorderFolder, SCREEN_FILEMANAGER),
    Thumb("gen_back_to_arrw_thb", Back, SCREEN_MEMORYCARD),
    Thumb("fm_pic_thb", Picture, SCREEN_MEMORYCARD),
    Thumb("fm_audio_thb", Audio, SCREEN_MEMORYCARD),
    Thumb("fm_voice_record_thb", VoiceRecord, SCREEN_MEMORYCARD),
    Thumb("fm_vid_thb", Video, SCREEN_MEMORYCARD),
    Thumb("msg_receipt_request_thb", TextFile, SCREEN_MEMORYCARD),
    Thumb("msg_unsupport_type_thb", UnknownFile, SCREEN_MEMORYCARD),

    // Message editor.
    {"input_pinyin_small", 22, 24, 0, kCreateMessage, "input-mode indicator", InputIcon, Pinyin, 0},
    {"input_dict_cmplte_small", 22, 24, 0, kCreateMessage, "word-completion indicator", InputIcon, Dictionary, 0},
    {"input_matrix_bg_std", 102, 92, 0, kCreateMessage, "input box behind the key matrix", InputMatrix, None, 0},
    {"matrixitem_bg_std", 34, 30, 0, kCreateMessage, "key of the input matrix", MatrixKey, None, kResting},
    {"matrixitem_bg_h", 34, 30, 0, kCreateMessage, "highlighted key of the input matrix", MatrixKey, None,
     kHighlighted},
    {"scrollbar_input_track_center_std", 4, 92, 0, kCreateMessage, "input box scroll track", InputScrollTrack, None,
     0},
    {"scrollbar_input_thumb_center_std", 4, 50, 0, kCreateMessage, "input box scroll thumb", InputScrollThumb, None,
     0},

    // Tools popup.
    {"popup_header_bg_std", 240, 56, 0, On(SCREEN_POPUP), "popup header band; its height places the rows",
     PopupHeader, None, 0},
    {"popup_bg_std", 240, 247, 0, On(SCREEN_POPUP), "popup body", PopupBody, None, 0},
    Frame("popup_header_top_std", 240, 3, On(SCREEN_POPUP), kPopupFrame, PopupHeaderPiece, Piece::Top),
    Frame("popup_header_bottom_std", 240, 3, On(SCREEN_POPUP), kPopupFrame, PopupHeaderPiece, Piece::Bottom),
    Frame("popup_header_left_std", 3, 56, On(SCREEN_POPUP), kPopupFrame, PopupHeaderPiece, Piece::Left),
    Frame("popup_header_right_std", 3, 56, On(SCREEN_POPUP), kPopupFrame, PopupHeaderPiece, Piece::Right),
    Frame("popup_header_topleft_std", 3, 3, On(SCREEN_POPUP), kPopupFrame, PopupHeaderPiece, Piece::TopLeft),
    Frame("popup_header_bottomleft_std", 3, 3, On(SCREEN_POPUP), kPopupFrame, PopupHeaderPiece, Piece::BottomLeft),
    Frame("popup_header_bottomright_std", 3, 3, On(SCREEN_POPUP), kPopupFrame, PopupHeaderPiece,
          Piece::BottomRight),
    Frame("popup_header_topright_std", 3, 3, On(SCREEN_POPUP), kPopupFrame, PopupHeaderPiece, Piece::TopRight),

    // FM radio and music player.
    {"mp_gen_radio_pvarea", 240, 209, 0, On(SCREEN_FMRADIO), "FM radio picture area", RadioPreview, None, 0},
    {"mp_gen_audio_prvarea", 240, 181, 0, On(SCREEN_MUSICPLAYER), "music player picture area", AudioPreview, None, 0},
    {"media_controller_bg_std", 240, 38, 0, kPlayers, "media controller band", ControllerBand, None, 0},
    {"fiveway_std", 32, 32, 0, kPlayers, "five-way key", FiveWay, None, kNoPart},
    {"fiveway_up_sel", 32, 32, 0, kPlayers | kPressed, "five-way key, up pressed", FiveWay, None, kUpPart},
    {"fiveway_down_sel", 32, 32, 0, kPlayers | kPressed, "five-way key, down pressed", FiveWay, None, kDownPart},
    {"fiveway_left_sel", 32, 32, 0, kPlayers | kPressed, "five-way key, left pressed", FiveWay, None, kLeftPart},
    {"fiveway_right_sel", 32, 32, 0, kPlayers | kPressed, "five-way key, right pressed", FiveWay, None, kRightPart},
    {"fiveway_center_sel", 32, 32, 0, kPlayers | kPressed, "five-way key, centre pressed", FiveWay, None,
     kCentrePart},
    {"meter02_filled_start_std", 4, 10, 0, On(SCREEN_MUSICPLAYER), "start of the progress meter", MeterStart, None,
     0},
    {"meter02_filled_finish_std", 4, 10, 0, On(SCREEN_MUSICPLAYER), "end of the progress meter", MeterFinish, None,
     0},
    {"meter01_filled_segment_std", 42, 6, 0, On(SCREEN_MUSICPLAYER), "filled part of the progress meter", MeterFill,
     None, 0},

    // Calculator.
    {"calculator_display_area_bg", 240, 99, 0, kCalculator, "calculator display", CalcDisplay, None, 0},
    {"calculator_keypad_area_bg", 240, 148, 0, kCalculator, "area behind the calculator keys", CalcKeypadArea, None,
     0},
    {"calculator_fiveway_normal", 62, 62, 0, kCalculator, "calculator operation key", CalcFiveWay, None, kNoPart},
    {"calculator_fiveway_add", 62, 62, 0, kCalculator | kPressed, "operation key, + pressed", CalcFiveWay, None,
     kUpPart},
    {"calculator_fiveway_subtract", 62, 62, 0, kCalculator | kPressed, "operation key, - pressed", CalcFiveWay, None,
     kDownPart},
    {"calculator_fiveway_multiply", 62, 62, 0, kCalculator | kPressed, "operation key, x pressed", CalcFiveWay, None,
     kLeftPart},
    {"calculator_fiveway_divide", 62, 62, 0, kCalculator | kPressed, "operation key, / pressed", CalcFiveWay, None,
     kRightPart},
    {"calculator_fiveway_equal", 62, 62, 0, kCalculator | kPressed, "operation key, = pressed", CalcFiveWay, None,
     kCentrePart},
    {"calculator_keypad_unp", 130, 120, 0, kCalculator, "calculator keys; the pressed keys sit on it", CalcKeypad,
     None, 0},
    CalcKeyPressed("calculator_keypad_1_p", '1'),
    CalcKeyPressed("calculator_keypad_2_p", '2'),
    CalcKeyPressed("calculator_keypad_3_p", '3'),
    CalcKeyPressed("calculator_keypad_4_p", '4'),
    CalcKeyPressed("calculator_keypad_5_p", '5'),
    CalcKeyPressed("calculator_keypad_6_p", '6'),
    CalcKeyPressed("calculator_keypad_7_p", '7'),
    CalcKeyPressed("calculator_keypad_8_p", '8'),
    CalcKeyPressed("calculator_keypad_9_p", '9'),
    CalcKeyPressed("calculator_keypad_0_p", '0'),
    {"calculator_keypad_c_p", 40, 22, 0, kCalculator | kPressed | kAtStart,
     "calculator key C, pressed; its size sizes every key", CalcKey, None, 'C'},
    CalcKeyPressed("calculator_keypad_dec_p", '.'),
    {"calculator_symbol_memory", 16, 20, 0, kCalculator, "memory symbol in the display", CalcSymbol, None,
     kMemorySymbol},
    {"calculator_symbol_add", 14, 14, 0, kCalculator | kPressed, "operation symbol +", CalcSymbol, None,
     kAddSymbol},
    {"calculator_symbol_subtract", 14, 14, 0, kCalculator | kPressed, "operation symbol -", CalcSymbol, None,
     kSubtractSymbol},
    {"calculator_symbol_multiply", 14, 14, 0, kCalculator | kPressed, "operation symbol x", CalcSymbol, None,
     kMultiplySymbol},
    {"calculator_symbol_divide", 14, 14, 0, kCalculator | kPressed, "operation symbol /", CalcSymbol, None,
     kDivideSymbol},

    // Tabs.
    {"navtab_tabarea_bg_std", 240, 30, 0, kTabs, "tab row background", TabArea, None, 0},
    {"navtab_tab_sel", 60, 30, 0, kTabs, "selected tab", Tab, None, kHighlighted},
    {"navtab_tab_std", 60, 30, 0, kTabs, "tab; its width spaces the tabs", Tab, None, kResting},
    {"gen_details_tab", 40, 24, 0, kTabs, "details tab icon", TabIcon, Details, 0},
    {"ctact_mobile_tab", 40, 24, 0, kTabs, "phone tab icon", TabIcon, Mobile, 0},
    {"ctact_sim_tab", 40, 24, 0, kTabs, "SIM card tab icon", TabIcon, SimCard, 0},
    {"fm_memory_card_tab", 40, 24, 0, kTabs, "memory card tab icon", TabIcon, MemoryCard, 0},
});

constexpr auto kProgramPictures = std::to_array<ProgramPicture>({
    {"cfg\\2.png", 384, 800, "PNG", kEveryScreen, "phone body, drawn over the display", PhoneBody},
    {"cfg\\data.png", 240, 320, "PNG", On(SCREEN_IDLE), "idle screen overlay", IdleOverlay},
    {"cfg\\e2.jpg", 240, 320, "JPEG", On(SCREEN_IDLE), "default wallpaper", Wallpaper},
    {"cfg\\x.png", 240, 320, "PNG", On(SCREEN_POPUP), "backdrop behind the tools popup", PopupBackdrop},
    {"cfg\\griditem_bg.png", 54, 54, "PNG", kFileManagers, "backdrop behind each thumbnail", GridBackdrop},
    {"cfg\\music_button_down.bmp", 35, 35, "BMP", kEveryScreen | kPressed, "music key of the body, pressed",
     MusicKeyDown},
    {"cfg\\change_view.png", 44, 28, "PNG", kFileManagers | kPressed, "change-view key of the body, pressed",
     ChangeViewDown},
});

// Indexed by screen number, so the order must follow ScreenId. The explicit size makes a surplus
// name a compile error, but too few names would leave null pointers at the end, which UsageText
// cannot turn into strings. Add a name together with each new screen.
constexpr const char* kReadableScreenNames[kScreenCount] = {
    "idle",     "main menu",    "multimedia", "FM radio",   "music player", "my media",  "messages",       "tools popup",
    "file manager", "memory card", "profiles", "calculator", "tabs",         "contacts", "create message",
};

} // namespace

// Gives the rows unexpanded, with %d still in the ids; use ExpandedThemePictures for names that
// can be looked up.
std::span<const ThemePicture> ThemePictures() { return kThemePictures; }

std::span<const ProgramPicture> ProgramPictures() { return kProgramPictures; }

// A row without levels yields one entry, a row with levels one for each: the two signal and two
// battery rows become 6 + 4 + 6 + 4 = 20 entries. Each call builds a new vector, while the picture
// pointers in it refer to the static table and outlive it.
std::vector<PictureId> ExpandedThemePictures()
{
    std::vector<PictureId> ids;
    // The loop must go by reference: &picture is stored in the result, and the address of a loop
    // copy would dangle.
    for (const ThemePicture& picture : kThemePictures) {
        // A plain id is taken as it stands. Its level 0 looks like the first level of a %d row;
        // picture->levels tells them apart.
        if (picture.levels == 0) {
            ids.push_back({picture.id, &picture, 0});
            continue;
        }
        const std::string pattern = picture.id;
        // Relies on the table rule that a row with levels holds %d: for a missing mark find
        // returns npos, and npos + 2 below would wrap round to 1. Only the first %d is replaced.
        const std::size_t at = pattern.find("%d");
        // Joins the text before the mark, the level and the text after it. In batt_level_%d_idle10
        // the mark is at 11 and the rest starts at 13, so level 2 gives batt_level_2_idle10. With
        // 4 levels the last one is 3.
        for (int level = 0; level < picture.levels; ++level)
            ids.push_back({pattern.substr(0, at) + std::to_string(level) + pattern.substr(at + 2), &picture, level});
    }
    return ids;
}

// Compares whole ids, case included: signal_5_idle1 is found, while signal_6_idle1 and the pattern
// signal_%d_idle1 are not. The result is the table row, so the level that matched is not reported;
// a caller who needs it must search ExpandedThemePictures.
const ThemePicture* FindThemePicture(const std::string& id)
{
    // Built on the first call and kept, so later lookups do not expand the table again. The
    // language runs this initialisation once even when several threads arrive together.
    static const std::vector<PictureId> ids = ExpandedThemePictures();
    for (const PictureId& entry : ids)
        if (entry.id == id)
            return entry.picture;
    // Unknown ids and the empty string end here, so callers must test for null.
    return nullptr;
}

// The English form of the overload below: its lambda returns each name unchanged. Capturing
// nothing is what lets the lambda convert to the plain function pointer the overload takes.
std::string UsageText(Usage usage)
{
    return UsageText(usage, [](const std::string& english) { return english; }, ", ");
}

// The order is fixed, however the mask was built: start-up, then screens by number, then the
// pressed note. The mask kCalculator | kPressed | kAtStart with ", " reads "start-up layout,
// calculator, when pressed", and 0 gives an empty text. `word` also receives whole phrases such as
// "every screen but idle", so a translation needs entries for those as well as for the screen
// names.
std::string UsageText(Usage usage, std::string (*word)(const std::string& english), const std::string& separator)
{
    std::string text;
    // Puts the separator in front of a name once there is text before it, so none is left
    // trailing. The separator itself does not go through `word`.
    auto add = [&](const char* name) {
        if (!text.empty())
            text += separator;
        text += word(name);
    };
    if (usage & kAtStart)
        add("start-up layout");
    // Masking hides the two moment bits, so kEveryScreen | kPressed still counts as every screen.
    // Two shortcuts replace long lists: all screens, and all but idle. Both test for equality, so
    // a mask lacking some other screen goes to the loop and is listed name by name. A mask with
    // only moment bits adds nothing here.
    constexpr Usage kEvery = (Usage(1) << kScreenCount) - 1;
    if ((usage & kEvery) == kEvery)
        add("every screen");
    else if ((usage & kEvery) == (kEvery & ~On(SCREEN_IDLE)))
        add("every screen but idle");
    else
        for (int screen = 0; screen < kScreenCount; ++screen)
            if (usage & On(screen))
                add(kReadableScreenNames[screen]);
    // Comes last so that it qualifies the whole list. There is one pressed bit for the entire
    // mask, so setting_bottomleft, used both resting and pressed, also ends in "when pressed";
    // only its role text mentions both states.
    if (usage & kPressed)
        add("when pressed");
    return text;
}

const char* ReadableScreenName(int screen)
{
    // The bounds test runs before the indexing, so -1 and kScreenCount are valid arguments. The
    // fallback is an empty literal, not null, so the result can go straight into a std::string.
    return screen >= 0 && screen < kScreenCount ? kReadableScreenNames[screen] : "";
}
