/*
 * Answers questions about file names by resolving a program path first, then comparing or listing
 * what is on disk.
 */
#include "PathProbe.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

bool FoundByLetterCase(const std::string& programPath)
{
    // The names as spelled on disk, also where the file system itself forgives letter case.
    QString asked = FromUtf8(programPath);
    // The resolved path comes back with '/' only, so an unchanged '\' would count as a difference.
    asked.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (asked.isEmpty())
        return false;
    const QString resolved = FromUtf8(SpellingOnDisk(programPath));
    // Asked for cfg/a.png where the disk has cfg/A.png, the two differ and the file exists: true.
    return resolved != asked && QFileInfo(resolved).isFile();
}

std::vector<std::string> FileNamesIn(const std::string& programFolder)
{
    const std::string resolved = ResolvePath(programFolder);
    // An empty path lists the working folder.
    const QDir folder(resolved.empty() ? QStringLiteral(".") : FromUtf8(resolved));
    std::vector<std::string> names;
    if (!folder.exists())
        return names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}
