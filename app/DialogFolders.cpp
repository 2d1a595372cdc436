/*
 * Remembers a folder per dialog kind in the settings.
 */
#include "DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace DialogFolders {

QString LastFolder(const QSettings& settings, const char* key)
{
    const QString folder = settings.value(QLatin1String(key)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

void Remember(QSettings& settings, const char* key, const QString& folder)
{
    // Stored absolute, so the entry does not depend on the current folder of a later run.
    settings.setValue(QLatin1String(key), QFileInfo(folder).absoluteFilePath());
}

} // namespace DialogFolders
