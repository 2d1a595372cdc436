#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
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

// One state of one screen as the display shows it, before it is placed on the sheet.
struct ContactVariant {
    ContactTile tile;  // `at` is empty
    QImage display;
};

// Told every theme picture a variant's paint looks up, with the file that loaded or "" when none did.
using VariantLookupObserver = std::function<void(const ContactTile& tile, const std::string& id, const std::string& file)>;

// The sheet's variants in sheet order: each screen, then its option menu and thumbnails where those
// change what it shows.
std::vector<ContactVariant> PaintContactVariants(const VariantLookupObserver& onLookup = {}, bool bMarkMissing = false);

// Every screen drawn by the program's view in the current folder with the shared paths in use,
// with its option menu and with thumbnails where those change what it shows, in one labelled grid.
// With bMarkMissing each tile hatches its missing and default_icons\ pictures, as the pane does.
ContactSheet PaintContactSheet(bool bMarkMissing = false);

// Writes the picture whole or not at all.
bool SavePng(const QImage& picture, const QString& file);
