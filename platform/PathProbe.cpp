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
    QString exact = FromUtf8(programPath);
    exact.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (exact.isEmpty() || QFileInfo::exists(exact))
        return false;
    return QFileInfo(FromUtf8(ResolvePath(programPath))).isFile();
}

std::vector<std::string> FileNamesIn(const std::string& programFolder)
{
    const std::string resolved = ResolvePath(programFolder);
    const QDir folder(resolved.empty() ? QStringLiteral(".") : FromUtf8(resolved));
    std::vector<std::string> names;
    if (!folder.exists())
        return names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}
