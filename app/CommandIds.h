#pragma once

// Command and text ids of the application's resources (id 128: menu, toolbar,
// accelerators, document template, icon).
enum : int {
    ID_SEPARATOR = 0,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_FOLDER_SKIN = 32771,
    ID_CREATLIST = 32772,
    // Beyond the handset program: the designer's tools.
    ID_FILE_SAVE_PREVIEW = 32773,
    ID_FILE_COPY_PREVIEW = 32774,
    ID_FILE_EXPORT_SCREENS = 32775,
    ID_VIEW_THEME_CHECK = 32776,
    ID_VIEW_ZOOM_IN = 32777,
    ID_VIEW_ZOOM_OUT = 32778,
    ID_VIEW_ZOOM_RESET = 32779,
    ID_VIEW_ZOOM_1 = 32780,  // to ID_VIEW_ZOOM_1 + kLargestZoom - 1
    ID_VIEW_ZOOM_FIT = 32784,
    ID_FILE_OPEN_THEME_FOLDER = 32785,
    ID_FILE_THEME_FOLDER1 = 32786,  // to ID_FILE_THEME_FOLDER1 + kRecentThemeFolderCount - 1
    ID_VIEW_RELOAD_THEME = 32790,
    ID_VIEW_INSPECT = 32791,
    ID_VIEW_MARK_MISSING = 32792,
    ID_VIEW_NEXT_SCREEN = 32793,
    ID_VIEW_PREV_SCREEN = 32794,
    ID_VIEW_OPTION_MENU = 32795,
    ID_VIEW_THUMBNAILS = 32796,
    ID_FILE_COMPARE_THEME = 32800,
    ID_FILE_CLOSE_COMPARE = 32801,
    ID_VIEW_COMPARE_SIDE_BY_SIDE = 32802,
    ID_VIEW_COMPARE_DIFFERENCE = 32803,
    ID_VIEW_COMPARE_FLICKER = 32804,

    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
};

inline constexpr int kRecentFileCount = 4;
inline constexpr int kRecentThemeFolderCount = 6;
inline constexpr int kLargestZoom = 4;
// Fitting a phone into a collapsed pane stops here.
inline constexpr double kSmallestZoom = 0.1;
