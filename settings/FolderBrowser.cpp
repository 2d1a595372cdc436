/*
 * Shows the system's folder dialog and turns the answer into a native path, or into nothing.
 */
#include "FolderBrowser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title, const std::string& startFolder)
{
    // getExistingDirectory hands back local folders only, never a remote location.
    const QString folder = QFileDialog::getExistingDirectory(owner, QString::fromStdString(title),
                                                             QString::fromStdString(startFolder), QFileDialog::ShowDirsOnly);
    // A cancelled dialog gives an empty string; the second test refuses a path that is not an
    // existing folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    return QDir::toNativeSeparators(folder).toStdString();
}
