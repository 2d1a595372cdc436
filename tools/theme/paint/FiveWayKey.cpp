/*
 * Paints a five-way key from a FiveWayLook: the ring first, then each arm with its highlight, seam
 * and mark, and the centre button after them so that it covers the ring's middle. The picture's
 * variant names the lit part; a value that matches no part lights nothing.
 */
#include "FiveWayKey.h"

#include "FiveWayGeometry.h"
#include "PaintKit.h"
#include "Palette.h"
#include "Variants.h"

#include <QPainter>

#include <cmath>
#include <numbers>

using namespace palette;

QImage PaintFiveWayKey(const ThemePicture& picture, const FiveWayLook& look)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const qreal size = picture.width;
    const QPointF centre(size / 2, picture.height / 2.0);
    // One unit short of the edge leaves room for the outline: at a width of 100 and an innerShare
    // of 0.3 the radii are 49 and 30.
    const qreal outer = size / 2 - 1;
    const qreal inner = size * look.innerShare;
    const int lit = picture.variant;
    painter.setPen(QPen(look.ringEdge, 1));
    painter.setBrush(Vertical(0, size, look.ring.top, look.ring.bottom));
    painter.drawEllipse(centre, outer, outer);
    for (int part = kUpPart; part <= kRightPart; ++part) {
        if (part == lit) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Vertical(0, size, kAccentLight, kAccent));
            painter.drawPath(PartSector(centre, outer - look.litOuterInset, inner + look.litInnerInset, part));
        }
        if (look.seams) {
            painter.setPen(QPen(WithAlpha(look.ringEdge, 120), 1));
            const qreal a = (45 + 90 * part) * std::numbers::pi / 180;
            painter.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * (inner + 2),
                             centre + QPointF(std::cos(a), std::sin(a)) * (outer - 2));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(part == lit ? kWhite : look.mark);
        // armMark is called without a test, so a look must set it, whereas centreMark may stay
        // empty.
        painter.drawPath(look.armMark(part, centre + PartDirection(part) * (outer * look.markReach), size));
    }
    const Shade& button = lit == kCentrePart ? look.litCentre : look.centre;
    painter.setPen(QPen(look.centreEdge, 1));
    painter.setBrush(Vertical(0, size, button.top, button.bottom));
    painter.drawEllipse(centre, inner, inner);
    if (look.centreMark) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kWhite);
        painter.drawPath(look.centreMark(centre, inner));
    }
    return image;
}
