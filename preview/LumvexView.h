#pragma once

#include "Image.h"
#include "Rect.h"
#include "ScreenId.h"
#include "ThemeFont.h"
#include "ViewHost.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr int kDisplayWidth = 240;
inline constexpr int kDisplayHeight = 320;

// A labelled zone of the display: a list row, an option entry, a calculator key.
struct KeyZone {
    std::string strText;
    Rect rect;
    std::string strImage;
};

// One entry of the main-menu grid.
struct MenuItem {
    std::string strStdImage;
    std::string strAniImage;
    std::string strLabel;
    Rect rect;
};

// One file a theme picture lookup tries, in the order tried.
struct ThemeImageCandidate {
    std::string path;
    bool bFallback;  // in default_icons\ rather than the image folder
};

// The preview pane: the whole simulated phone, its state, its drawing and its input.
class CLumvexView {
public:
    explicit CLumvexView(ViewHost& host);

    // The draw hook: the whole simulated phone from the state.
    void OnDraw(Surface& paintSurface);
    // The pane from (0, 0) that holds the phone body picture, the display and
    // the path labels of the next paint.
    Rect PaneExtent() const;
    // The window is going away: the paths are written back to cfg\cfg.ini.
    void OnDestroy();

    // Loads the theme picture `id` from the image folder or default_icons\; an
    // image that nothing loaded into is left empty.
    void LoadThemeImage(Image& image, std::string id);
    // The files LoadThemeImage tries for `id`, in order, with the current image folder.
    std::vector<ThemeImageCandidate> ThemeImageCandidates(const std::string& id) const;

    // Prepares `surface` to write in a theme font style; `font` must outlive the writing.
    void ApplyThemeFont(Surface& surface, Font& font, const ThemeFont& style);

    // Each draws on a window surface of its own.
    void DrawStatusBar(int nSignalLevel, int nBatteryLevel);
    // 0 both soft-key backgrounds, 1 the left one, 2 the right one; the labels always.
    void DrawSoftKeyBar(int nPart);
    // Lays out and draws the current screen's option list while the menu is open.
    void DrawOptionMenu();
    // The entry under the pointer, above the phone body picture.
    void DrawOptionHighlight();

    // The home screen: wallpaper and overlay, status bar, indicators, soft keys, option menu.
    void DrawIdleScreen(Surface& paintSurface);

    // Told of every theme picture lookup: the id and the file that loaded ("" when none did).
    using LookupObserver = std::function<void(const std::string& id, const std::string& file)>;
    void SetLookupObserver(LookupObserver observer) { m_onLookup = std::move(observer); }

    // The simulated phone's state, read by the renderer tools and the tests.
    int m_nScreen = SCREEN_IDLE;
    int m_nScreenLeft = 72;
    int m_nScreenTop = 122;
    int m_nListCount = 0;
    int m_nSignalLevel = 3;
    int m_nBatteryLevel = 3;
    Rect m_rcFocus;
    bool m_bThumbnailView = false;
    bool m_bOptionMenu = false;
    int m_nOptionCount = 0;
    std::string m_strIconPath;
    std::string m_strIniPath;
    std::string m_strWallpaper;
    KeyZone m_aListRows[7];
    KeyZone m_aCalcKeys[12];
    KeyZone m_aOptionItems[8];
    KeyZone m_curOption;
    MenuItem m_aMenuItems[12];
    MenuItem m_curMenuItem;
    std::string m_strCommonIni;
    std::string m_strMainMenuIni;
    KeyZone m_curListRow;
    int m_nHeaderHeight = 0;
    int m_nRightSoftKeyHeight = 0;
    int m_nLeftSoftKeyHeight = 0;

private:
    void LayOutCalculatorKeys(Image& scratch);
    void LayOutMainMenu(Image& scratch, int nCellSize);

    ViewHost& m_host;
    LookupObserver m_onLookup;
};
