#include "Paths.h"

#include "FileCalls.h"
#include "FolderListingCache.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Every existence check of the resolution is one stat.
bool Exists(const QString& path)
{
    CountFileStat();
    return QFileInfo::exists(path);
}

// Folder listings hold names as the system's file calls take them.
std::string ListingName(const QString& name)
{
#ifdef _WIN32
    return name.toStdString();
#else
    return QFile::encodeName(name).toStdString();
#endif
}

QString FromListingName(const std::string& name)
{
#ifdef _WIN32
    return FromUtf8(name);
#else
    return QFile::decodeName(QByteArray::fromStdString(name));
#endif
}

// The entry of `folder` whose name equals `name` ignoring letter case, if any;
// of several, the first in name order, so the choice does not depend on the disk.
QString FindCaseVariant(const QString& folder, const QString& name)
{
    const auto entry = CaseVariantIn(ListingName(folder), ListingName(name));
    return entry ? FromListingName(*entry) : QString();
}

// Whether `path`, the entry `name` of `folder`, is there spelled as asked. Where the file
// system forgives letter case only the listing can tell, when the spelling matters; there a
// folder holds one spelling of a name at most.
bool ExistsAsSpelled(const QString& folder, const QString& name, const QString& path, bool bySpelling)
{
    if (!Exists(path))
        return false;
    if (!kFileNamesIgnoreCase || !bySpelling)
        return true;
    const std::string spelled = ListingName(name);
    const auto entry = CaseVariantIn(ListingName(folder), spelled);
    return entry && *entry == spelled;
}

std::string Resolve(const std::string& programPath, bool bySpelling)
{
    QString path = FromUtf8(programPath);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return path.toStdString();
    if (!(kFileNamesIgnoreCase && bySpelling) && Exists(path))
        return path.toStdString();

    // Walk the components, replacing each absent one by a case variant.
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    int index = 0;
#ifdef _WIN32
    if (path.size() >= 2 && path[1] == QLatin1Char(':')) {
        resolved = parts[0] + QLatin1Char('/');
        index = 1;
    }
#endif
    bool matching = true;
    for (; index < parts.size(); ++index) {
        const QString& part = parts[index];
        if (part.isEmpty())
            continue;
        QString candidate = resolved.isEmpty() || resolved.endsWith(QLatin1Char('/'))
                                ? resolved + part
                                : resolved + QLatin1Char('/') + part;
        if (matching && part != QLatin1String(".") && part != QLatin1String("..")
            && !ExistsAsSpelled(resolved, part, candidate, bySpelling)) {
            const QString variant = FindCaseVariant(resolved, part);
            if (!variant.isEmpty())
                candidate = resolved.isEmpty() || resolved.endsWith(QLatin1Char('/'))
                                ? resolved + variant
                                : resolved + QLatin1Char('/') + variant;
            else
                matching = kFileNamesIgnoreCase && Exists(candidate);
        }
        resolved = candidate;
    }
    if (path.endsWith(QLatin1Char('/')) && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved.toStdString();
}

} // namespace

char NativeSeparator()
{
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return;
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::string ResolvePath(const std::string& programPath) { return Resolve(programPath, false); }

std::string SpellingOnDisk(const std::string& programPath) { return Resolve(programPath, true); }

bool IsRegularFile(const std::string& programPath)
{
    const QString file = FromUtf8(ResolvePath(programPath));
    CountFileStat();
    return QFileInfo(file).isFile();
}
