#include "ThemeFolder.h"

#include "ThemeTexts.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

constexpr int kJpegQuality = 92;

} // namespace

ThemeFolder::ThemeFolder(const QString& root) : m_root(root)
{
    if (!QDir().mkpath(root) || !QFileInfo(root).isDir())
        m_error = Said(ProgramTexts::translate("orvanta-theme", "cannot create the folder %1")).arg(root);
}

QString ThemeFolder::Prepare(const QString& relativePath)
{
    QString relative = relativePath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString path = QDir(m_root).filePath(relative);
    if (!QDir().mkpath(QFileInfo(path).path()))
        m_error =
            Said(ProgramTexts::translate("orvanta-theme", "cannot create the folder %1")).arg(QFileInfo(path).path());
    return path;
}

void ThemeFolder::Commit(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QString reason;
    if (!WriteWholeFile(path, write, &reason))
        m_error = Said(ProgramTexts::translate("orvanta-theme", "cannot write %1: %2")).arg(path, reason);
}

void ThemeFolder::WriteFile(const QString& relativePath, const QByteArray& bytes)
{
    if (Failed())
        return;
    const QString path = Prepare(relativePath);
    if (!Failed())
        Commit(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

void ThemeFolder::WriteImage(const QString& relativePath, const QImage& image, const char* format)
{
    if (Failed())
        return;
    const QString path = Prepare(relativePath);
    const int quality = qstrcmp(format, "JPEG") == 0 ? kJpegQuality : -1;
    if (!Failed())
        Commit(path, [&](QIODevice& device) { return image.save(&device, format, quality); });
}
