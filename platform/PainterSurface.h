#pragma once

#include "Rect.h"
#include "Surface.h"

#include <memory>

class SharedPainter;

// A drawing surface over the picture `painter` paints on; `clip` limits every
// operation. The surface must close before the painter goes.
std::unique_ptr<Surface> OpenPainterSurface(SharedPainter& painter, const Rect* clip);
