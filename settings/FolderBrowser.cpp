#include "FolderBrowser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title)
{
    // getExistingDirectory hands back local folders only, never a remote location.
    const QString folder = QFileDialog::getExistingDirectory(
        owner, QString::fromStdString(title), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    return QDir::toNativeSeparators(folder).toStdString();
}
