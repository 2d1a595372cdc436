#pragma once

class CLumvexView;

// Decodes, on every core, the pictures the catalogue says the screens draw, into the shared
// picture cache, so that paints made one after another find them decoded. Only while the
// cache is on, not noting used files, and has room: what it holds is always what the files hold.
void DecodePicturesAhead(const CLumvexView& view);
