/*
 * Changes picture files in the ways that a cache of file versions must notice: rewritten in place
 * within the same second and with the same size, or replaced by another file. The in-place path
 * takes the identity first, writes, sets the time, then compares identities, and throws if the
 * file does not fit the case the test wants.
 */
#include "FileVersions.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QFile>

#include <filesystem>
#include <stdexcept>
#include <system_error>

FileIdentity IdentityOf(const std::string& path)
{
    const auto identity = IdentifyFile(path);
    if (!identity)
        throw std::runtime_error("no file " + path);
    return *identity;
}

void KeepModificationSecond(const std::string& path, const FileIdentity& before)
{
    // A millisecond off, within the same second: the finest step every platform keeps.
    const qint64 millisecond = before.mtimeNs / 1000000;
    // The step never leaves the second: 5200 ms becomes 5201, while 5999 becomes 5998, because
    // 6000 would be the next second.
    const qint64 stamp = millisecond % 1000 == 999 ? millisecond - 1 : millisecond + 1;
    QFile file(QString::fromStdString(path));
    // setFileTime() needs an open file, and ReadWrite opens it without emptying it.
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime::fromMSecsSinceEpoch(stamp, Qt::UTC), QFileDevice::FileModificationTime))
        throw std::runtime_error("cannot stamp " + path);
}

void RewritePictureInPlace(const std::string& path, int width, int height, QColor colour)
{
    // Must be taken before the write, which changes the modification time.
    const FileIdentity before = IdentityOf(path);
    WritePicture(path, width, height, colour, "BMP");
    KeepModificationSecond(path, before);
    const FileIdentity after = IdentityOf(path);
    // A different width or height usually changes the size of a BMP, and then the helper throws
    // instead of giving the test a wrong case.
    if (after.inode != before.inode || after.size != before.size
        || after.mtimeNs / 1000000000 != before.mtimeNs / 1000000000)
        throw std::runtime_error("not rewritten in place: " + path);
}

void ReplacePictureByRename(const std::string& path, int width, int height, QColor colour)
{
    // The new file lies beside the old one, so the rename stays within one file system.
    const std::string fresh = path + ".saving";
    WritePicture(fresh, width, height, colour, "BMP");
    // std::filesystem::rename replaces an existing file on Windows too.
    std::error_code error;
    std::filesystem::rename(fresh, path, error);
    if (error)
        throw std::runtime_error("cannot rename over " + path);
}
