#include "BackBuffer.h"

#include "PainterSurface.h"
#include "SharedPainter.h"
#include "PngFile.h"

#include <QImage>
#include <QPainter>

namespace {

QImage WhiteImage(int width, int height)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

BackBuffer::BackBuffer(int width, int height)
    : m_image(std::make_unique<QImage>(WhiteImage(width, height))), m_painter(std::make_unique<SharedPainter>(*m_image))
{
}

BackBuffer::~BackBuffer() = default;

int BackBuffer::Width() const { return m_image->width(); }

int BackBuffer::Height() const { return m_image->height(); }

void BackBuffer::Resize(int width, int height)
{
    if (width == Width() && height == Height())
        return;
    m_painter->Suspend();
    QImage resized = WhiteImage(width, height);
    QPainter(&resized).drawImage(0, 0, *m_image);
    *m_image = std::move(resized);
}

std::unique_ptr<Surface> BackBuffer::OpenSurface(const Rect* clip) { return OpenPainterSurface(*m_painter, clip); }

void BackBuffer::Fill(const Rect& rect, Colour colour)
{
    OpenSurface()->FillSolidRect(rect, colour);
}

Colour BackBuffer::PixelAt(int x, int y) const
{
    if (!m_image->valid(x, y))
        return 0;
    const QRgb rgb = m_image->pixel(x, y);
    return MakeColour(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

bool BackBuffer::SavePng(const std::string& path) const
{
    return WritePngFile(*m_image, QString::fromStdString(path));
}

const QImage& BackBuffer::Pixels() const { return *m_image; }
