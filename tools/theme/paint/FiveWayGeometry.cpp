/*
 * Gives the direction and the quarter-ring outline of one arm of a five-way key.
 */
#include "FiveWayGeometry.h"

#include "PaintKit.h"
#include "Variants.h"

#include <cmath>
#include <numbers>

QPointF PartDirection(int part)
{
    switch (part) {
    case kUpPart: return {0, -1};
    case kDownPart: return {0, 1};
    case kLeftPart: return {-1, 0};
    default: return {1, 0};
    }
}

QPainterPath PartSector(QPointF centre, qreal outer, qreal inner, int part)
{
    const QPointF direction = PartDirection(part);
    // Screen y grows downwards but arcTo counts angles anticlockwise, so y is negated: up gives 90
    // and the arc runs from 45 to 135.
    const qreal angle = std::atan2(-direction.y(), direction.x()) * 180 / std::numbers::pi;
    QPainterPath sector;
    sector.moveTo(centre);
    sector.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), angle - 45, 90);
    sector.closeSubpath();
    return sector.subtracted(Circle(centre.x(), centre.y(), inner));
}
