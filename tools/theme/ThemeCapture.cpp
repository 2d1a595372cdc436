#include "ThemeCapture.h"

#include "ContactSheet.h"
#include "FileCaching.h"
#include "IniText.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "Paths.h"
#include "PictureTable.h"
#include "ThemeTexts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cctype>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The file's bytes, or nothing when it cannot be read.
bool ReadProgramFile(const std::string& programPath, QByteArray& bytes)
{
    QFile file(QString::fromStdString(ResolvePath(programPath)));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

std::string Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string FileName(const std::string& programPath)
{
    const std::size_t slash = programPath.find_last_of("\\/");
    return slash == std::string::npos ? programPath : programPath.substr(slash + 1);
}

void CaptureIni(ThemeCapture& capture, const std::string& programPath)
{
    QByteArray bytes;
    if (!ReadProgramFile(programPath, bytes))
        return;
    capture.files[programPath] = Sha256(bytes);
    const std::string file = Lower(FileName(programPath));
    for (const IniLine& line : IniText(bytes.toStdString()).Outline()) {
        if (line.key.empty())
            continue;
        // The first of duplicate keys is the one the program reads.
        capture.ini.try_emplace(IniValueKey(file, line.section, line.key), IniValue{line.value, line.key, line.section});
    }
}

} // namespace

std::string IniValueKey(const std::string& file, const std::string& section, const std::string& key)
{
    return Lower(file) + '|' + Lower(section) + '|' + Lower(key);
}

void SplitIniValueKey(const std::string& joined, std::string& file, std::string& section, std::string& key)
{
    const std::size_t first = joined.find('|');
    const std::size_t last = joined.rfind('|');
    file = joined.substr(0, first);
    section = joined.substr(first + 1, last - first - 1);
    key = joined.substr(last + 1);
}

std::string VariantName(int nScreen, bool bOptionMenu, bool bThumbnails)
{
    std::string name = std::to_string(nScreen);
    if (name.size() < 2)
        name.insert(0, "0");
    name += '-';
    for (const char c : std::string(ReadableScreenName(nScreen)))
        name += c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    if (bOptionMenu)
        name += "-menu";
    if (bThumbnails)
        name += "-thumbnails";
    return name;
}

ThemeCapture CaptureTheme(const QString& startFolder, QString& error)
{
    ThemeCapture capture;
    if (!QFileInfo(startFolder).isDir()) {
        error = Said(ProgramTexts::translate("orvanta-theme", "no folder \"%1\"")).arg(startFolder);
        return capture;
    }
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(startFolder)) {
        error = Said(ProgramTexts::translate("orvanta-theme", "cannot enter \"%1\"")).arg(startFolder);
        return capture;
    }
    // Another theme's files may sit at the same relative paths.
    ForgetAllCachedFiles();
    {
        CLumvexDoc doc;
        for (ContactVariant& drawn : PaintContactVariants([&](const ContactTile& tile, const std::string& id,
                                                              const std::string& file) {
                 PictureUse& use = capture.pictures[id];
                 use.file = file;
                 use.variants.insert(VariantName(tile.nScreen, tile.bOptionMenu, tile.bThumbnails));
             })) {
            const ContactTile& tile = drawn.tile;
            capture.variants.push_back({VariantName(tile.nScreen, tile.bOptionMenu, tile.bThumbnails), tile.label,
                                        tile.nScreen, tile.bOptionMenu, tile.bThumbnails, std::move(drawn.display)});
        }
        for (auto& [id, use] : capture.pictures) {
            QByteArray bytes;
            if (use.file.empty() || !ReadProgramFile(use.file, bytes))
                continue;
            use.hash = Sha256(bytes);
            capture.files[use.file] = use.hash;
        }
        OffscreenHost host(1, 1);
        CLumvexView view(host);
        CaptureIni(capture, view.m_strCommonIni);
        CaptureIni(capture, view.m_strMainMenuIni);
        QByteArray wallpaper;
        if (ReadProgramFile(view.m_strWallpaper, wallpaper))
            capture.files[view.m_strWallpaper] = Sha256(wallpaper);
    }
    ForgetAllCachedFiles();
    QDir::setCurrent(previous);
    return capture;
}
