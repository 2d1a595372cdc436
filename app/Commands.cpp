/*
 * Holds the menus, toolbar, accelerators, status panes and texts as constant tables and hands them
 * out as read-only spans. The tables are joined by id: a menu or toolbar array lists ids,
 * kCommands gives the caption for an id, and kStrings its prompt and tooltip. Texts are stored
 * untranslated and merely marked for extraction; LoadString translates them at the moment of the
 * call, so a translator installed later still takes effect. CommandPrompt and CommandTip go
 * through PromptId and LoadString, then take one part of the loaded text. An unknown id gives an
 * empty string, not an error.
 */
#include "Commands.h"

#include "CommandIds.h"

#include <QCoreApplication>

namespace {

// A command used in the menus, the toolbar or the accelerators has its row here, so a new id in
// one of those tables needs a row too. Some rows, such as the three compare modes, are in none of
// those tables. Captions without QT_TRANSLATE_NOOP are not picked up for translation from here.
// The four zoom rows match kLargestZoom: their ids run from 32780 to 32783, and 32784 is already
// ID_VIEW_ZOOM_FIT, so a fifth level would need ids elsewhere.
constexpr CommandInfo kCommands[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("Commands", "新建(&N)")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Commands", "打开(&O)...")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Commands", "保存(&S)")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Commands", "另存为(&A)...")},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Commands", "打印(&P)...")},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Commands", "打印预览(&V)")},
    {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Commands", "打印设置(&R)...")},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Commands", "最近文件")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Commands", "退出(&X)")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Commands", "撤消(&U)")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("Commands", "剪切(&T)")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("Commands", "复制(&C)")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Commands", "粘贴(&P)")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Commands", "工具栏(&T)")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Commands", "状态栏(&S)")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Commands", "关于 Orvanta(&A)...")},
    {ID_FOLDER_SKIN, "Папка/Скин"},
    {ID_CREATLIST, "creatlist"},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("Commands", "下一窗格")},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("Commands", "前一窗格")},
    {ID_FILE_SAVE_PREVIEW, QT_TRANSLATE_NOOP("Commands", "保存预览...")},
    {ID_FILE_COPY_PREVIEW, QT_TRANSLATE_NOOP("Commands", "复制预览")},
    {ID_FILE_EXPORT_SCREENS, QT_TRANSLATE_NOOP("Commands", "导出所有屏幕...")},
    {ID_VIEW_THEME_CHECK, QT_TRANSLATE_NOOP("Commands", "主题检查")},
    {ID_VIEW_RELOAD_THEME, QT_TRANSLATE_NOOP("Commands", "重新载入主题")},
    {ID_VIEW_ZOOM_IN, QT_TRANSLATE_NOOP("Commands", "放大")},
    {ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("Commands", "缩小")},
    {ID_VIEW_ZOOM_RESET, QT_TRANSLATE_NOOP("Commands", "原始大小")},
    {ID_VIEW_ZOOM_1, "1x"},
    {ID_VIEW_ZOOM_1 + 1, "2x"},
    {ID_VIEW_ZOOM_1 + 2, "3x"},
    {ID_VIEW_ZOOM_1 + 3, "4x"},
    {ID_VIEW_ZOOM_FIT, QT_TRANSLATE_NOOP("Commands", "适合窗口")},
    {ID_FILE_OPEN_THEME_FOLDER, QT_TRANSLATE_NOOP("Commands", "打开主题文件夹(&T)...")},
    {ID_VIEW_INSPECT, QT_TRANSLATE_NOOP("Commands", "检查元素")},
    {ID_VIEW_MARK_MISSING, QT_TRANSLATE_NOOP("Commands", "标记缺失图片")},
    {ID_VIEW_NEXT_SCREEN, QT_TRANSLATE_NOOP("Commands", "下一屏幕")},
    {ID_VIEW_PREV_SCREEN, QT_TRANSLATE_NOOP("Commands", "上一屏幕")},
    {ID_VIEW_OPTION_MENU, QT_TRANSLATE_NOOP("Commands", "选项菜单")},
    {ID_VIEW_THUMBNAILS, QT_TRANSLATE_NOOP("Commands", "缩略图")},
    {ID_FILE_COMPARE_THEME, QT_TRANSLATE_NOOP("Commands", "与主题比较...")},
    {ID_FILE_CLOSE_COMPARE, QT_TRANSLATE_NOOP("Commands", "关闭比较")},
    {ID_VIEW_COMPARE_SIDE_BY_SIDE, QT_TRANSLATE_NOOP("Commands", "并排")},
    {ID_VIEW_COMPARE_DIFFERENCE, QT_TRANSLATE_NOOP("Commands", "差异")},
    {ID_VIEW_COMPARE_FLICKER, QT_TRANSLATE_NOOP("Commands", "闪烁")},
};

// The recent-file list is represented by its first id alone; the ids of the further entries, up to
// 57619, do not appear here. ID_SEPARATOR is 0, which no command uses.
constexpr int kFileMenu[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_SEPARATOR,
    ID_FILE_OPEN_THEME_FOLDER, ID_SEPARATOR,
    ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_SEPARATOR,
    ID_FILE_MRU_FILE1, ID_SEPARATOR,
    ID_FILE_SAVE_PREVIEW, ID_FILE_COPY_PREVIEW, ID_FILE_EXPORT_SCREENS, ID_SEPARATOR,
    ID_FILE_COMPARE_THEME, ID_FILE_CLOSE_COMPARE, ID_SEPARATOR,
    ID_APP_EXIT,
};
constexpr int kEditMenu[] = {ID_EDIT_UNDO, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};
// The zoom levels are spelled out one by one, so a change to kLargestZoom does not reach this menu
// by itself; the rows in kCommands and kStrings have to follow as well.
constexpr int kViewMenu[] = {
    ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_SEPARATOR,
    ID_VIEW_THEME_CHECK, ID_VIEW_RELOAD_THEME, ID_VIEW_INSPECT, ID_VIEW_MARK_MISSING, ID_SEPARATOR,
    ID_VIEW_NEXT_SCREEN, ID_VIEW_PREV_SCREEN, ID_VIEW_OPTION_MENU, ID_VIEW_THUMBNAILS, ID_SEPARATOR,
    ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_RESET, ID_VIEW_ZOOM_FIT,
    ID_VIEW_ZOOM_1, ID_VIEW_ZOOM_1 + 1, ID_VIEW_ZOOM_1 + 2, ID_VIEW_ZOOM_1 + 3,
};
constexpr int kHelpMenu[] = {ID_APP_ABOUT};

// The items are spans over the arrays above, not copies. Those arrays must therefore be declared
// first and live as long as the program, which namespace scope gives them.
constexpr PopupMenuInfo kMenuPopups[] = {
    {QT_TRANSLATE_NOOP("Commands", "文件(&F)"), kFileMenu},
    {QT_TRANSLATE_NOOP("Commands", "编辑(&E)"), kEditMenu},
    {QT_TRANSLATE_NOOP("Commands", "查看(&V)"), kViewMenu},
    {QT_TRANSLATE_NOOP("Commands", "帮助(&H)"), kHelpMenu},
};

// These two ids have captions in kCommands but no entry in kStrings, so their prompt and tooltip
// come back empty.
constexpr int kMenuBarItems[] = {ID_FOLDER_SKIN, ID_CREATLIST};

// The separators make four groups: file, clipboard, print and about.
constexpr int kToolBar[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
    ID_FILE_PRINT, ID_SEPARATOR,
    ID_APP_ABOUT,
};

// One command may have several keys, as undo has Ctrl+Z and Alt+Backspace. Zoom in takes both
// "Ctrl+=" and "Ctrl++", so on keyboards where plus is the shifted equals key it works with or
// without Shift. A key sequence should stay unique in the table, since a second row with the same
// keys would make it ambiguous.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},         {"Ctrl+O", ID_FILE_OPEN},        {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},       {"Ctrl+Z", ID_EDIT_UNDO},        {"Alt+Backspace", ID_EDIT_UNDO},
    {"Ctrl+X", ID_EDIT_CUT},         {"Shift+Del", ID_EDIT_CUT},      {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+Ins", ID_EDIT_COPY},      {"Ctrl+V", ID_EDIT_PASTE},       {"Shift+Ins", ID_EDIT_PASTE},
    {"F6", ID_NEXT_PANE},            {"Shift+F6", ID_PREV_PANE},
    {"Ctrl+=", ID_VIEW_ZOOM_IN},     {"Ctrl++", ID_VIEW_ZOOM_IN},     {"Ctrl+-", ID_VIEW_ZOOM_OUT},
    {"Ctrl+0", ID_VIEW_ZOOM_RESET},  {"Ctrl+9", ID_VIEW_ZOOM_FIT},    {"Ctrl+Shift+O", ID_FILE_OPEN_THEME_FOLDER},
    {"F5", ID_VIEW_RELOAD_THEME},   {"Ctrl+I", ID_VIEW_INSPECT},
    {"Ctrl+PgDown", ID_VIEW_NEXT_SCREEN}, {"Ctrl+PgUp", ID_VIEW_PREV_SCREEN},
};

// The same ids find the panes' labels in kStrings.
constexpr int kIndicators[] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// One numbered text, still untranslated. The numbers are not limited to commands: the title, the
// idle message and the indicator labels share the table, so they must not collide with command
// ids.
struct StringEntry {
    int nID;
    const char* text;
};

// Texts loaded by number; a command's prompt and its tooltip are split by a line break.
constexpr StringEntry kStrings[] = {
    {AFX_IDS_APP_TITLE, "Lumvex"},
    {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("Commands", "就绪")},
    {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("Commands", "大写")},
    {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("Commands", "数字")},
    {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("Commands", "滚动")},
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("Commands", "建立新文档\n新建")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Commands", "打开一个现有文档\n打开")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Commands", "保存活动文档\n保存")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Commands", "将活动文档以一个新文件名保存\n另存为")},
    {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Commands", "改变打印机及打印选项\n打印设置")},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Commands", "打印活动文档\n打印")},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Commands", "显示整页\n打印预览")},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Commands", "打开该文档")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("Commands", "复制被选对象并将其置于剪贴板上\n复制")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("Commands", "剪切被选对象并将其置于剪贴板上\n剪切")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Commands", "插入剪贴板内容\n粘贴")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Commands", "撤消最后一步操作\n撤消")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Commands", "显示程序信息，版本号和版权\n关于")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Commands", "退出应用程序；提示保存文档\n退出")},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("Commands", "切换到下一个窗格\n下一窗格")},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("Commands", "切换回前一个窗格\n前一窗格")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Commands", "显示或隐藏工具栏\n显隐工具栏")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Commands", "显示或隐藏状态栏\n显隐状态栏")},
    {ID_FILE_SAVE_PREVIEW, QT_TRANSLATE_NOOP("Commands", "把预览窗格保存为 PNG 图片\n保存预览")},
    {ID_FILE_COPY_PREVIEW, QT_TRANSLATE_NOOP("Commands", "把预览窗格作为图片复制到剪贴板上\n复制预览")},
    {ID_FILE_EXPORT_SCREENS, QT_TRANSLATE_NOOP("Commands", "把所有屏幕画在一张 PNG 图片里\n导出所有屏幕")},
    {ID_VIEW_THEME_CHECK, QT_TRANSLATE_NOOP("Commands", "显示或隐藏主题检查面板\n主题检查")},
    {ID_VIEW_RELOAD_THEME, QT_TRANSLATE_NOOP("Commands", "重新读入主题的图片和 ini 文件，连同布局\n重新载入主题")},
    {ID_VIEW_ZOOM_IN, QT_TRANSLATE_NOOP("Commands", "放大预览\n放大")},
    {ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("Commands", "缩小预览\n缩小")},
    {ID_VIEW_ZOOM_RESET, QT_TRANSLATE_NOOP("Commands", "按原始大小显示预览\n原始大小")},
    {ID_VIEW_ZOOM_1, QT_TRANSLATE_NOOP("Commands", "按原始大小显示预览\n1x")},
    {ID_VIEW_ZOOM_1 + 1, QT_TRANSLATE_NOOP("Commands", "放大到两倍\n2x")},
    {ID_VIEW_ZOOM_1 + 2, QT_TRANSLATE_NOOP("Commands", "放大到三倍\n3x")},
    {ID_VIEW_ZOOM_1 + 3, QT_TRANSLATE_NOOP("Commands", "放大到四倍\n4x")},
    {ID_VIEW_INSPECT, QT_TRANSLATE_NOOP("Commands", "指针指向的元素：图片、文字或填充，及其文件\n检查元素")},
    {ID_VIEW_MARK_MISSING, QT_TRANSLATE_NOOP("Commands", "在缺失的图片和 default_icons 占位图片上画斜线\n标记缺失图片")},
    {ID_VIEW_NEXT_SCREEN, QT_TRANSLATE_NOOP("Commands", "显示下一屏幕\n下一屏幕")},
    {ID_VIEW_PREV_SCREEN, QT_TRANSLATE_NOOP("Commands", "显示上一屏幕\n上一屏幕")},
    {ID_VIEW_OPTION_MENU, QT_TRANSLATE_NOOP("Commands", "打开或关闭选项菜单\n选项菜单")},
    {ID_VIEW_THUMBNAILS, QT_TRANSLATE_NOOP("Commands", "文件管理器以缩略图显示\n缩略图")},
    {ID_FILE_COMPARE_THEME, QT_TRANSLATE_NOOP("Commands", "在预览旁显示另一个工作文件夹的主题\n与主题比较")},
    {ID_FILE_CLOSE_COMPARE, QT_TRANSLATE_NOOP("Commands", "只显示一个手机\n关闭比较")},
    {ID_VIEW_COMPARE_SIDE_BY_SIDE, QT_TRANSLATE_NOOP("Commands", "参考主题的手机显示在旁边\n并排")},
    {ID_VIEW_COMPARE_DIFFERENCE, QT_TRANSLATE_NOOP("Commands", "与参考主题不同的像素着色，其余变暗\n差异")},
    {ID_VIEW_COMPARE_FLICKER, QT_TRANSLATE_NOOP("Commands", "两个主题每 500 毫秒交替显示\n闪烁")},
    {ID_VIEW_ZOOM_FIT, QT_TRANSLATE_NOOP("Commands", "把手机按窗口能容下的最大倍数显示\n适合窗口")},
    {ID_FILE_OPEN_THEME_FOLDER, QT_TRANSLATE_NOOP("Commands", "选择主题的工作文件夹，在那里重新开始预览\n打开主题文件夹")},
};

// The entries of the recent-file list share the first entry's prompt.
int PromptId(int nID)
{
    // With four recent files the ids 57616 to 57619 map to 57616, while 57620 is returned
    // unchanged. Without this the second to fourth entries would find no text, as kStrings holds
    // just the first.
    return nID >= ID_FILE_MRU_FILE1 && nID < ID_FILE_MRU_FILE1 + kRecentFileCount ? ID_FILE_MRU_FILE1 : nID;
}

} // namespace

// The spans point into constant arrays with static storage, so callers may keep them for the whole
// run and must not free anything.
std::span<const CommandInfo> Commands() { return kCommands; }
std::span<const PopupMenuInfo> MenuPopups() { return kMenuPopups; }
std::span<const int> MenuBarItems() { return kMenuBarItems; }
std::span<const int> ToolBarButtons() { return kToolBar; }
std::span<const Accelerator> Accelerators() { return kAccelerators; }
std::span<const int> Indicators() { return kIndicators; }

// Searches the table from the top, so the first row with the number wins and a duplicate further
// down would not be reached. The whole text, line break included, is the lookup key for the
// translation; a translation has to keep that break, or the tooltip part is lost.
QString LoadString(int nID)
{
    for (const StringEntry& entry : kStrings) {
        if (entry.nID == nID)
            return QCoreApplication::translate("Commands", entry.text);
    }
    return {};
}

// Takes the part before the line break. For ID_FILE_NEW that is the longer description; a text
// without a break, such as the one for recent files, is returned whole.
QString CommandPrompt(int nID) { return LoadString(PromptId(nID)).section(QLatin1Char('\n'), 0, 0); }

// Takes the part after the line break, for ID_FILE_NEW the short name. A text without a break has
// no such part, so recent files get an empty tooltip.
QString CommandTip(int nID) { return LoadString(PromptId(nID)).section(QLatin1Char('\n'), 1, 1); }
