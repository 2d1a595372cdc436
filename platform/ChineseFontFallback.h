#pragma once

// The handset's captions are Simplified Chinese. The face their glyphs fall back to follows
// the desktop's language (under English or Japanese, the Japanese variant of the CJK face,
// with other glyph shapes), so the fallback is pinned to Simplified Chinese for the process.
// Runs before the toolkit's application object exists.
void PinChineseFontFallback();
