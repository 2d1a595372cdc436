/*
 * Draws the option menu, which grows upward from the left soft key, and the highlight on its
 * current entry. DrawOptionMenu looks up the screen's list, stores its labels, count and boxes in
 * the view's members, then paints the background and labels from them. DrawOptionHighlight works
 * from m_curOption alone and does not test m_bOptionMenu; OnDraw does that before calling it, once
 * the phone body picture is down.
 */
#include "LumvexView.h"

#include "ScreenTable.h"
#include "ThemeFont.h"
#include "Wrap32.h"

#include <type_traits>

namespace {

constexpr int kMaxOptions = 8;
constexpr int kEntryHeight = 24;
// Screens without a list of their own keep the last list, drawn this wide.
constexpr int kDefaultMenuWidth = 152;
constexpr int kLabelInsetX = 15;
constexpr int kLabelInsetY = 5;

struct OptionList {
    int nScreen;
    int nWidth;
    const char* labels[kMaxOptions];  // entry 0 first; unused entries are nullptr
};

constexpr OptionList kOptionLists[] = {
    {SCREEN_IDLE, 150, {"自定义主屏", "更改配置表", "创建信息", "拍照片"}},
    {SCREEN_MAINMENU, 152, {"查看内存", "管理", "创建文件夹", "重新排序", "移至文件夹", "查看方式＃"}},
    {SCREEN_MULTIMEDIA, 120, {"设置", "购买", "刷新"}},
    {SCREEN_FMRADIO, 170, {"频道列表", "搜索频道", "搜索", "切换波段[＃]", "切换到扬声器", "静音[*]", "隐藏"}},
    {SCREEN_MUSICPLAYER, 152, {"设置", "应用为", "发送至", "删除", "管理", "隐藏"}},
    {SCREEN_MYMEDIA, 120, {"刷新"}},
    {SCREEN_MESSAGES, 130, {"设置", "重新列表"}},
    {SCREEN_POPUP, 130, {"查看内存", "查看属性", "重新排序"}},
    {SCREEN_FILEMANAGER, 150, {"内存卡", "排序", "查看方式", "创建文件夹", "选择多条", "管理"}},
    {SCREEN_MEMORYCARD, 150, {"排序", "查看方式", "创建文件夹", "选择多条", "管理", "删除"}},
    {SCREEN_PROFILES, 152, {"复位到默认", "创建配置表", "编辑"}},
    {SCREEN_CALCULATOR, 130, {"M+", "MS", "MR", "MC", "1/x", "%", "平方根", "+/-"}},
    {SCREEN_CONTACTS, 152, {"删除联系人", "发送至", "分类方式", "查看方式", "编辑联系人", "创建", "发送信息", "呼叫"}},
};

// The bound is tested before the label, since the calculator's and the contacts' lists fill all
// eight places and have no nullptr to stop at.
int LabelCount(const OptionList& list)
{
    int n = 0;
    while (n < kMaxOptions && list.labels[n])
        ++n;
    return n;
}

// Insets only the left and top edges. Both drawing methods use it, so for the same entry box the
// highlighted label lands exactly on the plain one.
Rect LabelBox(const Rect& entry)
{
    return Rect{WrapAdd(entry.left, kLabelInsetX), WrapAdd(entry.top, kLabelInsetY), entry.right, entry.bottom};
}

} // namespace

void CLumvexView::DrawOptionMenu()
{
    if (!m_bOptionMenu)
        return;
    static_assert(std::extent_v<decltype(m_aOptionItems)> == kMaxOptions);
    auto surface = m_host.OpenWindowSurface();
    Font font;
    ApplyThemeFont(*surface, font, kFontOptmenuItemStd);

    int nWidth = kDefaultMenuWidth;
    if (const OptionList* list = ScreenRow(kOptionLists, m_nScreen)) {
        nWidth = list->nWidth;
        m_nOptionCount = LabelCount(*list);
        // Entries past the count keep the labels of a longer list drawn before.
        for (int i = 0; i < m_nOptionCount; ++i)
            m_aOptionItems[i].strText = list->labels[i];
    }

    const int L = m_nScreenLeft;
    const int B = WrapSub(m_nScreenTop + kDisplayHeight, m_nLeftSoftKeyHeight);
    // Entry 0 is the lowest: it spans B - 24 to B, and entry 2 spans B - 72 to B - 48. All eight
    // boxes are set, even those past the count.
    for (int i = 0; i < kMaxOptions; ++i)
        m_aOptionItems[i].rect = Rect{L, WrapSub(B, kEntryHeight * (i + 1)), L + nWidth, WrapSub(B, kEntryHeight * i)};

    Image background;
    LoadThemeImage(background, "optmenu_bg_std");
    // Just as high as the entries in use: three options give 72 pixels.
    background.Draw(*surface, Rect{L, WrapSub(B, kEntryHeight * m_nOptionCount), L + nWidth, B});

    for (int i = 0; i < m_nOptionCount; ++i)
        surface->DrawText(m_aOptionItems[i].strText, LabelBox(m_aOptionItems[i].rect), TextFormatLeft);
}

void CLumvexView::DrawOptionHighlight()
{
    auto surface = m_host.OpenWindowSurface();
    Image background;
    LoadThemeImage(background, "optmenu_item_bg_h");
    background.Draw(*surface, m_curOption.rect);

    Font font;
    ApplyThemeFont(*surface, font, kFontOptmenuItemH);
    surface->DrawText(m_curOption.strText, LabelBox(m_curOption.rect), TextFormatLeft);
}
