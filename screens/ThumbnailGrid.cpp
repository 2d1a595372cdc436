/*
 * Fills the list rows with captions and pictures for the file manager and memory card screens,
 * then draws up to seven rows as a grid three cells wide. Each cell's rectangle is derived from
 * the one before it and stored back in its row, so the rows must be laid out in index order. The
 * current row is drawn after the grid, with a different last argument.
 */
#include "LumvexView.h"

#include "Wrap32.h"

#include <algorithm>

namespace {

struct Thumbnail {
    const char* caption;
    const char* picture;
};

struct ThumbnailContent {
    int nScreen;
    int nForcedCount;  // 0: the count the screen laid out
    Thumbnail cells[7];
};

// The list captions, with the large pictures of the list icons.
constexpr ThumbnailContent kThumbnailContents[] = {
    {SCREEN_FILEMANAGER, 0,
     {{"内存卡", "fm_memory_card_thb"},
      {"未识别文件", "fm_dwnld_folder_thb"},
      {"我的文档", "fm_my_doc_folder_thb"},
      {"彩信贺卡", "CMCC_MMS_Cards_B"},
      {"其他", "CMCC_Others_B"},
      {"Border", "fm_border_folder_thb"}}},
    {SCREEN_MEMORYCARD, 7,
     {{"返回我的文件", "gen_back_to_arrw_thb"},
      {"123.jpg", "fm_pic_thb"},
      {"童话.mp3", "fm_audio_thb"},
      {"123.amr", "fm_voice_record_thb"},
      {"123.rm", "fm_vid_thb"},
      {"123.txt", "msg_receipt_request_thb"},
      {"456.doc", "msg_unsupport_type_thb"}}},
};

constexpr int kCellWidth = 75;
constexpr int kCellHeight = 91;
constexpr int kCellGap = 2;
constexpr int kColumns = 3;
constexpr int kGridDrop = 1;  // below the sub-header bar

} // namespace

void CLumvexView::DrawThumbnailGrid()
{
    for (const ThumbnailContent& content : kThumbnailContents) {
        if (content.nScreen != m_nScreen)
            continue;
        if (content.nForcedCount)
            m_nListCount = content.nForcedCount;
        // The file manager fills six cells; the seventh is zero-initialised, and its null caption
        // ends the loop.
        for (int i = 0; i < 7 && content.cells[i].caption; ++i) {
            m_aListRows[i].strText = content.cells[i].caption;
            m_aListRows[i].strImage = content.cells[i].picture;
        }
    }

    Image scratch;
    // Loaded only for its height, which sets how far below the header the grid starts.
    LoadThemeImage(scratch, "aia_bg_std");
    const int L = m_nScreenLeft;
    const int nTop = WrapAdd(m_nScreenTop, m_nHeaderHeight, int(scratch.GetHeight()), kGridDrop);
    const int nCount = std::min(m_nListCount, 7);
    int c = 0;
    for (int j = 0; j < nCount; ++j) {
        KeyZone& cell = m_aListRows[j];
        if (j == 0) {
            cell.rect = Rect{L, nTop, L + kCellWidth, WrapAdd(nTop, kCellHeight)};
        } else {
            const Rect p = m_aListRows[j - 1].rect;
            // With L = 0 the columns span 0 to 75, 77 to 152 and 154 to 229. At j = 3, c reaches
            // 3, so the cell returns to L and starts at the previous cell's bottom, with no gap
            // between rows.
            if (++c == kColumns) {
                c = 0;
                cell.rect = Rect{L, p.bottom, L + kCellWidth, WrapAdd(p.bottom, kCellHeight)};
            } else {
                cell.rect = Rect{WrapAdd(p.right, kCellGap), p.top, WrapAdd(p.right, kCellGap + kCellWidth),
                                 WrapAdd(p.top, kCellHeight)};
            }
        }
        DrawGridItemCell(cell.rect, cell.strImage, cell.strText, 0);
    }
    DrawGridItemCell(m_curListRow.rect, m_curListRow.strImage, m_curListRow.strText, 1);
}
