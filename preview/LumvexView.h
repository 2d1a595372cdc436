#pragma once

#include "Image.h"
#include "PathCaptions.h"
#include "PhoneGeometry.h"
#include "Rect.h"
#include "ScreenId.h"
#include "ThemeFont.h"
#include "ViewHost.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct BodyKey;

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
    // The phone body picture and the display, without the labels beside them.
    Rect PhoneExtent() const;
    // The window is going away: the paths are written back to cfg\cfg.ini.
    void OnDestroy();
    // Takes the folders from the shared paths and lays the theme out again from its files,
    // as at start; the screen, the flags, the levels and the focused icon stay.
    void ReloadTheme();
    // Takes effect at the next paint; the pane's extent follows.
    void SetPathCaptions(PathCaptions captions) { m_pathCaptions = std::move(captions); }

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

    // Theme frames of nine (or eight) pieces around a rectangle.
    // The focused main-menu cell; its edges are as long as the theme's icon cell size.
    void DrawImageContainerFrame(Rect rect);
    // A list row's frame: style 0 the _h pieces, any other the _hs pieces.
    void DrawSettingFrame(Rect rect, int nFrameStyle);
    // A thumbnail cell with caption, backdrop and picture; style 1 the _h frame,
    // 2 the _hs frame, any other no frame.
    void DrawGridItemCell(Rect rect, std::string strImage, std::string strText, int nFrameStyle);

    // One main-menu entry: the picture stretched over the cell, the caption under it.
    void DrawMenuItem(Rect rect, std::string strImage, std::string strLabel);

    // The home screen: wallpaper and overlay, status bar, indicators, soft keys, option menu.
    void DrawIdleScreen(Surface& paintSurface);
    // The main menu and the list screens on their common frame; any other value
    // draws the frame alone.
    void DrawGenericScreen(int nScreen);
    // Fills the leading rows with the current screen's captions and icons and draws them.
    void DrawListRows(KeyZone (&rows)[7], int nCount);
    // The focused row drawn again over the list, framed and in the selected font.
    void DrawFocusedListRow(KeyZone row, int nFrameStyle);
    // The file manager's cells instead of its rows, laid out into m_aListRows.
    void DrawThumbnailGrid();
    // The FM radio player: header "收音机", picture area, controller band, five-way key, "FM 94.6".
    void DrawFmRadioScreen();
    // The music player with its fixed sample track "童话.mp3" and a meter fixed in the pane.
    void DrawMusicPlayerScreen();
    // The calculator's pictures only; pressed keys are drawn by the input handlers.
    void DrawCalculatorScreen();
    // The details screen with its four tabs; it closes the option menu whenever it is drawn.
    void DrawTabsScreen();
    // The tools popup "工具" over the bare frame and cfg\x.png, with its five rows.
    void DrawPopupScreen();

    // Input, in pane pixels. Presses draw their pressed looks straight on the
    // window; the looks stay until the next requested repaint.
    void OnMouseMove(int x, int y);
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    // The second press of a double-click, instead of OnLButtonDown.
    void OnLButtonDblClk(int x, int y);
    // nFlags: the keystroke flags word, its bits and the five-way words named in KeyWords.h.
    void OnKeyDown(unsigned nFlags);
    void OnKeyUp(unsigned nFlags);
    void OnMouseWheel(int zDelta);
    // Strict on all four sides: a point on the border is outside.
    bool HitTest(int x, int y, const Rect& rect) const;
    // Shows another screen; the row and option entry hovered on the old one are forgotten.
    void ChangeScreen(int nScreen);

    // Told of every theme picture lookup: the id and the file that loaded ("" when none did).
    using LookupObserver = std::function<void(const std::string& id, const std::string& file)>;
    void SetLookupObserver(LookupObserver observer) { m_onLookup = std::move(observer); }

    // The simulated phone's state, read by the renderer tools and the tests.
    int m_nScreen = SCREEN_IDLE;
    int m_nScreenLeft = kDisplayLeft;
    int m_nScreenTop = kDisplayTop;
    int m_nListCount = 0;
    int m_nSignalLevel = 3;
    int m_nBatteryLevel = 3;
    Rect m_rcFocus;
    bool m_bThumbnailView = false;
    bool m_bOptionMenu = false;
    int m_nOptionCount = 0;
    PathCaptions m_pathCaptions;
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
    Rect DisplayRect() const;
    void TrackOptionEntries(int x, int y);
    void TrackMenuItems(int x, int y);
    void TrackListRows(int x, int y);
    void DrawPressedLeftSoftKey();
    void DrawPressedRightSoftKey();
    void DrawPressedScreenItem(int x, int y);
    void DrawPressedBodyKey(const BodyKey& key);
    void DrawPressedCalcKey(int x, int y);
    void SelectByRelease(int x, int y);
    void ToggleThumbnailView();
    void ForgetHoveredItems();
    // A row's icon and caption, with the radio mark `strMark` in front when given.
    void DrawListRowContent(Surface& surface, const KeyZone& row, const char* strMark);
    // The message editor's box of input keys.
    void DrawMessageInputBox(Surface& surface);

    // Pieces several screens draw alike, each into `scratch` emptied for the lookup.
    // "fdbsl01_bg" at the display's top-left corner.
    void DrawScreenBackground(Surface& surface, Image& scratch);
    // "header_bg_std" at its own width, as high as the header; returns that width.
    int DrawHeaderBar(Surface& surface, Image& scratch);
    // The picture `id` across the whole display at its own height, from `nTop` down.
    Rect DrawDisplayWideBand(Surface& surface, Image& scratch, const char* id, int nTop);
    // "aia_bg_std" under the header with `strText` on it in the sub-header font; returns the band.
    Rect DrawSubHeaderBand(Surface& surface, Image& scratch, Font& font, const char* strText, int nTextLeft);
    // The track and thumb at the display's right edge from `nTop` to `nBottom`; returns the track's width.
    int DrawScrollBar(Surface& surface, Image& scratch, int nTop, int nBottom);
    // The player's controller band standing on the left soft key, and the five-way key on it.
    void DrawMediaControllerBand(Surface& surface, Image& scratch);
    void DrawFiveWayKey(Surface& surface, Image& scratch);

    // Everything computed from the theme's files: ini paths, heights, keypad, menu grid.
    void LayOutTheme();
    // The values LayOutTheme computes, to tell whether a reload moved anything.
    std::vector<int> LayoutValues() const;
    void LayOutCalculatorKeys(Image& scratch);
    void LayOutMainMenu(Image& scratch, int nCellSize);

    ViewHost& m_host;
    LookupObserver m_onLookup;
};
