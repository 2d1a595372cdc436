#pragma once

#include "Font.h"

class QFont;

// The Qt font for font attributes, sized so that ascent + descent equals its height.
QFont RealiseFont(const FontSpec& attributes);

// The same, kept: realising a font costs a font database lookup, and a paint
// selects the same few fonts over and over.
QFont CachedFont(const FontSpec& attributes);

// What a fresh surface writes with.
const FontSpec& DefaultSurfaceFont();
