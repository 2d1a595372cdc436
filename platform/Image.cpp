#include "Image.h"

#include "Paths.h"
#include "PictureCache.h"
#include "Surface.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

// A hostile header must not make the decoder allocate without bound.
constexpr int kAllocationLimitMb = 64;
constexpr qint64 kMaxPixels = qint64(kAllocationLimitMb) * 1024 * 1024 / 4;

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

    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(file);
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
}

std::uint32_t Image::GetWidth() const { return m_pixels ? std::uint32_t(m_pixels->width()) : 0; }

std::uint32_t Image::GetHeight() const { return m_pixels ? std::uint32_t(m_pixels->height()) : 0; }

void Image::Draw(Surface& surface, const Rect& rect) const
{
    if (!m_pixels)
        return;
    const std::int32_t width = rect.Width() < 0 ? std::int32_t(GetWidth()) : rect.Width();
    const std::int32_t height = rect.Height() < 0 ? std::int32_t(GetHeight()) : rect.Height();
    if (width == 0 || height == 0)
        return;
    surface.DrawPicture(*this, Rect{rect.left, rect.top, rect.left + width, rect.top + height});
}

void Image::Draw(Surface& surface, int x, int y) const
{
    Draw(surface, Rect{x, y, x + std::int32_t(GetWidth()), y + std::int32_t(GetHeight())});
}
