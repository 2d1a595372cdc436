#pragma once

#include <QString>

class QSettings;

// The folders the file dialogs open at, kept in the user's settings per kind of dialog.
namespace DialogFolders {

inline constexpr const char* kPictures = "Dialogs/PictureFolder";
inline constexpr const char* kThemes = "Dialogs/ThemeFolder";

// The folder last used for this kind of dialog while it still exists, else the working folder.
QString LastFolder(const QSettings& settings, const char* key);
// Notes the folder of a file or folder the user chose.
void Remember(QSettings& settings, const char* key, const QString& folder);

} // namespace DialogFolders
