#pragma once

class QImage;
class QPrinter;

// Prints a picture on one page, as large as the page allows without distorting it.
bool PrintPicture(QPrinter& printer, const QImage& picture);
