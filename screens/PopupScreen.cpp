#include "LumvexView.h"

#include "InstalledPictures.h"
#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

constexpr const char* kPopupBackdropPicture = "cfg\\x.png";
constexpr int kPopupRowCount = 5;
constexpr int kPopupRowHeight = 36;
constexpr int kRowsTopGap = 5;
constexpr int kTitleLeftInset = 100;
constexpr int kTitleTopInset = 10;
constexpr int kIconInset = 5;

// Where a header frame piece lies along one axis of the header band: at its start, at its end
// (its own size), or along the whole band.
enum class Span { Start, End, Whole };

struct HeaderPiece {
    const char* id;
    Span horizontal;
    Span vertical;
};

// In drawing order: edges first, then the corners over their ends.
constexpr HeaderPiece kHeaderPieces[] = {
    {"popup_header_top_std", Span::Whole, Span::Start},
    {"popup_header_bottom_std", Span::Whole, Span::End},
    {"popup_header_left_std", Span::Start, Span::Whole},
    {"popup_header_right_std", Span::End, Span::Whole},
    {"popup_header_topleft_std", Span::Start, Span::Start},
    {"popup_header_bottomleft_std", Span::Start, Span::End},
    {"popup_header_bottomright_std", Span::End, Span::End},
    {"popup_header_topright_std", Span::End, Span::Start},
};

struct Extent {
    int from;
    int to;
};

Extent Along(Span span, int nStart, int nEnd, int nSize)
{
    switch (span) {
    case Span::Start: return {nStart, WrapAdd(nStart, nSize)};
    case Span::End: return {WrapSub(nEnd, nSize), nEnd};
    case Span::Whole: break;
    }
    return {nStart, nEnd};
}

} // namespace

void CLumvexView::DrawPopupScreen()
{
    DrawGenericScreen(0);

    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    const int nBodyTop = WrapAdd(T, m_nHeaderHeight);
    const int nBodyBottom = WrapSub(T + kDisplayHeight, m_nRightSoftKeyHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;

    LoadProgramPicture(scratch, kPopupBackdropPicture);
    scratch.Draw(*surface, Rect{L, T, L + kDisplayWidth, T + kDisplayHeight});

    // The header band is always the display's width, and as high as its picture.
    DrawDisplayWideBand(*surface, scratch, "popup_header_bg_std", nBodyTop);

    LoadThemeImage(scratch, "popup_bg_std");
    scratch.Draw(*surface, Rect{L, nBodyTop, L + kDisplayWidth, nBodyBottom});

    DrawScrollBar(*surface, scratch, nBodyTop, nBodyBottom);

    // The band again, over the body; the title, the icon and the frame go on this one.
    const Rect header = DrawDisplayWideBand(*surface, scratch, "popup_header_bg_std", nBodyTop);

    Font font;
    ApplyThemeFont(*surface, font, kFontHeaderAStd);
    // Written before the icon and the frame, which are drawn over it where they reach into its box.
    surface->DrawText("工具",
                      Rect{header.left + kTitleLeftInset, WrapAdd(header.top, kTitleTopInset), header.right,
                           header.bottom},
                      TextFormatLeft);

    // The icon of the main-menu entry that opened the popup.
    LoadThemeImage(scratch, m_curMenuItem.strStdImage);
    scratch.Draw(*surface, L + kIconInset, WrapAdd(nBodyTop, kIconInset));

    for (const HeaderPiece& piece : kHeaderPieces) {
        LoadThemeImage(scratch, piece.id);
        const Extent x = Along(piece.horizontal, header.left, header.right, int(scratch.GetWidth()));
        const Extent y = Along(piece.vertical, header.top, header.bottom, int(scratch.GetHeight()));
        scratch.Draw(*surface, Rect{x.from, y.from, x.to, y.to});
    }

    m_nListCount = kPopupRowCount;
    LoadThemeImage(scratch, "popup_header_bg_std");
    const int nRowsTop = WrapAdd(nBodyTop, int(scratch.GetHeight()), kRowsTopGap);
    LoadThemeImage(scratch, "scrollbar_track_center_std");
    const int nRowRight = L + kDisplayWidth - int(scratch.GetWidth());
    for (int i = 0; i < kPopupRowCount; ++i)
        m_aListRows[i].rect = Rect{L, WrapAdd(nRowsTop, kPopupRowHeight * i), nRowRight,
                                   WrapAdd(nRowsTop, kPopupRowHeight * (i + 1))};

    DrawListRows(m_aListRows, kPopupRowCount);
    DrawFocusedListRow(m_curListRow, 0);
    DrawSoftKeyBar(0);
    DrawOptionMenu();
}
