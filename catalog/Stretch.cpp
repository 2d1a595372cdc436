#include "Stretch.h"

#include "Variants.h"

namespace {

struct ArtStretch {
    Art art;
    StretchAxes axes;
};

// Bars and bands whose length follows the header, the soft keys, the tab row, or the option menu's
// width and entries.
constexpr ArtStretch kArtStretches[] = {
    {Art::SoftKey, kHeightStretched},          {Art::Header, kHeightStretched},
    {Art::ScrollTrack, kHeightStretched},      {Art::ScrollThumb, kHeightStretched},
    {Art::InputScrollTrack, kHeightStretched}, {Art::InputScrollThumb, kHeightStretched},
    {Art::OptionMenu, kBothStretched},         {Art::OptionHighlight, kWidthStretched},
    {Art::PopupBody, kHeightStretched},        {Art::Tab, kHeightStretched},
};

// The nine pieces of a frame: edges along their side, the centre both ways, corners not at all.
constexpr StretchAxes kPieceStretches[] = {
    kBothStretched,   // Centre
    kWidthStretched,  // Top
    kWidthStretched,  // Bottom
    kHeightStretched, // Left
    kHeightStretched, // Right
    kNotStretched,    kNotStretched, kNotStretched, kNotStretched,
};

bool IsFramePiece(Art art)
{
    return art == Art::ContainerPiece || art == Art::SettingPiece || art == Art::GridPiece
           || art == Art::PopupHeaderPiece;
}

} // namespace

StretchAxes StretchOf(const ThemePicture& picture)
{
    if (IsFramePiece(picture.art))
        return kPieceStretches[int(PieceOf(picture.variant))];
    for (const ArtStretch& entry : kArtStretches)
        if (entry.art == picture.art)
            return entry.axes;
    return kNotStretched;
}
