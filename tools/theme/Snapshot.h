#pragma once

#include "ThemeCapture.h"

#include <QString>

// A snapshot folder: one PNG a variant, named by the variant, and manifest.json with the
// variants, the program's version, the picture ids and ini values drawn from, and the SHA-256
// of every theme file used.

inline constexpr const char* kManifestName = "manifest.json";

// Writes the pictures and then the manifest, each file whole; pictures the folder's previous
// manifest listed and this one does not are removed. Returns an empty string or what failed.
QString WriteSnapshot(const ThemeCapture& capture, const QString& folder, const char* version);

// The capture a snapshot holds; a missing folder, manifest or picture, or a manifest that
// cannot be read, fills `error`.
ThemeCapture ReadSnapshot(const QString& folder, QString& error);
