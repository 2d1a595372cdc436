#pragma once

#include "LumvexView.h"

#include <optional>
#include <string>
#include <vector>

// Putting a designer's picture into the theme under an id, and taking it back. Every file
// replaced is kept in a backup folder inside the start folder with a journal, so the
// replaces can be undone one by one, also after a restart. A failure at any step leaves
// the theme's files as they were.

struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

struct EditOutcome {
    bool bDone = false;
    std::string message;  // what was done, or why nothing was
};

// The backup folder, relative to the start folder.
extern const char* const kBackupFolder;

// The size of the picture in `file`, when it is a picture the program can show.
std::optional<PictureSize> PictureFileSize(const std::string& file);

// Puts `file` into the image folder as the picture `id`. `candidates` are the files the lookup
// tries for the id (CLumvexView::ThemeImageCandidates), so every file of the image folder that
// would be found before the new one is moved aside. With bScale and a `tableSize`, a picture of
// another size is stretched to it (and written as PNG); otherwise it is copied byte for byte.
EditOutcome ReplacePicture(const std::string& id, const std::string& file,
                           const std::vector<ThemeImageCandidate>& candidates,
                           std::optional<PictureSize> tableSize, bool bScale);

// Undoes the latest replace still in the journal.
EditOutcome UndoReplace();
// Whether the journal holds a replace to undo.
bool CanUndoReplace();
