#pragma once

#include "Glyphs.h"

#include <QColor>
#include <QPainterPath>

#include <vector>

// A round badge at a glyph's bottom-right corner with a white symbol, and the symbols it carries.
namespace badges {

void AddBadge(std::vector<GlyphLayer>& layers, const QColor& colour, const QPainterPath& symbol);

QPainterPath BadgeNote();
QPainterPath BadgeArrow(bool down);
QPainterPath BadgeLines();
QPainterPath BadgeMountain();
QPainterPath BadgePlay();
QPainterPath BadgeMic();
QPainterPath BadgeFrame();
QPainterPath BadgePlus();
QPainterPath BadgeBell();
QPainterPath BadgeAt();

} // namespace badges
