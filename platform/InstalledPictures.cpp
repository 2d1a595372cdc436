/*
 * Keeps one process-wide folder of installed pictures and falls back on it when a path under cfg
 * names no regular file. The folder must be found or set first; while it is empty, lookups yield
 * no copy and only the asked path is loaded.
 */
#include "InstalledPictures.h"

#include "Image.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::string& Folder()
{
    static std::string folder;
    return folder;
}

// "cfg\x.png" or "cfg/x.png", in any letter case: the file name, else empty.
std::string NameInCfg(const std::string& programPath)
{
    // A bare "cfg/" is 4 characters long and has no name to give, so it is refused here.
    if (programPath.size() <= 4 || (programPath[3] != '\\' && programPath[3] != '/'))
        return {};
    // Setting bit 0x20 folds an ASCII capital: 'C' is 0x43 and becomes 0x63, 'c'.
    for (int i = 0; i < 3; ++i)
        if ((programPath[std::size_t(i)] | 0x20) != "cfg"[i])
            return {};
    const std::string name = programPath.substr(4);
    return name.find_first_of("\\/") == std::string::npos ? name : std::string();
}

} // namespace

void FindInstalledPictures(const std::string& programFolder)
{
    const QDir bin(QString::fromStdString(programFolder));
    for (const char* relative : {"../sample/cfg", "../share/orvanta/cfg"}) {
        const QFileInfo folder(QDir::cleanPath(bin.filePath(QString::fromLatin1(relative))));
        if (QFileInfo(QDir(folder.filePath()).filePath(QStringLiteral("2.png"))).isFile()) {
            SetInstalledPictureFolder(folder.canonicalFilePath().toStdString());
            return;
        }
    }
    // Clears a folder set earlier, so a failed search does not leave a stale one.
    SetInstalledPictureFolder({});
}

void SetInstalledPictureFolder(const std::string& folder) { Folder() = folder; }

const std::string& InstalledPictureFolder() { return Folder(); }

std::string InstalledCopyFor(const std::string& programPath)
{
    const std::string name = NameInCfg(programPath);
    if (name.empty() || Folder().empty() || IsRegularFile(programPath))
        return {};
    const std::string copy = Folder() + "/" + name;
    return IsRegularFile(copy) ? copy : std::string();
}

bool LoadProgramPicture(Image& image, const std::string& programPath)
{
    // The working folder's own file costs nothing more than before.
    if (image.Load(programPath))
        return true;
    // When the file is there but did not decode, this is empty and the load fails.
    const std::string copy = InstalledCopyFor(programPath);
    return !copy.empty() && image.Load(copy);
}
