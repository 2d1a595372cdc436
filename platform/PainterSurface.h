#pragma once

#include "Rect.h"
#include "Surface.h"

#include <memory>

class QImage;

// The drawing surface over a picture in memory; `clip` limits every operation.
std::unique_ptr<Surface> OpenPainterSurface(QImage& target, const Rect* clip);
