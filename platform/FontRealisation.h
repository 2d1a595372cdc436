#pragma once

#include "Font.h"

class QFont;

// The Qt font for a font spec, sized so that ascent + descent equals the spec's height.
QFont RealiseFont(const FontSpec& spec);

// What a fresh surface writes with.
const FontSpec& DefaultSurfaceFont();
