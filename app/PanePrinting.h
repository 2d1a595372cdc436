#pragma once

class QImage;
class QPaintDevice;

// Prints a picture on one page (of a printer, or any paint device), as large
// as the page allows without distorting it, from the page's top-left corner.
bool PrintPicture(QPaintDevice& page, const QImage& picture);
