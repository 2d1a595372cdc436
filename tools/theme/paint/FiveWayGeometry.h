#pragma once

#include <QPainterPath>
#include <QPointF>

// The four arms of a five-way key, shared by the player's and the calculator's pictures.

// Unit vector of an arm (kUpPart to kRightPart).
QPointF PartDirection(int part);

// The quarter ring of an arm between the radii `inner` and `outer` around `centre`.
QPainterPath PartSector(QPointF centre, qreal outer, qreal inner, int part);
