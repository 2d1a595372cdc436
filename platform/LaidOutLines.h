#pragma once

class QFont;
class QPainter;
class QPaintDevice;
class QString;

// Lines of text laid out once per font and kept: shaping a line costs more
// than drawing it, and a paint writes the same captions every time.

// The advance of `line` in `font` on `device`, as QFontMetrics measures it.
int LineAdvance(const QFont& font, const QPaintDevice& device, const QString& line);

// Writes `line` with its baseline's left end at (x, baseline), pixel for pixel
// as QPainter::drawText does, with the painter's font already set to `font`.
void WriteLaidOutLine(QPainter& painter, const QFont& font, const QString& line, int x, int baseline);
