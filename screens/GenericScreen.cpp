/*
 * Draws the screens that share one frame: background, header, scroll bar, status bar and soft
 * keys. A table row for the screen supplies the title, the kind of content and the row layout.
 * DrawGenericScreen turns these into rectangles in m_aListRows and the count in m_nListCount,
 * which the list drawing then uses. The drawing order matters, as later parts cover earlier ones.
 */
#include "LumvexView.h"

#include "ScreenTable.h"
#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

// InputBox screens get their row rectangles too, but no list is drawn in them.
enum class Content { MainMenu, Rows, RowsOrThumbnails, InputBox };

struct GenericScreen {
    int nScreen;
    const char* title;
    Content content;
    const char* subHeader;            // nullptr: no sub-header bar
    const char* subHeaderIcons[2];    // nullptr: none
    int nSubHeaderTextLeft;           // from the display's left edge
    // Used only without a sub-header; with one, the pitch is worked out while drawing, whatever
    // stands here.
    int nRowPitch;                    // 0: an even share of the space under the sub-header
    int nRows;                        // becomes m_nListCount
};

// A screen with no row here still gets the shared frame, but no title, content or option menu.
constexpr GenericScreen kGenericScreens[] = {
    {SCREEN_MAINMENU, "主菜单", Content::MainMenu, nullptr, {}, 0, 0, 0},
    {SCREEN_MULTIMEDIA, "我的多媒体", Content::Rows, "音乐", {"fm_audio_folder_small"}, 40, 0, 6},
    {SCREEN_MYMEDIA, "我的媒体", Content::Rows, nullptr, {}, 0, 36, 6},
    {SCREEN_MESSAGES, "信息", Content::Rows, nullptr, {}, 0, 36, 7},
    {SCREEN_FILEMANAGER, "文件管理器", Content::RowsOrThumbnails, "我的文件", {"fm_phone_mem_small"}, 40, 0, 6},
    {SCREEN_MEMORYCARD, "文件管理器", Content::RowsOrThumbnails, "内存卡", {"fm_memory_card_small"}, 40, 0, 6},
    {SCREEN_PROFILES, "配置表", Content::Rows, nullptr, {}, 0, 36, 7},
    {SCREEN_CONTACTS, "通讯录", Content::Rows, nullptr, {}, 0, 67, 4},
    {SCREEN_CREATEMESSAGE, "创建信息", Content::InputBox, "SMS:0", {"input_pinyin_small", "input_dict_cmplte_small"},
     190, 0, 6},
};

// The space under a sub-header is shared by this many rows, whatever the screen lays out.
constexpr int kSubHeaderRowShare = 6;
constexpr int kTitleDrop = 5;
constexpr int kSubHeaderIconDrop = 2;
constexpr int kSubHeaderIconLefts[2] = {0, 23};

} // namespace

void CLumvexView::DrawGenericScreen(int nScreen)
{
    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    const int nHeaderBottom = WrapAdd(T, m_nHeaderHeight);
    const int nSoftKeyTop = WrapSub(T + kDisplayHeight, m_nRightSoftKeyHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;

    // The frame every one of these screens shares.
    DrawScreenBackground(*surface, scratch);
    const int nHeaderWidth = DrawHeaderBar(*surface, scratch);
    Font font;
    ApplyThemeFont(*surface, font, kFontHeaderAStd);
    // Top and bottom both move down by 5, so the box keeps the header's height: a header from 0 to
    // 36 gives a box from 5 to 41.
    const Rect titleBox{L, T + kTitleDrop, L + nHeaderWidth, WrapAdd(nHeaderBottom, kTitleDrop)};
    if (nScreen == SCREEN_MAINMENU) {
        // Under the icons, which the grid draws later.
        LoadThemeImage(scratch, "mm_imgcontain01_bg_h");
        scratch.Draw(*surface, m_rcFocus);
    }
    // The track's width is kept because the list rows must end to the left of it.
    const int nTrackWidth = DrawScrollBar(*surface, scratch, nHeaderBottom, nSoftKeyTop);

    if (const GenericScreen* screen = ScreenRow(kGenericScreens, nScreen)) {
        surface->DrawText(screen->title, titleBox, TextFormatCentre);
        if (screen->content == Content::MainMenu) {
            for (const MenuItem& item : m_aMenuItems)
                DrawMenuItem(item.rect, item.strStdImage, item.strLabel);
            DrawImageContainerFrame(m_rcFocus);
        } else {
            // Shared state: it stays set after this call. The main menu branch leaves it as it
            // was.
            m_nListCount = screen->nRows;
            // The white ground comes before the sub-header, its icons and the input box, which it
            // would otherwise cover.
            if (screen->content == Content::InputBox)
                surface->FillSolidRect(Rect{L, nHeaderBottom, L + kDisplayWidth, T + kDisplayHeight},
                                       MakeColour(255, 255, 255));
            int nListTop = nHeaderBottom;
            int nPitch = screen->nRowPitch;
            if (screen->subHeader) {
                // The list starts at the bottom of the band that was drawn, not at a fixed height.
                nListTop = DrawSubHeaderBand(*surface, scratch, font, screen->subHeader, screen->nSubHeaderTextLeft)
                               .bottom;
                for (int i = 0; i < 2; ++i) {
                    if (!screen->subHeaderIcons[i])
                        continue;
                    LoadThemeImage(scratch, screen->subHeaderIcons[i]);
                    scratch.Draw(*surface, L + kSubHeaderIconLefts[i], WrapAdd(nHeaderBottom, kSubHeaderIconDrop));
                }
                // With the list top at 56 and the soft keys at 290, each row gets 234 / 6 = 39.
                nPitch = WrapDiv(WrapSub(nSoftKeyTop, nListTop), kSubHeaderRowShare);
            }
            if (screen->content == Content::InputBox)
                DrawMessageInputBox(*surface);

            // Rows end where the scroll bar begins.
            const int nRowRight = L + kDisplayWidth - nTrackWidth;
            // Each row's bottom is the next row's top: from 50 with a pitch of 36, row 0 is 50 to
            // 86 and row 1 is 86 to 122. This has to run before the list is drawn, as the drawing
            // takes the rectangles from m_aListRows.
            for (int i = 0; i < m_nListCount; ++i)
                m_aListRows[i].rect = Rect{L, WrapAdd(nListTop, WrapMul(nPitch, i)), nRowRight,
                                           WrapAdd(nListTop, WrapMul(nPitch, i + 1))};

            // The thumbnail setting matters only to the file manager and memory card screens; the
            // other lists ignore it.
            if (screen->content == Content::RowsOrThumbnails && m_bThumbnailView) {
                DrawThumbnailGrid();
            } else if (screen->content != Content::InputBox) {
                DrawListRows(m_aListRows, m_nListCount);
                // After the plain rows, so that the focus frame and the selected font end up on
                // top.
                DrawFocusedListRow(m_curListRow, 0);
            }
        }
        DrawOptionMenu();
    }

    // Last, over anything that reaches into their strips.
    DrawStatusBar(m_nSignalLevel, m_nBatteryLevel);
    DrawSoftKeyBar(0);
}
