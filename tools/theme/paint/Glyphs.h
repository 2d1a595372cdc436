#pragma once

#include "PictureTable.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <vector>

class QPainter;

// One filled shape of a glyph, on a 24 x 24 grid.
struct GlyphLayer {
    QPainterPath path;
    QColor colour;
    bool outlined = true;  // edged with a darker line of its own colour
};

// A glyph in its own colours, for list rows, thumbnails, tabs and indicators.
std::vector<GlyphLayer> ColouredGlyph(Glyph glyph);

// A main-menu glyph: white shapes with details in the tile's colour.
std::vector<GlyphLayer> TileGlyph(Glyph glyph, const QColor& tile);
QColor TileHue(Glyph glyph);

// Paints layers scaled from the 24-pixel grid into `box` (kept square, centred).
enum class GlyphFinish { Shaded, Flat };
void PaintGlyph(QPainter& painter, const std::vector<GlyphLayer>& layers, const QRectF& box,
                GlyphFinish finish = GlyphFinish::Shaded);
