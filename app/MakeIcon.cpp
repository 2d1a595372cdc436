// Writes Orvanta's icon as PNG files for the desktop's icon theme, and the same pictures as
// one icon file for the Windows program's resources:
// make-icon OUTDIR SIZE... writes OUTDIR/orvanta-SIZE.png for each size and OUTDIR/orvanta.ico.
#include "AppIcon.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

void AppendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// An icon file whose entries are PNG pictures, as Windows reads them since Vista;
// an entry's width and height of 0 mean 256.
QByteArray IconFile(const std::vector<std::pair<int, QByteArray>>& pictures)
{
    constexpr int kHeader = 6;
    constexpr int kEntry = 16;
    QByteArray file;
    AppendLittleEndian(file, 0, 2);
    AppendLittleEndian(file, 1, 2);
    AppendLittleEndian(file, quint32(pictures.size()), 2);
    quint32 offset = quint32(kHeader + kEntry * int(pictures.size()));
    for (const auto& [size, png] : pictures) {
        AppendLittleEndian(file, quint32(size % 256), 1);
        AppendLittleEndian(file, quint32(size % 256), 1);
        AppendLittleEndian(file, 0, 2);
        AppendLittleEndian(file, 1, 2);
        AppendLittleEndian(file, 32, 2);
        AppendLittleEndian(file, quint32(png.size()), 4);
        AppendLittleEndian(file, offset, 4);
        offset += quint32(png.size());
    }
    for (const auto& picture : pictures)
        file.append(picture.second);
    return file;
}

} // namespace

namespace {

constexpr int kExitDone = 0;
constexpr int kExitCannotWrite = 1;
constexpr int kExitBadUsage = 2;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR SIZE...\n", argv[0]);
        return kExitBadUsage;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::vector<std::pair<int, QByteArray>> iconPictures;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: bad icon size %s\n", argv[0], argv[i]);
            return kExitBadUsage;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        DrawAppIcon(size).save(&buffer, "PNG");
        const QString file = QStringLiteral("%1/orvanta-%2.png").arg(folder).arg(size);
        QFile out(file);
        if (png.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(png) != png.size()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return kExitCannotWrite;
        }
        if (size <= 256)
            iconPictures.emplace_back(size, png);
    }
    const QString iconFile = folder + QStringLiteral("/orvanta.ico");
    QFile icon(iconFile);
    const QByteArray bytes = IconFile(iconPictures);
    if (!icon.open(QIODevice::WriteOnly) || icon.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(iconFile));
        return 1;
    }
    return kExitDone;
}
