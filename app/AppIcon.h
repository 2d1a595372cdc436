#pragma once

#include <vector>

class QIcon;
class QImage;

// Orvanta's icon, drawn: a handset with a theme on its display.
QImage DrawAppIcon(int size);
// Every size a window system may ask for.
std::vector<QImage> DrawAppIconSizes();
QIcon AppIcon(const std::vector<QImage>& sizes);
QIcon AppIcon();
