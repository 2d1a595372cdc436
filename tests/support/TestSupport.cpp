/*
 * Gives tests a private working folder, exact file contents and small pictures, and builds PNG
 * bytes by hand, including broken ones. The file helpers take paths relative to the current
 * folder, so they belong inside the life of a ScopedWorkDir. Failed writes throw, which stops a
 * test at its setup instead of at a later, misleading check.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

// The old folder is remembered before the body changes it.
ScopedWorkDir::ScopedWorkDir() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        throw std::runtime_error("cannot enter a temporary folder");
}

// This body runs before m_dir is destroyed, so the process has left the folder when it is removed;
// Windows does not remove a current folder.
ScopedWorkDir::~ScopedWorkDir() { QDir::setCurrent(m_previous); }

std::string ScopedWorkDir::Path() const { return m_dir.path().toStdString(); }

void WriteFile(const std::string& path, const std::string& bytes)
{
    const QString name = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(name).path());
    // No Text flag is used when opening, so \n and \r\n reach the disk as given on every platform.
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void WritePicture(const std::string& path, int width, int height, QColor colour, const char* format)
{
    const QString name = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(name).path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    if (!image.save(name, format))
        throw std::runtime_error("cannot write picture " + path);
}

std::string FormatRect(const Rect& rect)
{
    std::ostringstream out;
    out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
    return out.str();
}

// GoogleTest finds this by argument-dependent lookup and uses it to print a Rect in failure
// messages.
void PrintTo(const Rect& rect, std::ostream* out) { *out << FormatRect(rect); }

namespace {

// The CRC-32 that PNG uses, computed bit by bit: for "IEND" with no data it gives AE426082.
std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string BigEndian32(std::uint32_t value)
{
    // PNG stores numbers with the highest byte first: 258 becomes 00 00 01 02.
    return std::string{char(value >> 24), char((value >> 16) & 0xFF), char((value >> 8) & 0xFF), char(value & 0xFF)};
}

} // namespace

std::string PngChunk(const std::string& type, const std::string& data)
{
    // The length counts the data alone, while the CRC covers type and data. IHDR has 13 data
    // bytes, so its chunk takes 4 + 4 + 13 + 4 = 25.
    return BigEndian32(std::uint32_t(data.size())) + type + data + BigEndian32(Crc32(type + data));
}

std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    // Bit depth 8, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    return std::string("\x89PNG\r\n\x1a\n", 8)
           + PngChunk("IHDR", BigEndian32(width) + BigEndian32(height) + std::string("\x08\x06\x00\x00\x00", 5));
}

std::string PngWithLyingTextChunk(std::uint32_t declaredLength)
{
    // Only five bytes, "abcde", follow the type, and the file ends there without a CRC. With 1000
    // declared, a decoder would look for 995 bytes that are not there.
    return PngHeader(1, 1) + BigEndian32(declaredLength) + "tEXtabcde";
}

bool CopyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // Folders recurse and files are copied. QFile::copy() does not overwrite, so an existing
        // target file gives false, and what was copied before it stays.
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}
