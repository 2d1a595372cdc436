/*
 * Brings a picture into the pixel layout the encoder takes, encodes it in memory and only then
 * writes it, so a failed encoding never touches the target file.
 */
#include "PngFile.h"

#include "PngEncoder.h"
#include "WholeFile.h"

#include <QIODevice>
#include <QImage>

namespace {

// The encoder reads plain 0xAARRGGBB words.
QImage AsEncoderInput(const QImage& picture)
{
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    // This also undoes premultiplied alpha, which PNG does not use.
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

bool WritePngFile(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return false;
    // Must outlive EncodePng, because source only points into its pixels.
    const QImage input = AsEncoderInput(picture);
    PngSource source;
    source.pixels = reinterpret_cast<const std::uint32_t*>(input.constBits());
    source.width = input.width();
    source.height = input.height();
    // Qt counts a row in bytes, padding included; the encoder counts in words.
    source.stride = std::size_t(input.bytesPerLine()) / sizeof(std::uint32_t);
    source.bAlpha = input.format() == QImage::Format_ARGB32;
    const std::string png = EncodePng(source);
    if (png.empty())
        return false;
    return WriteWholeFile(path, [&png](QIODevice& out) {
        return out.write(png.data(), qint64(png.size())) == qint64(png.size());
    });
}
