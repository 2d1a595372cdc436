#include "Image.h"

#include "Paths.h"
#include "PictureCache.h"
#include "Surface.h"

#include "PictureDamageTag.h"
#include "PictureDecoding.h"
#include "PictureLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <optional>

namespace {

// The whole file, or nothing when it is larger than any picture should be.
std::optional<QByteArray> ReadPictureBytes(const QString& file)
{
    QFile in(file);
    const qint64 limit = qint64(kMaxPictureFileBytes);
    if (in.size() > limit || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // As many bytes as the file had when it was opened, never more than the
    // limit (a read of n bytes reserves n bytes first).
    return in.read(std::min(in.size(), limit));
}

// Every picture file is decoded here.
std::shared_ptr<const QImage> DecodePictureFile(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const QString file = QString::fromStdString(ResolvePath(path));
    if (!QFileInfo(file).isFile())
        return nullptr;
    const std::optional<QByteArray> bytes = ReadPictureBytes(file);
    if (!bytes)
        return nullptr;
    return DecodePicture(std::string_view(bytes->constData(), std::size_t(bytes->size())));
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

PictureDamage Image::Damage() const { return m_pixels ? DamageOf(*m_pixels) : PictureDamage::Whole; }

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
