#pragma once

#include "FileIdentity.h"

#include <QColor>

#include <string>

// The identity of a file named relative to the current folder; it must exist.
FileIdentity IdentityOf(const std::string& path);

// Gives a file rewritten in place the modification second it had before, with
// another nanosecond: the edit a check of whole seconds and sizes would miss.
void KeepModificationSecond(const std::string& path, const FileIdentity& before);

// Rewrites a BMP picture in place, same size and same second, in another colour.
void RewritePictureInPlace(const std::string& path, int width, int height, QColor colour);

// Saves a picture the way many editors do: a new file renamed over the old one.
void ReplacePictureByRename(const std::string& path, int width, int height, QColor colour);
