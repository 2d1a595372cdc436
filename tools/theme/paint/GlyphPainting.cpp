/*
 * Draws a glyph's layers in order, fitting the 24-unit grid centred into the box's shorter side
 * and restoring the painter afterwards.
 */
#include "Glyphs.h"

#include "PaintKit.h"

#include <QPainter>

#include <algorithm>

void PaintGlyph(QPainter& painter, const std::vector<GlyphLayer>& layers, const QRectF& box, GlyphFinish finish)
{
    const qreal scale = std::min(box.width(), box.height()) / 24.0;
    painter.save();
    Smooth(painter);
    painter.translate(box.center().x() - 12 * scale, box.center().y() - 12 * scale);
    painter.scale(scale, scale);
    for (const GlyphLayer& layer : layers) {
        const QRectF bounds = layer.path.boundingRect();
        if (finish == GlyphFinish::Shaded && layer.outlined)
            painter.setBrush(Vertical(bounds.top(), bounds.bottom(), layer.colour.lighter(114), layer.colour.darker(104)));
        else
            painter.setBrush(layer.colour);
        // The pen is scaled with the grid: up to a scale of 1.4 it is one grid unit wide, above
        // that a constant 1.4 of the caller's units.
        if (layer.outlined)
            painter.setPen(QPen(layer.colour.darker(finish == GlyphFinish::Shaded ? 145 : 100), 1.0 / std::max(1.0, scale / 1.4)));
        else
            painter.setPen(Qt::NoPen);
        painter.drawPath(layer.path);
    }
    painter.restore();
}
