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

// The entry of `folder` whose name equals `name` ignoring letter case, if any.
QString FindCaseVariant(const QString& folder, const QString& name)
{
#ifndef _WIN32
    const auto entry =
        CaseVariantIn(QFile::encodeName(folder).toStdString(), QFile::encodeName(name).toStdString());
    if (entry)
        return QFile::decodeName(QByteArray::fromStdString(*entry));
#else
    Q_UNUSED(folder);
    Q_UNUSED(name);
#endif
    return QString();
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

std::string ResolvePath(const std::string& programPath)
{
    QString path = FromUtf8(programPath);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || Exists(path))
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
        if (matching && !Exists(candidate) && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString variant = FindCaseVariant(resolved, part);
            if (variant.isEmpty())
                matching = false;
            else
                candidate = resolved.isEmpty() || resolved.endsWith(QLatin1Char('/'))
                                ? resolved + variant
                                : resolved + QLatin1Char('/') + variant;
        }
        resolved = candidate;
    }
    if (path.endsWith(QLatin1Char('/')) && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved.toStdString();
}

bool IsRegularFile(const std::string& programPath)
{
    const QString file = FromUtf8(ResolvePath(programPath));
    CountFileStat();
    return QFileInfo(file).isFile();
}
