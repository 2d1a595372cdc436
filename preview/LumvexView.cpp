/*
 * Sets the simulated phone's starting state and works out from the theme's ini files and pictures
 * where the header, soft keys, calculator keys and menu cells lie. The constructor and ReloadTheme
 * both set the folder paths first and then call LayOutTheme, which computes the heights before the
 * grid that depends on them. The focus rectangle and current menu entry are copies of a grid
 * entry, so they are taken again after each layout.
 */
#include "LumvexView.h"

#include "Profile.h"
#include "Public.h"
#include "Wrap32.h"

namespace {

struct MenuEntry {
    const char* stdImage;
    const char* aniImage;
    const char* label;
};

// The index is the entry's place in the grid, filled left to right and then down.
constexpr MenuEntry kMenuEntries[12] = {
    {"office_tools_std", "office_tools_ani", "工具"},
    {"settings_std", "settings_ani", "设置"},
    {"mp_radio_std", "mp_radio_ani", "FM 收音机"},
    {"fm_std", "fm_ani", "文件管理器"},
    {"ctact_std", "ctact_ani", "通讯录"},
    {"multimedia_std", "multimedia_ani", "多媒体"},
    {"msg_std", "msg_ani", "信息"},
    {"alarm_clock_std", "alarm_clock_ani", "闹钟"},
    {"calculator_std", "calculator_ani", "计算器"},
    {"games_std", "games_ani", "游戏"},
    {"camera_std", "camera_ani", "照相机"},
    {"recnt_call_std", "recnt_call_std", "最近呼叫"},
};

// Keypad order: 1 2 3 / 4 5 6 / 7 8 9 / c 0 dec.
constexpr const char* kCalcKeyImages[12] = {
    "calculator_keypad_1_p", "calculator_keypad_2_p", "calculator_keypad_3_p", "calculator_keypad_4_p",
    "calculator_keypad_5_p", "calculator_keypad_6_p", "calculator_keypad_7_p", "calculator_keypad_8_p",
    "calculator_keypad_9_p", "calculator_keypad_c_p", "calculator_keypad_0_p", "calculator_keypad_dec_p",
};

// Also what ReloadTheme falls back on when no cell matches the focus. With three columns, index 4
// is the middle of the second row.
constexpr int kInitialFocus = 4;
// Wider than the 240-pixel display, so a moved cell lands to its right: left 87 becomes 487, past
// the edge at 312.
constexpr int kOffscreenShift = 400;

// Both paddings count twice around a fixed 16, so the defaults of 5 give 10 + 10 + 16 = 36.
int SoftKeyHeight(const std::string& commonIni, const char* section)
{
    const int top = GetPrivateProfileIntA(section, "Padding_Top", 5, commonIni);
    const int bottom = GetPrivateProfileIntA(section, "Padding_Bottom", 5, commonIni);
    return WrapAdd(WrapMul(2, top), WrapMul(2, bottom), 16);
}

} // namespace

CLumvexView::CLumvexView(ViewHost& host) : m_host(host)
{
    // Paths are read whole: a saved path longer than any buffer must come back intact.
    m_strIconPath = ReadPathSetting(kIconPathSetting);
    m_strIniPath = ReadPathSetting(kIniPathSetting);
    m_strWallpaper = ReadPathSetting(kWallpaperSetting);
    g_strIconPath = m_strIconPath;

    m_bOptionMenu = false;
    m_bThumbnailView = false;
    m_nScreenLeft = kDisplayLeft;
    m_nScreenTop = kDisplayTop;
    m_nScreen = SCREEN_IDLE;
    m_nSignalLevel = 3;
    m_nBatteryLevel = 3;
    for (int i = 0; i < 12; ++i) {
        m_aMenuItems[i].strStdImage = kMenuEntries[i].stdImage;
        m_aMenuItems[i].strAniImage = kMenuEntries[i].aniImage;
        m_aMenuItems[i].strLabel = kMenuEntries[i].label;
    }
    // Needs the paths and screen origin set above, and computes the rectangles that the focus
    // below copies.
    LayOutTheme();

    m_rcFocus = m_aMenuItems[kInitialFocus].rect;
    m_curMenuItem = m_aMenuItems[kInitialFocus];
}

void CLumvexView::ReloadTheme()
{
    m_strIconPath = g_strIconPath;
    m_strIniPath = g_strIniPath;
    m_strWallpaper = g_strWallpaper;
    int nFocused = kInitialFocus;
    // The old rectangles identify the focused entry, so this search must run before LayOutTheme
    // overwrites them.
    for (int i = 0; i < 12; ++i) {
        if (m_aMenuItems[i].rect == m_rcFocus) {
            nFocused = i;
            break;
        }
    }
    const std::vector<int> before = LayoutValues();
    LayOutTheme();
    // The focused entry stays focused, in its new cell.
    m_rcFocus = m_aMenuItems[nFocused].rect;
    m_curMenuItem = m_aMenuItems[nFocused];
    // A hovered row or entry stays lit while a picture is edited, so its look shows live; once
    // the layout moves, its copy would light a place where nothing is.
    if (LayoutValues() != before)
        ForgetHoveredItems();
}

std::vector<int> CLumvexView::LayoutValues() const
{
    // The order is fixed, so two results can be compared position by position.
    std::vector<int> values{m_nHeaderHeight, m_nLeftSoftKeyHeight, m_nRightSoftKeyHeight};
    auto add = [&values](const Rect& rect) { values.insert(values.end(), {rect.left, rect.top, rect.right, rect.bottom}); };
    for (const MenuItem& item : m_aMenuItems)
        add(item.rect);
    for (const KeyZone& key : m_aCalcKeys)
        add(key.rect);
    return values;
}

void CLumvexView::LayOutTheme()
{
    m_strCommonIni = m_strIniPath + "common.ini";
    m_strMainMenuIni = m_strIniPath + "mainmenu.ini";

    m_nRightSoftKeyHeight = SoftKeyHeight(m_strCommonIni, "ZSoftKey_Right");
    m_nLeftSoftKeyHeight = SoftKeyHeight(m_strCommonIni, "ZSoftKey_Left");
    const int nCellSize = GetPrivateProfileIntA("ZImageContainer_1", "Bg_Size_Std", 49, m_strMainMenuIni);
    m_nHeaderHeight = WrapAdd(GetPrivateProfileIntA("ZHeader_1", "Padding_Top", 5, m_strCommonIni),
                              GetPrivateProfileIntA("ZHeader_1", "Padding_Bottom", 5, m_strCommonIni), 27);

    Image scratch;
    LayOutCalculatorKeys(scratch);
    LayOutMainMenu(scratch, nCellSize);
}

void CLumvexView::LayOutCalculatorKeys(Image& scratch)
{
    // The size of this one picture serves all twelve keys.
    LoadThemeImage(scratch, "calculator_keypad_c_p");
    const int w = int(scratch.GetWidth());
    const int h = int(scratch.GetHeight());

    m_aCalcKeys[0].rect = Rect{kKeypadLeft, kKeypadTop, kKeypadLeft + w, kKeypadTop + h};
    m_aCalcKeys[0].strImage = kCalcKeyImages[0];
    for (int i = 1; i < 12; ++i) {
        m_aCalcKeys[i].strImage = kCalcKeyImages[i];
        const Rect& previous = m_aCalcKeys[i - 1].rect;
        // Three keys to a row: with w 30 and h 25, key 1 starts at 172 + 30 + 5 = 207, and key 3
        // opens the next row at 300 + 9 = 309.
        if (i % 3 != 0)
            m_aCalcKeys[i].rect = Rect{previous.right + kKeyGapX, previous.bottom - h, previous.right + kKeyGapX + w,
                                       previous.bottom};
        else
            m_aCalcKeys[i].rect = Rect{kKeypadLeft, previous.bottom + kKeyGapY, kKeypadLeft + w,
                                       previous.bottom + kKeyGapY + h};
    }
}

void CLumvexView::LayOutMainMenu(Image& scratch, int nCellSize)
{
    const int S = nCellSize;
    LoadThemeImage(scratch, "scrollbar_field_thumb_center_std");
    const int T = int(scratch.GetWidth());
    const int nPaddingLeft = GetPrivateProfileIntA("ZIconView_1", "Padding_Left", 2, m_strMainMenuIni);
    const int nPaddingTop = GetPrivateProfileIntA("ZIconView_1", "Padding_Top", 4, m_strMainMenuIni);
    const int nSpacing = GetPrivateProfileIntA("ZIconViewItem_1", "Spacing_V1", 1, m_strMainMenuIni);
    const int L = m_nScreenLeft;
    const int Y = m_nScreenTop;

    const int nAvailable = WrapSub(kDisplayWidth - T, nPaddingLeft);
    int nColumns = 9;
    // Finds the most columns whose cells total under 150 pixels: size 49 gives 3 (147), as 4 would
    // take 196. Stopping at 1 keeps the divisor of nGap above zero.
    while (nColumns > 1 && WrapMul(S, nColumns) >= 150)
        --nColumns;
    const int nRowStep = WrapAdd(WrapMul(4, nSpacing), 9);
    // Each cell has this gap on both sides: with T 8 and padding 2, (230 - 147) / 6 gives 13, so
    // cells start 49 + 26 = 75 apart.
    const int nGap = WrapDiv(WrapSub(nAvailable, WrapMul(S, nColumns)), 2 * nColumns);

    // With the default settings the limit is 442 - 36 = 406; rows start at 165, 240, 315 and 390,
    // and the fourth, ending at 439, is moved away.
    const int nLimit = WrapSub(Y + kDisplayHeight, m_nRightSoftKeyHeight);
    auto place = [&](Rect cell) {
        // A cell that would reach into the soft-key bar is moved off the display.
        if (cell.bottom > nLimit) {
            cell.left = WrapAdd(cell.left, kOffscreenShift);
            cell.right = WrapAdd(cell.right, kOffscreenShift);
        }
        return cell;
    };

    const int left0 = WrapAdd(L, nGap, nPaddingLeft);
    const int top0 = WrapAdd(Y, m_nHeaderHeight, nPaddingTop, 2);
    m_aMenuItems[0].rect = place(Rect{left0, top0, WrapAdd(left0, S), WrapAdd(top0, S)});
    for (int i = 1; i < 12; ++i) {
        const Rect& previous = m_aMenuItems[i - 1].rect;
        int x = WrapAdd(previous.left, S, WrapMul(2, nGap));
        int y = previous.top;
        // Rows break at the display's edge, not by nColumns: cells start at 87, 162 and 237, and
        // the next would end at 361, past 312.
        if (WrapAdd(x, S) > L + kDisplayWidth) {
            x = m_aMenuItems[0].rect.left;
            y = WrapAdd(previous.bottom, WrapMul(2, nRowStep));
        }
        m_aMenuItems[i].rect = place(Rect{x, y, WrapAdd(x, S), WrapAdd(y, S)});
    }
}
