/*
 * Plays one list of drawing steps twice, first interleaved over three surfaces open at once on one
 * buffer, then one surface at a time on a second buffer, and expects equal pictures. A font,
 * colour, clip or background leaking from one surface to another would show as a difference. The
 * comparison works only because the surfaces draw in separate areas, so their order among each
 * other cannot matter. Further tests keep a surface open across a resize and read the buffer
 * between two surfaces' draws.
 */
#include "BackBuffer.h"
#include "Image.h"
#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Several surfaces open on one back buffer share what draws on it; each must
// still draw with its own clip, font, colours and background.

namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);

int InkIn(const BackBuffer& buffer, const Rect& area)
{
    int ink = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            ink += buffer.PixelAt(x, y) != kWhite;
    return ink;
}

struct Step {
    // Runs from 0 to kSurfaces - 1 and is used as an index into the open surfaces.
    int surface;
    // Draws only through the surface it is given, so the same step can be replayed on either
    // buffer.
    std::function<void(Surface&)> draw;
};

// Three surfaces, each drawing only in its own quarter of a 120 x 120 pane:
// the paint surface opened on the top-left quarter, a window surface free of
// any clip writing in the top-right one, and a window surface limited to the
// bottom half.
const Rect kPaintRegion{0, 0, 60, 60};
// Must cover every number used in InterleavedSteps, since a higher one would index past the open
// surfaces.
constexpr int kSurfaces = 3;

// State is set well before it is used, with other surfaces' steps in between: surface 0 selects
// the large font, surface 1 the small one, and only later does surface 0 draw its Ws, which must
// still be large, red and transparent. The picture is captured by reference and must outlive the
// returned steps.
std::vector<Step> InterleavedSteps(const Image& picture)
{
    // The fonts are captured by copy, so the steps stay usable after these locals are gone.
    Font large;
    large.Create(FontSpec{22, 900});
    Font small;
    small.Create(FontSpec{12});
    return {
        {0, [=](Surface& s) { s.SelectFont(large); }},
        {1, [=](Surface& s) { s.SelectFont(small); }},
        {0, [](Surface& s) { s.SetTextColour(MakeColour(255, 0, 0)); }},
        {2, [](Surface& s) { s.ClipTo(Rect{0, 60, 120, 120}); }},
        {0, [](Surface& s) { s.SetTransparentBackground(); }},
        // Reaches past its region on every side.
        {0, [](Surface& s) { s.FillSolidRect(Rect{-10, -10, 200, 30}, MakeColour(255, 255, 0)); }},
        {1, [](Surface& s) { s.TextOut(64, 4, "Wg"); }},
        {0, [](Surface& s) { s.DrawText("WWWWW\nWW", Rect{0, 0, 200, 200}, 0); }},
        {2, [&picture](Surface& s) { picture.Draw(s, Rect{10, 40, 50, 90}); }},
        {1, [](Surface& s) { s.SetTextColour(MakeColour(0, 0, 255)); }},
        {1, [](Surface& s) { s.DrawText("Mi\nx", Rect{62, 20, 118, 58}, 1); }},
        {2, [](Surface& s) { s.Rectangle(70, 50, 110, 110); }},
        {0, [](Surface& s) { s.TextOut(2, 40, "Ag"); }},
        {2, [](Surface& s) { s.DrawText("bottom", Rect{0, 100, 60, 120}, 0); }},
        {1, [](Surface& s) { s.Rectangle(100, 30, 118, 58); }},
        {0, [](Surface& s) { s.ClipTo(Rect{0, 0, 30, 30}); }},
        {0, [](Surface& s) { s.FillSolidRect(Rect{0, 0, 120, 120}, MakeColour(0, 128, 0)); }},
    };
}

std::unique_ptr<Surface> OpenNumbered(BackBuffer& buffer, int surface)
{
    // Only surface 0 gets its limit on opening; surface 2 gets its own from a ClipTo step that
    // comes before its first draw.
    return surface == 0 ? buffer.OpenSurface(&kPaintRegion) : buffer.OpenSurface();
}

TEST(SurfacesOnOnePicture, DrawAsIfEachHadThePictureAlone)
{
    ScopedWorkDir dir;
    WritePicture("picture.png", 2, 3, QColor(0, 200, 200));
    Image picture;
    ASSERT_TRUE(picture.Load("picture.png"));
    const std::vector<Step> steps = InterleavedSteps(picture);

    BackBuffer together(120, 120);
    {
        std::vector<std::unique_ptr<Surface>> open;
        // All surfaces are opened before the first step, in number order, so that position and
        // number agree.
        for (int surface = 0; surface < kSurfaces; ++surface)
            open.push_back(OpenNumbered(together, surface));
        for (const Step& step : steps)
            step.draw(*open[std::size_t(step.surface)]);
    }

    BackBuffer apart(120, 120);
    for (int surface = 0; surface < kSurfaces; ++surface) {
        auto alone = OpenNumbered(apart, surface);
        // Skipping the other surfaces' steps keeps this one's own in their order, so its state
        // builds up as before.
        for (const Step& step : steps) {
            if (step.surface == surface)
                step.draw(*alone);
        }
    }

    // Two blank buffers would also be equal, so each area must hold some ink first.
    for (const Rect& quarter : {Rect{0, 0, 60, 60}, Rect{60, 0, 120, 60}, Rect{0, 60, 120, 120}})
        EXPECT_GT(InkIn(apart, quarter), 0) << FormatRect(quarter);
    EXPECT_EQ(together.Pixels(), apart.Pixels());
}

TEST(SurfacesOnOnePicture, ASurfaceOpenAcrossAResizeDrawsOnTheResizedPane)
{
    BackBuffer buffer(20, 20);
    auto surface = buffer.OpenSurface();
    surface->FillSolidRect(Rect{0, 0, 10, 10}, MakeColour(255, 0, 0));
    buffer.Resize(40, 30);
    // This area lies wholly outside the old 20 x 20 pane, so it appears only if the open surface
    // follows the resize. The earlier red square must survive and the added area starts white.
    surface->FillSolidRect(Rect{30, 20, 40, 30}, MakeColour(0, 0, 255));
    EXPECT_EQ(buffer.PixelAt(5, 5), MakeColour(255, 0, 0));
    EXPECT_EQ(buffer.PixelAt(35, 25), MakeColour(0, 0, 255));
    EXPECT_EQ(buffer.PixelAt(15, 15), kWhite);
    EXPECT_EQ(buffer.PixelAt(25, 25), kWhite);
}

TEST(SurfacesOnOnePicture, WhatOneSurfaceDrewIsInThePaneBeforeAnotherOpens)
{
    BackBuffer buffer(20, 20);
    auto first = buffer.OpenSurface();
    first->FillSolidRect(Rect{0, 0, 10, 10}, MakeColour(255, 0, 0));
    // A deep copy taken while the first surface is still open: it must already hold the red
    // square, and later draws cannot change it.
    const QImage shown = buffer.Pixels().copy();
    auto second = buffer.OpenSurface();
    second->FillSolidRect(Rect{10, 10, 20, 20}, MakeColour(0, 0, 255));
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(15, 15), qRgb(255, 255, 255));
    EXPECT_EQ(buffer.PixelAt(15, 15), MakeColour(0, 0, 255));
}

} // namespace
