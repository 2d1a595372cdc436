#include "Profile.h"

#include "IniText.h"
#include "Paths.h"
#include "ProfileCache.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Ini files larger than this are not configuration; treat them as empty.
constexpr qint64 kMaxIniBytes = 16 * 1024 * 1024;

QString NativeName(const std::string& path) { return QString::fromStdString(ResolvePath(path)); }

std::uint64_t g_nProfileReads = 0;

// Every profile file read comes through here.
IniText ReadProfile(const std::string& path)
{
    QFile file(NativeName(path));
    if (QFileInfo(file).isFile() && file.size() <= kMaxIniBytes && file.open(QIODevice::ReadOnly))
        return IniText(file.readAll().toStdString());
    return IniText(std::string());
}

// Each read operation counts, whether the file layer reads the file or has it already.
std::shared_ptr<const IniText> ProfileForRead(const std::string& path)
{
    ++g_nProfileReads;
    return ReadCachedProfile(path, &ReadProfile);
}

} // namespace

std::uint64_t ProfileReadCount() { return g_nProfileReads; }

int GetPrivateProfileIntA(const std::string& section, const std::string& key, int nDefault, const std::string& path)
{
    const auto value = ProfileForRead(path)->Find(section, key);
    if (!value || value->empty())
        return nDefault;
    return ParseProfileInt(*value);
}

std::string GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                     const std::string& strDefault, const std::string& path)
{
    // The Windows function hands back a C string, so a value ends at its first NUL;
    // a path holding one would name no file and make Qt warn at every lookup.
    const std::string value = ProfileForRead(path)->Find(section, key).value_or(strDefault);
    return value.substr(0, value.find('\0'));
}

bool WritePrivateProfileStringA(const std::string& section, const std::string& key, const std::string& value,
                                const std::string& path)
{
    return WritePrivateProfileEntries({ProfileEntry{section, key, value}}, path);
}

bool WritePrivateProfileEntries(const std::vector<ProfileEntry>& entries, const std::string& path)
{
    // A line break would split the entry into lines of its own.
    for (const ProfileEntry& entry : entries) {
        for (const std::string* text : {&entry.section, &entry.key, &entry.value}) {
            if (text->find_first_of("\r\n") != std::string::npos)
                return false;
        }
    }
    const QString target = NativeName(path);
    QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return false;

    std::string bytes;
    if (info.exists()) {
        QFile file(target);
        if (file.size() > kMaxIniBytes || !file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll().toStdString();
    }
    for (const ProfileEntry& entry : entries)
        bytes = IniText(bytes).WithValue(entry.section, entry.key, entry.value);

    return WriteWholeFile(target, [&bytes](QIODevice& out) {
        return out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    });
}
