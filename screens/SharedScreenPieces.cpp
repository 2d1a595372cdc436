/*
 * Paints the bars, bands and scroll bar that screens share. Each method loads its pictures into
 * the caller's scratch image, replacing what was there, so a size needed later has to be read
 * before the next load. Some return the box or width they used, so that callers can line up
 * further content with it.
 */
#include "LumvexView.h"

#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

constexpr int kSubHeaderTextDrop = 5;
// The thumb shows no scroll position: it always ends this far above the track's bottom.
constexpr int kThumbShortfall = 50;

} // namespace

void CLumvexView::DrawScreenBackground(Surface& surface, Image& scratch)
{
    LoadThemeImage(scratch, "fdbsl01_bg");
    scratch.Draw(surface, m_nScreenLeft, m_nScreenTop);
}

// As high as the header but as wide as its picture; the music player centres its title in the
// returned width.
int CLumvexView::DrawHeaderBar(Surface& surface, Image& scratch)
{
    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    LoadThemeImage(scratch, "header_bg_std");
    const int nWidth = int(scratch.GetWidth());
    scratch.Draw(surface, Rect{L, T, L + nWidth, WrapAdd(T, m_nHeaderHeight)});
    return nWidth;
}

// The picture is fitted to the display's width but keeps its own height, which sets the band's
// bottom.
Rect CLumvexView::DrawDisplayWideBand(Surface& surface, Image& scratch, const char* id, int nTop)
{
    LoadThemeImage(scratch, id);
    const Rect band{m_nScreenLeft, nTop, m_nScreenLeft + kDisplayWidth, WrapAdd(nTop, int(scratch.GetHeight()))};
    scratch.Draw(surface, band);
    return band;
}

Rect CLumvexView::DrawSubHeaderBand(Surface& surface, Image& scratch, Font& font, const char* strText, int nTextLeft)
{
    const Rect band = DrawDisplayWideBand(surface, scratch, "aia_bg_std", WrapAdd(m_nScreenTop, m_nHeaderHeight));
    ApplyThemeFont(surface, font, kFontAiaStd);
    surface.DrawText(strText,
                     Rect{band.left + nTextLeft, WrapAdd(band.top, kSubHeaderTextDrop), band.right, band.bottom},
                     TextFormatLeft);
    return band;
}

int CLumvexView::DrawScrollBar(Surface& surface, Image& scratch, int nTop, int nBottom)
{
    const int R = m_nScreenLeft + kDisplayWidth;
    LoadThemeImage(scratch, "scrollbar_track_center_std");
    // Kept because loading the thumb replaces the track in scratch; callers get the track's width,
    // not the thumb's.
    const int nTrackWidth = int(scratch.GetWidth());
    scratch.Draw(surface, Rect{R - nTrackWidth, nTop, R, nBottom});
    LoadThemeImage(scratch, "scrollbar_thumb_center_std");
    // Right-aligned by its own width, which may differ from the track's. A track from 100 to 300
    // gets a thumb from 100 to 250.
    scratch.Draw(surface, Rect{R - int(scratch.GetWidth()), nTop, R, WrapSub(nBottom, kThumbShortfall)});
    return nTrackWidth;
}

void CLumvexView::DrawMediaControllerBand(Surface& surface, Image& scratch)
{
    const int L = m_nScreenLeft;
    // The band stands on the soft key's top edge, so a higher picture reaches further up.
    const int B = WrapSub(m_nScreenTop + kDisplayHeight, m_nLeftSoftKeyHeight);
    LoadThemeImage(scratch, "media_controller_bg_std");
    scratch.Draw(surface, Rect{L, WrapSub(B, int(scratch.GetHeight())), L + kDisplayWidth, B});
}

void CLumvexView::DrawFiveWayKey(Surface& surface, Image& scratch)
{
    const int B = WrapSub(m_nScreenTop + kDisplayHeight, m_nLeftSoftKeyHeight);
    LoadThemeImage(scratch, "fiveway_std");
    scratch.Draw(surface, m_nScreenLeft + kPlayerFiveWayLeftInset,
                 WrapSub(B, int(scratch.GetHeight()) + kPlayerFiveWayGapAboveSoftKeys));
}
