/*
 * Draws through surfaces opened on an in-memory back buffer, or on an offscreen host that owns
 * one, and reads single pixels back to see what changed. A new buffer is white, so a pixel that
 * stays white was not drawn on or was clipped away. Rectangles leave out their right and bottom
 * edges, which decides the pixels chosen just inside and just outside each shape. In the host
 * tests, invalid regions collect until PaintPending hands a surface limited to them to the paint
 * handler.
 */
#include "BackBuffer.h"
#include "FontRealisation.h"
#include "Image.h"
#include "OffscreenHost.h"
#include "TestSupport.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);

// Pixels in `area` that differ from white.
int InkIn(const BackBuffer& buffer, const Rect& area)
{
    // Each comparison adds 1 or 0. Right and bottom are left out, so adjoining areas count no
    // pixel twice, and an empty area gives 0.
    int ink = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            ink += buffer.PixelAt(x, y) != kWhite;
    return ink;
}

TEST(Surface, ColoursHaveRedInTheLowByte)
{
    BackBuffer buffer(4, 4);
    // The fill covers columns and rows 1 and 2 only, so (0, 0) and (3, 3) stay white.
    buffer.OpenSurface()->FillSolidRect(Rect{1, 1, 3, 3}, 0x0000FF);
    // Reading through Qt's own pixel format checks the byte order independently of PixelAt, which
    // uses the same Colour packing as the fill.
    const QRgb pixel = buffer.Pixels().pixel(1, 1);
    EXPECT_EQ(qRed(pixel), 255);
    EXPECT_EQ(qBlue(pixel), 0);
    EXPECT_EQ(buffer.PixelAt(0, 0), kWhite);
    EXPECT_EQ(buffer.PixelAt(3, 3), kWhite);
}

TEST(Surface, OutlinedRectangleIsWhiteWithABlackBorder)
{
    BackBuffer buffer(10, 10);
    // A blue ground tells the rectangle's white inside from pixels that were never touched.
    buffer.Fill(Rect{0, 0, 10, 10}, MakeColour(0, 0, 255));
    buffer.OpenSurface()->Rectangle(2, 2, 8, 7);
    EXPECT_EQ(buffer.PixelAt(2, 2), MakeColour(0, 0, 0));
    // Right 8 and bottom 7 are left out, so the border's last pixel is (7, 6) and (8, 7) keeps the
    // ground colour.
    EXPECT_EQ(buffer.PixelAt(7, 6), MakeColour(0, 0, 0));
    EXPECT_EQ(buffer.PixelAt(5, 4), kWhite);
    EXPECT_EQ(buffer.PixelAt(8, 7), MakeColour(0, 0, 255));
    EXPECT_EQ(buffer.PixelAt(1, 1), MakeColour(0, 0, 255));
}

TEST(Surface, ALimitNarrowsTheSurfacesOwnRegionUntilLifted)
{
    const Colour kRed = MakeColour(255, 0, 0);
    struct Case {
        const char* name;
        bool region;  // opened on the region (0, 0, 30, 30)
    };
    for (const Case c : {Case{"window surface", false}, Case{"paint surface", true}}) {
        SCOPED_TRACE(c.name);
        BackBuffer buffer(40, 40);
        const Rect region{0, 0, 30, 30};
        auto surface = buffer.OpenSurface(c.region ? &region : nullptr);
        // The limit is cut with the region and does not replace it. On the paint surface 10..40
        // and 0..30 leave 10..30, so (35, 35) stays white; the window surface has no region and
        // paints it red.
        surface->ClipTo(Rect{10, 10, 40, 40});
        surface->FillSolidRect(Rect{0, 0, 40, 40}, kRed);
        EXPECT_EQ(buffer.PixelAt(5, 5), kWhite);
        EXPECT_EQ(buffer.PixelAt(15, 15), kRed);
        EXPECT_EQ(buffer.PixelAt(35, 35), c.region ? kWhite : kRed);
        // The text box ends at 9 and the limit starts at 10, so no glyph pixel may appear.
        surface->DrawText("MMMM", Rect{0, 0, 9, 9}, TextFormatLeft);
        EXPECT_EQ(InkIn(buffer, Rect{0, 0, 10, 10}), 0);

        // Lifting the limit brings back the region, not the whole buffer: (5, 5) can now be drawn
        // on, while (35, 35) stays closed to the paint surface.
        surface->ClipTo(std::nullopt);
        surface->FillSolidRect(Rect{0, 0, 40, 40}, kRed);
        EXPECT_EQ(buffer.PixelAt(5, 5), kRed);
        EXPECT_EQ(buffer.PixelAt(35, 35), c.region ? kWhite : kRed);
    }
}

TEST(OffscreenHost, WindowSurfacesTakeTheWindowClipWhileItIsSet)
{
    OffscreenHost host(20, 20);
    host.SetWindowClip(Rect{0, 0, 10, 20});
    // A surface takes the window clip when it is opened. Both fills come after the clip was
    // lifted, yet this surface still stops at column 10.
    auto clipped = host.OpenWindowSurface();
    host.SetWindowClip(std::nullopt);
    auto free = host.OpenWindowSurface();
    clipped->FillSolidRect(Rect{0, 0, 20, 10}, MakeColour(0, 0, 255));
    free->FillSolidRect(Rect{0, 10, 20, 20}, MakeColour(0, 255, 0));
    EXPECT_EQ(host.Buffer().PixelAt(5, 5), MakeColour(0, 0, 255));
    EXPECT_EQ(host.Buffer().PixelAt(15, 5), kWhite);
    EXPECT_EQ(host.Buffer().PixelAt(15, 15), MakeColour(0, 255, 0));
}

TEST(Surface, TextInARectangleIsClippedToIt)
{
    BackBuffer buffer(200, 60);
    auto surface = buffer.OpenSurface();
    Font font;
    font.Create(FontSpec{22, 900});
    surface->SelectFont(font);
    surface->SetTransparentBackground();
    // The box is 30 by 15, less than the 22-pixel line height and far narrower than eight bold Ws,
    // so the text overflows to the right and below.
    const Rect box{10, 10, 40, 25};
    surface->DrawText("WWWWWWWW\nWWWW", box, TextFormatLeft);
    EXPECT_GT(InkIn(buffer, box), 0);
    // The four strips above, below, right and left of the box cover the rest of the buffer. Counts
    // cannot be negative, so a sum of 0 means that each strip is empty.
    EXPECT_EQ(InkIn(buffer, Rect{0, 0, 200, 10}) + InkIn(buffer, Rect{0, 25, 200, 60})
                  + InkIn(buffer, Rect{40, 10, 200, 25}) + InkIn(buffer, Rect{0, 10, 10, 25}),
              0);
}

TEST(Surface, CentredLinesAndLineBreaks)
{
    BackBuffer buffer(200, 80);
    auto surface = buffer.OpenSurface();
    surface->SetTransparentBackground();
    surface->DrawText("I\nI", Rect{0, 0, 200, 80}, TextFormatCentre);
    // Both lines sit near the middle; nothing at the left edge.
    EXPECT_EQ(InkIn(buffer, Rect{0, 0, 80, 80}), 0);
    // Lines are centred sideways around x = 100 but stacked from the top: the first leaves ink
    // above row 18 and the second below it.
    EXPECT_GT(InkIn(buffer, Rect{80, 0, 120, 18}), 0);
    EXPECT_GT(InkIn(buffer, Rect{80, 18, 120, 40}), 0);
}

TEST(Surface, OpaqueTextFillsItsBackground)
{
    BackBuffer buffer(100, 40);
    buffer.Fill(Rect{0, 0, 100, 40}, MakeColour(0, 0, 255));
    auto surface = buffer.OpenSurface();
    surface->TextOut(5, 5, "a");
    // Default: opaque white behind the glyph, whose cell starts at the given point.
    EXPECT_EQ(buffer.PixelAt(5, 5), kWhite);
    // The given point is the cell's top-left corner, so the pixels one to the left and one above
    // keep the blue ground.
    EXPECT_EQ(buffer.PixelAt(4, 5), MakeColour(0, 0, 255));
    EXPECT_EQ(buffer.PixelAt(5, 4), MakeColour(0, 0, 255));
}

TEST(Surface, FontHeightIsTheCellHeight)
{
    for (int height : {14, 16, 20, 22, 40}) {
        const QFont font = RealiseFont(FontSpec{height});
        const QFontMetrics metrics(font);
        // Ascent plus descent may miss the requested height by one pixel, as font metrics are
        // rounded to whole pixels.
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 1) << height;
    }
    const QFont black = RealiseFont(FontSpec{22, 900, true, true, true});
    EXPECT_EQ(black.weight(), QFont::Black);
    EXPECT_TRUE(black.italic() && black.underline() && black.strikeOut());
}

TEST(Surface, AbsurdRectanglesAreClippedToThePicture)
{
    ScopedWorkDir dir;
    // One red and one blue pixel: after stretching, a pixel's colour tells which half of the
    // picture it came from.
    QImage halves(2, 1, QImage::Format_ARGB32);
    halves.setPixelColor(0, 0, Qt::red);
    halves.setPixelColor(1, 0, Qt::blue);
    ASSERT_TRUE(halves.save("halves.png"));
    Image image;
    ASSERT_TRUE(image.Load("halves.png"));

    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Colour green = MakeColour(0, 255, 0);
    const Colour red = MakeColour(255, 0, 0);
    const Colour blue = MakeColour(0, 0, 255);
    const Colour white = MakeColour(255, 255, 255);
    BackBuffer buffer(50, 40);
    auto surface = buffer.OpenSurface();

    // The width from kMin to kMax does not fit in 32 bits, so a plain subtraction would wrap to
    // -1; the fill must still cover the pane.
    surface->FillSolidRect(Rect{kMin, kMin, kMax, kMax}, green);
    EXPECT_EQ(buffer.PixelAt(0, 0), green);
    EXPECT_EQ(buffer.PixelAt(49, 39), green);

    // Stretched across two thousand million pixels, the pane sees the right half's start.
    image.Draw(*surface, Rect{-1000000000, 0, 1000000000, 20});
    EXPECT_EQ(buffer.PixelAt(0, 0), blue);
    EXPECT_EQ(buffer.PixelAt(49, 19), blue);
    EXPECT_EQ(buffer.PixelAt(0, 20), green);
    // Right edge 1 leaves only column 0 inside the pane. It shows the far end of the picture,
    // hence blue, and column 1 stays green.
    image.Draw(*surface, Rect{-1000000001, 20, 1, 40});
    EXPECT_EQ(buffer.PixelAt(0, 20), blue);
    EXPECT_EQ(buffer.PixelAt(1, 20), green);

    image.Draw(*surface, Rect{0, 30, kMax, 32});
    // The red half reaches past x = 1000000000, so all 50 columns are red.
    EXPECT_EQ(buffer.PixelAt(0, 30), red);
    EXPECT_EQ(buffer.PixelAt(49, 31), red);
    // A width that wraps below zero stands for the picture's own, as on the handset.
    image.Draw(*surface, Rect{-1, 30, kMax, 31});
    // The picture's own width is 2, so it covers columns -1 and 0: red falls outside, blue lands
    // on column 0. Column 1 and row 31 keep the red of the draw before.
    EXPECT_EQ(buffer.PixelAt(0, 30), blue);
    EXPECT_EQ(buffer.PixelAt(1, 30), red);
    EXPECT_EQ(buffer.PixelAt(0, 31), red);

    surface->DrawText("far away", Rect{kMax - 10, kMax - 10, kMax, kMax}, TextFormatCentre);
    surface->DrawText("wide", Rect{kMin, 0, kMax, 40}, TextFormatCentre);
    surface->TextOut(kMax, kMax, "off the pane");
    surface->TextOut(kMin, kMin, "off the pane");
    // Centred across the whole range, the line's opaque box straddles x = 0.
    EXPECT_EQ(buffer.PixelAt(0, 0), white);
    EXPECT_EQ(buffer.PixelAt(49, 39), green);

    // The border lies far outside the pane, so only the white inside is seen, at both corners.
    surface->Rectangle(kMin, kMin, kMax, kMax);
    EXPECT_EQ(buffer.PixelAt(0, 0), white);
    EXPECT_EQ(buffer.PixelAt(49, 39), white);
    EXPECT_EQ(buffer.Width(), 50);
}

TEST(OffscreenHost, CoalescesRequestsIntoOnePaintOfTheirUnion)
{
    OffscreenHost host(100, 100);
    int paints = 0;
    // The handler fills the whole pane, so whatever stays white was held back by the paint
    // surface's region.
    host.SetPaintHandler([&](Surface& surface) {
        ++paints;
        surface.FillSolidRect(Rect{0, 0, 100, 100}, MakeColour(255, 0, 0));
    });
    EXPECT_FALSE(host.PaintPending());
    host.InvalidateRect(Rect{10, 10, 20, 20}, false);
    host.InvalidateRect(Rect{30, 30, 40, 40}, false);
    // The first call paints once for both requests and uses them up; the second finds nothing to
    // do and returns false.
    EXPECT_TRUE(host.PaintPending());
    EXPECT_FALSE(host.PaintPending());
    EXPECT_EQ(paints, 1);
    // The paint surface is limited to the requested region.
    EXPECT_EQ(host.Buffer().PixelAt(10, 10), MakeColour(255, 0, 0));
    // (10, 10) and (39, 39) are the outermost pixels of the two requests; (9, 9) and (40, 40) lie
    // one step beyond them.
    EXPECT_EQ(host.Buffer().PixelAt(39, 39), MakeColour(255, 0, 0));
    EXPECT_EQ(host.Buffer().PixelAt(9, 9), kWhite);
    EXPECT_EQ(host.Buffer().PixelAt(40, 40), kWhite);
    // A window surface is not.
    host.OpenWindowSurface()->FillSolidRect(Rect{90, 90, 100, 100}, MakeColour(0, 255, 0));
    EXPECT_EQ(host.Buffer().PixelAt(95, 95), MakeColour(0, 255, 0));
}

TEST(OffscreenHost, EraseClearsTheRegionBeforeThePaint)
{
    OffscreenHost host(20, 20);
    host.Buffer().Fill(Rect{0, 0, 20, 20}, MakeColour(0, 0, 0));
    // The second argument asks for the erase. No paint handler is set here, so the white can come
    // only from erasing, and (15, 15) outside the region stays black.
    host.InvalidateRect(Rect{0, 0, 10, 10}, true);
    host.PaintPending();
    EXPECT_EQ(host.Buffer().PixelAt(5, 5), kWhite);
    EXPECT_EQ(host.Buffer().PixelAt(15, 15), MakeColour(0, 0, 0));
}

} // namespace
