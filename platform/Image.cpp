#include "Image.h"

#include "Paths.h"
#include "PictureCache.h"
#include "Surface.h"

#include "PngChunks.h"
#include "QuietStandardError.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <optional>

#include <cstring>

namespace {

// A hostile header must not make the decoder allocate without bound.
constexpr int kAllocationLimitMb = 64;
constexpr qint64 kMaxPixels = qint64(kAllocationLimitMb) * 1024 * 1024 / 4;
// No theme picture comes near this; a larger file is refused before it is read.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// The decoders report broken files on standard error ("libpng error: ..."),
// once per paint and without the file's name; the theme check is where a
// designer learns which file is broken. Other categories keep their filter.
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

// The whole file, or nothing when it is larger than any picture should be.
std::optional<QByteArray> ReadPictureBytes(const QString& file)
{
    QFile in(file);
    if (in.size() > kMaxFileBytes || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // As many bytes as the file had when it was opened, never more than the
    // limit (a read of n bytes reserves n bytes first).
    return in.read(std::min(in.size(), kMaxFileBytes));
}

bool IsPublishedFormat(const QByteArray& format)
{
    return format == "png" || format == "gif" || format == "bmp" || format == "jpeg" || format == "jpg";
}

// Every picture file is decoded here.
std::shared_ptr<const QImage> DecodePictureFile(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const QString file = QString::fromStdString(ResolvePath(path));
    if (!QFileInfo(file).isFile())
        return nullptr;

    std::optional<QByteArray> bytes = ReadPictureBytes(file);
    if (!bytes)
        return nullptr;
    // The decoder trusts chunk lengths; a PNG is checked before it sees one.
    const std::optional<std::string> bounded = BoundedPngBytes(std::string_view(bytes->constData(), bytes->size()));
    if (!bounded)
        return nullptr;
    QByteArray content = QByteArray::fromStdString(*bounded);
    bytes.reset();

    InstallDecoderSilence();
    const QuietStandardError quiet;
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !IsPublishedFormat(reader.format()))
        return nullptr;
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
        return nullptr;

    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return nullptr;
    return std::make_shared<const QImage>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace

bool Image::Load(const std::string& path, int /*format: always detected from the content*/)
{
    Clear();
    m_pixels = LoadCachedPicture(path, &DecodePictureFile);
    if (!m_pixels)
        return false;
    m_source = path;
    return true;
}

void Image::Clear()
{
    m_pixels.reset();
    m_source.clear();
    m_themeId.clear();
}

std::uint32_t Image::GetWidth() const { return m_pixels ? std::uint32_t(m_pixels->width()) : 0; }

std::uint32_t Image::GetHeight() const { return m_pixels ? std::uint32_t(m_pixels->height()) : 0; }

void Image::Draw(Surface& surface, const Rect& rect) const
{
    if (!m_pixels) {
        // Nothing is drawn; a surface that records its elements still learns where it would have been.
        if (!m_themeId.empty())
            surface.DrawMissingPicture(*this, rect);
        return;
    }
    const std::int32_t width = rect.Width() < 0 ? std::int32_t(GetWidth()) : rect.Width();
    const std::int32_t height = rect.Height() < 0 ? std::int32_t(GetHeight()) : rect.Height();
    if (width == 0 || height == 0)
        return;
    surface.DrawPicture(*this, Rect{rect.left, rect.top, WrapAdd(rect.left, width), WrapAdd(rect.top, height)});
}

void Image::Draw(Surface& surface, int x, int y) const
{
    Draw(surface, Rect{x, y, WrapAdd(x, std::int32_t(GetWidth())), WrapAdd(y, std::int32_t(GetHeight()))});
}

bool Image::CoversAt(const Rect& target, int x, int y) const
{
    const std::int64_t width = std::int64_t(target.right) - target.left;
    const std::int64_t height = std::int64_t(target.bottom) - target.top;
    if (!m_pixels || width <= 0 || height <= 0 || x < target.left || y < target.top || x >= target.right
        || y >= target.bottom)
        return false;
    // The source pixel nearest-neighbour stretching puts there.
    const int sx = int((x - target.left) * std::int64_t(m_pixels->width()) / width);
    const int sy = int((y - target.top) * std::int64_t(m_pixels->height()) / height);
    return qAlpha(m_pixels->pixel(sx, sy)) != 0;
}
