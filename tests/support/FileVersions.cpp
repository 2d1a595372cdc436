#include "FileVersions.h"

#include "TestSupport.h"

#include <QFile>

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

FileIdentity IdentityOf(const std::string& path)
{
    const auto identity = IdentifyFile(path);
    if (!identity)
        throw std::runtime_error("no file " + path);
    return *identity;
}

void KeepModificationSecond(const std::string& path, const FileIdentity& before)
{
    const std::int64_t second = before.mtimeNs / 1000000000;
    const std::int64_t nanosecond = before.mtimeNs % 1000000000;
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(second);
    times[1].tv_nsec = long(nanosecond == 999999999 ? nanosecond - 1 : nanosecond + 1);
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot stamp " + path);
}

void RewritePictureInPlace(const std::string& path, int width, int height, QColor colour)
{
    const FileIdentity before = IdentityOf(path);
    WritePicture(path, width, height, colour, "BMP");
    KeepModificationSecond(path, before);
    const FileIdentity after = IdentityOf(path);
    if (after.inode != before.inode || after.size != before.size
        || after.mtimeNs / 1000000000 != before.mtimeNs / 1000000000)
        throw std::runtime_error("not rewritten in place: " + path);
}

void ReplacePictureByRename(const std::string& path, int width, int height, QColor colour)
{
    const std::string fresh = path + ".saving";
    WritePicture(fresh, width, height, colour, "BMP");
    if (std::rename(fresh.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot rename over " + path);
}
