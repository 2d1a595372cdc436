#include "LumvexView.h"

#include "ListContents.h"
#include "ThemeFont.h"
#include "Wrap32.h"

#include <algorithm>

namespace {

// Where a row's pieces go, from its top-left corner; the caption starts after the icon's width.
struct RowLayout {
    int nIconLeft;
    int nCaptionLeft;
};
constexpr RowLayout kPlainRow{5, 10};
constexpr RowLayout kRadioRow{25, 28};  // the mark takes the plain row's icon place
constexpr int kMarkLeft = 5;
constexpr int kIconTop = 8;
constexpr int kCaptionTop = 10;
// A caption may run under the scroll bar: its box always ends this far right of the row's left edge.
constexpr int kCaptionBoxWidth = 240;

} // namespace

void CLumvexView::DrawListRowContent(Surface& surface, const KeyZone& row, const char* strMark)
{
    const int x = row.rect.left;
    const int y = row.rect.top;
    const RowLayout& layout = strMark ? kRadioRow : kPlainRow;
    Image scratch;
    if (strMark) {
        LoadThemeImage(scratch, strMark);
        scratch.Draw(surface, WrapAdd(x, kMarkLeft), WrapAdd(y, kIconTop));
    }
    LoadThemeImage(scratch, row.strImage);
    scratch.Draw(surface, WrapAdd(x, layout.nIconLeft), WrapAdd(y, kIconTop));
    const int nCaptionLeft = WrapAdd(x, int(scratch.GetWidth()), layout.nCaptionLeft);
    surface.DrawText(row.strText,
                     Rect{nCaptionLeft, WrapAdd(y, kCaptionTop), WrapAdd(x, kCaptionBoxWidth), row.rect.bottom},
                     TextFormatLeft);
}

void CLumvexView::DrawListRows(KeyZone (&rows)[7], int nCount)
{
    // Under the rows: their icons and captions go over it.
    DrawSettingFrame(m_curListRow.rect, 0);
    auto surface = m_host.OpenWindowSurface();
    Font font;
    ApplyThemeFont(*surface, font, kFontListitemAStd);

    const ListContent* content = ListContentFor(m_nScreen);
    if (!content)
        return;
    const int nLaidOut = std::clamp(nCount, 0, kMaxListRows);
    const int nRows = content->nForcedCount ? content->nForcedCount : nLaidOut;
    for (int i = 0; i < nRows; ++i) {
        if (!content->entries[i].caption)
            break;
        rows[i].strText = content->entries[i].caption;
        rows[i].strImage = content->entries[i].icon;
    }
    // Rows beyond those laid out (the memory card's seventh) continue the list at its pitch
    // rather than showing at whatever an earlier screen left there.
    for (int i = std::max(nLaidOut, 1); i < nRows; ++i) {
        const Rect& above = rows[i - 1].rect;
        const int nPitch = WrapSub(above.bottom, above.top);
        rows[i].rect = Rect{above.left, above.bottom, above.right, WrapAdd(above.bottom, nPitch)};
    }
    for (int i = 0; i < nRows; ++i)
        DrawListRowContent(*surface, rows[i], content->bRadio ? (i == 0 ? kActiveRadioMark : kOtherRadioMark) : nullptr);
}
