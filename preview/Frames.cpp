#include "LumvexView.h"

#include "InstalledPictures.h"
#include "Profile.h"
#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

constexpr const char* kGridBackdropPicture = "cfg\\griditem_bg.png";
// The band at a grid cell's bottom that holds its caption, and the caption's height in it.
constexpr int kGridCaptionBand = 22;
constexpr int kGridCaptionHeight = 18;
constexpr int kGridBackdropDrop = 2;

// The pieces in the order they are drawn; corners last, over the ends of the edges.
enum FramePiece { Centre, Top, Bottom, Left, Right, TopLeft, BottomLeft, BottomRight, TopRight, kPieceCount };

struct FramePieces {
    const char* ids[kPieceCount];  // nullptr: the frame has no such piece
};

constexpr FramePieces kImageContainerFrame{{nullptr, "mm_imgcontain01_top_h", "mm_imgcontain01_bottom_h",
                                            "mm_imgcontain01_left_h", "mm_imgcontain01_right_h",
                                            "mm_imgcontain01_topleft_h", "mm_imgcontain01_bottomleft",
                                            "mm_imgcontain01_bottomright_h", "mm_imgcontain01_topright_h"}};

// Both setting styles share the one unsuffixed bottom-left corner.
constexpr FramePieces kSettingFrames[] = {
    {{"setting_bg_h", "setting_top_h", "setting_bottom_h", "setting_left_h", "setting_right_h", "setting_topleft_h",
      "setting_bottomleft", "setting_bottomright_h", "setting_topright_h"}},
    {{"setting_bg_hs", "setting_top_hs", "setting_bottom_hs", "setting_left_hs", "setting_right_hs",
      "setting_topleft_hs", "setting_bottomleft", "setting_bottomright_hs", "setting_topright_hs"}},
};

struct GridFrame {
    int nFrameStyle;
    FramePieces pieces;
};

constexpr GridFrame kGridItemFrames[] = {
    {1,
     {{"griditem_bg_h", "griditem_top_h", "griditem_bottom_h", "griditem_left_h", "griditem_right_h",
       "griditem_topleft_h", "griditem_bottomleft_h", "griditem_bottomright_h", "griditem_topright_h"}}},
    {2,
     {{"griditem_bg_hs", "griditem_top_hs", "griditem_bottom_hs", "griditem_left_hs", "griditem_right_hs",
       "griditem_topleft_hs", "griditem_bottomleft_hs", "griditem_bottomright_hs", "griditem_topright_hs"}}},
};

// Where a piece of natural size w x h goes around r. The top and bottom edges are
// nEdgeWidth long, the side edges nEdgeHeight, all measured from r's top-left corner.
Rect PieceRect(FramePiece piece, const Rect& r, int w, int h, int nEdgeWidth, int nEdgeHeight)
{
    const int l = r.left;
    const int t = r.top;
    switch (piece) {
    case Centre: return r;
    case Top: return Rect{l, t, WrapAdd(l, nEdgeWidth), WrapAdd(t, h)};
    case Bottom: return Rect{l, WrapSub(r.bottom, h), WrapAdd(l, nEdgeWidth), r.bottom};
    case Left: return Rect{l, t, WrapAdd(l, w), WrapAdd(t, nEdgeHeight)};
    case Right: return Rect{WrapSub(r.right, w), t, r.right, WrapAdd(t, nEdgeHeight)};
    case TopLeft: return Rect{l, t, WrapAdd(l, w), WrapAdd(t, h)};
    case BottomLeft: return Rect{l, WrapSub(r.bottom, h), WrapAdd(l, w), r.bottom};
    case BottomRight: return Rect{WrapSub(r.right, w), WrapSub(r.bottom, h), r.right, r.bottom};
    case TopRight: return Rect{WrapSub(r.right, w), t, r.right, WrapAdd(t, h)};
    case kPieceCount: break;
    }
    return Rect{};
}

const FramePieces* GridFrameFor(int nFrameStyle)
{
    for (const GridFrame& frame : kGridItemFrames) {
        if (frame.nFrameStyle == nFrameStyle)
            return &frame.pieces;
    }
    return nullptr;
}

// Each piece is looked up into an emptied image, so a missing piece leaves only itself out.
void DrawFramePieces(CLumvexView& view, Surface& surface, const FramePieces& pieces, const Rect& rect,
                            int nEdgeWidth, int nEdgeHeight)
{
    Image piece;
    for (int i = 0; i < kPieceCount; ++i) {
        if (!pieces.ids[i])
            continue;
        view.LoadThemeImage(piece, pieces.ids[i]);
        piece.Draw(surface, PieceRect(FramePiece(i), rect, int(piece.GetWidth()), int(piece.GetHeight()),
                                      nEdgeWidth, nEdgeHeight));
    }
}

} // namespace

void CLumvexView::DrawImageContainerFrame(Rect rect)
{
    // Read at every call, not taken from the start-up layout.
    const int S = GetPrivateProfileIntA("ZImageContainer_1", "Bg_Size_Std", 49, m_strMainMenuIni);
    auto surface = m_host.OpenWindowSurface();
    DrawFramePieces(*this, *surface, kImageContainerFrame, rect, S, S);
}

void CLumvexView::DrawSettingFrame(Rect rect, int nFrameStyle)
{
    auto surface = m_host.OpenWindowSurface();
    DrawFramePieces(*this, *surface, kSettingFrames[nFrameStyle == 0 ? 0 : 1], rect,
                    WrapSub(rect.right, rect.left), WrapSub(rect.bottom, rect.top));
}

void CLumvexView::DrawGridItemCell(Rect rect, std::string strImage, std::string strText, int nFrameStyle)
{
    auto surface = m_host.OpenWindowSurface();
    const int W = WrapSub(rect.right, rect.left);
    const int H = WrapSub(rect.bottom, rect.top);
    if (const FramePieces* pieces = GridFrameFor(nFrameStyle))
        DrawFramePieces(*this, *surface, *pieces, rect, W, H);

    Font font;
    ApplyThemeFont(*surface, font, rect == m_curListRow.rect ? kFontGriditemH : kFontGriditemStd);
    surface->DrawText(strText, Rect{rect.left, WrapSub(rect.bottom, kGridCaptionHeight), rect.right, rect.bottom},
                      TextFormatCentre);

    // Centred across the cell and down the cell less its caption band; the backdrop sits a little lower.
    Image scratch;
    LoadProgramPicture(scratch, kGridBackdropPicture);
    auto place = [&](int nDrop) {
        const int w = int(scratch.GetWidth());
        const int h = int(scratch.GetHeight());
        scratch.Draw(*surface, WrapAdd(rect.left, WrapDiv(WrapSub(W, w), 2)),
                     WrapAdd(rect.top, WrapDiv(WrapSub(WrapSub(H, kGridCaptionBand), h), 2), nDrop));
    };
    place(kGridBackdropDrop);
    LoadThemeImage(scratch, strImage);
    place(0);
}
