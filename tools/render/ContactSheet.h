#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

// One display-sized picture of the sheet: a screen in one state, with its label.
struct ContactTile {
    int nScreen = 0;
    bool bOptionMenu = false;
    bool bThumbnails = false;
    QRect at;  // the display's pixels within the sheet
    QString label;
};

struct ContactSheet {
    QImage picture;
    std::vector<ContactTile> tiles;
};

// Every screen drawn by the program's view in the current folder with the shared paths in use,
// with its option menu and with thumbnails where those change what it shows, in one labelled grid.
// With bMarkMissing each tile hatches its missing and default_icons\ pictures, as the pane does.
ContactSheet PaintContactSheet(bool bMarkMissing = false);

// Writes the picture whole or not at all.
bool SavePng(const QImage& picture, const QString& file);
