#pragma once

class QIcon;
class QImage;

// Orvanta's icon, drawn: a handset with a theme on its display.
QImage DrawAppIcon(int size);
QIcon AppIcon();
