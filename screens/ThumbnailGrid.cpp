#include "LumvexView.h"

#include "ListContents.h"
#include "Wrap32.h"

#include <algorithm>

namespace {

constexpr int kCellWidth = 75;
constexpr int kCellHeight = 91;
constexpr int kCellGap = 2;
constexpr int kColumns = 3;
constexpr int kGridDrop = 1;  // below the sub-header bar

} // namespace

void CLumvexView::DrawThumbnailGrid()
{
    // The list's captions with the thumbnail pictures, on the screens that have them.
    const ListContent* content = ListContentFor(m_nScreen);
    if (content && content->entries[0].thumbnail) {
        if (content->nForcedCount)
            m_nListCount = content->nForcedCount;
        for (int i = 0; i < kMaxListRows && content->entries[i].thumbnail; ++i) {
            m_aListRows[i].strText = content->entries[i].caption;
            m_aListRows[i].strImage = content->entries[i].thumbnail;
        }
    }

    Image scratch;
    LoadThemeImage(scratch, "aia_bg_std");
    const int L = m_nScreenLeft;
    const int nTop = WrapAdd(m_nScreenTop, m_nHeaderHeight, int(scratch.GetHeight()), kGridDrop);
    const int nCount = std::min(m_nListCount, kMaxListRows);
    int c = 0;
    for (int j = 0; j < nCount; ++j) {
        KeyZone& cell = m_aListRows[j];
        if (j == 0) {
            cell.rect = Rect{L, nTop, L + kCellWidth, WrapAdd(nTop, kCellHeight)};
        } else {
            const Rect p = m_aListRows[j - 1].rect;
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
