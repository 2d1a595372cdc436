#pragma once

// How faithfully a file's pixels came out; the theme check names every file
// that is not Whole, the preview draws it all the same.
enum class PictureDamage {
    Whole,
    Partly,       // the pixel data stops or breaks early; the rest is transparent
    Substituted,  // a pixel names a colour the file does not have; drawn opaque black
};
