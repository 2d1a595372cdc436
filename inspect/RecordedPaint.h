#pragma once

#include "PaintedElement.h"

#include <vector>

class BackBuffer;
class CLumvexView;
class Surface;

// A colour no theme is likely to draw with.
inline constexpr Colour kMissingMarkColour = MakeColour(255, 0, 204);

// Paints the view onto `buffer` recording every element drawn, and returns them in drawing
// order. With bMarkMissing every missing picture and default_icons\ placeholder is then
// hatched over the display, so what the pane shows (and a saved copy of it) tells them apart.
std::vector<PaintedElement> PaintRecorded(CLumvexView& view, BackBuffer& buffer, Surface& paintSurface,
                                          bool bMarkMissing);

// The hatching alone, over the display.
void MarkMissingPictures(BackBuffer& buffer, const std::vector<PaintedElement>& elements, const Rect& display);
