#include "PictureDecoding.h"

#include "BmpDecoder.h"
#include "GifDecoder.h"
#include "PictureDamageTag.h"
#include "PictureLimits.h"
#include "PngChunks.h"
#include "PngDecoder.h"
#include "QuietStandardError.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

#include <cstring>

namespace {

constexpr int kAllocationLimitMb = int(kMaxPicturePixels * 4 / (1024 * 1024));

// The JPEG reader reports broken files on standard error, once per paint and
// without the file's name; the theme check is where a designer learns which
// file is broken. Other categories keep their filter.
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

void SilenceDecoders(QLoggingCategory* category)
{
    if (std::strncmp(category->categoryName(), "qt.gui.imageio", 14) == 0) {
        for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            category->setEnabled(type, false);
        return;
    }
    if (g_previousFilter)
        g_previousFilter(category);
}

void InstallDecoderSilence()
{
    static const bool installed = [] {
        g_previousFilter = QLoggingCategory::installFilter(SilenceDecoders);
        return true;
    }();
    (void)installed;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// Premultiplied in place and handed to the image without a copy.
std::shared_ptr<const QImage> SurfacePixels(DecodedPicture picture)
{
    using Pixels = std::vector<std::uint32_t>;
    for (std::uint32_t& pixel : picture.argb)
        if (qAlpha(pixel) != 255)
            pixel = qPremultiply(pixel);
    auto held = std::make_unique<Pixels>(std::move(picture.argb));
    QImage pixels(reinterpret_cast<uchar*>(held->data()), int(picture.width), int(picture.height),
                  qsizetype(picture.width) * 4, QImage::Format_ARGB32_Premultiplied,
                  [](void* owned) { delete static_cast<Pixels*>(owned); }, held.get());
    if (pixels.isNull())
        return nullptr;
    held.release();
    TagDamage(pixels, picture.damage);
    return std::make_shared<const QImage>(std::move(pixels));
}

std::shared_ptr<const QImage> SurfacePixels(std::optional<DecodedPicture> picture)
{
    return picture ? SurfacePixels(std::move(*picture)) : nullptr;
}

std::shared_ptr<const QImage> DecodeJpeg(std::string_view bytes)
{
    InstallDecoderSilence();
    const QuietStandardError quiet;
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QByteArray content = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    if (!reader.canRead())
        return nullptr;
    const QSize size = reader.size();
    if (size.isValid() && !PixelCountAllowed(std::uint64_t(size.width()), std::uint64_t(size.height())))
        return nullptr;
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return nullptr;
    // Converted in place where the depth allows: a second full-size copy would raise the peak by a picture.
    return std::make_shared<const QImage>(std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace

std::shared_ptr<const QImage> DecodePicture(std::string_view bytes)
{
    if (bytes.size() > kMaxPictureFileBytes)
        return nullptr;
    if (StartsWith(bytes, std::string_view("\x89PNG\r\n\x1a\n", 8))) {
        // The chunk walk is checked before the decoder sees a length.
        const std::optional<std::string> bounded = BoundedPngBytes(bytes);
        return bounded ? SurfacePixels(DecodePng(*bounded)) : nullptr;
    }
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a"))
        return SurfacePixels(DecodeGif(bytes));
    if (StartsWith(bytes, "BM"))
        return SurfacePixels(DecodeBmp(bytes));
    if (StartsWith(bytes, "\xFF\xD8\xFF"))
        return DecodeJpeg(bytes);
    return nullptr;
}
