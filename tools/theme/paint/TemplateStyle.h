#pragma once

#include "PictureTable.h"

#include <QImage>

#include <string>

// The starter theme: each picture shows its own id and size on a neutral pattern.
QImage PaintPlaceholder(const std::string& id, int width, int height);

// The plain-text list of every id with its size, its role and the screens that show it,
// followed by the program's own pictures and the ini keys.
std::string PictureListText();
