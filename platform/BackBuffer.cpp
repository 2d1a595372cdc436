/*
 * Keeps a pane's pixels in one QImage and draws into it through one SharedPainter. Surfaces, fills
 * and hatching all go through that painter, while pixel reads and PNG saving use the image
 * directly. Replacing the image therefore needs the painter suspended first.
 */
#include "BackBuffer.h"

#include "PainterSurface.h"
#include "SharedPainter.h"
#include "PngFile.h"

#include <QImage>
#include <QPainter>

namespace {

QImage WhiteImage(int width, int height)
{
    // A QImage with a zero side is null and cannot be painted on, so each side is at least 1.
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
    // The pixels must not be exchanged under an active painter. The new image is moved into the
    // existing QImage object, so the object handed to m_painter at construction stays in place.
    m_painter->Suspend();
    QImage resized = WhiteImage(width, height);
    QPainter(&resized).drawImage(0, 0, *m_image);
    *m_image = std::move(resized);
}

std::unique_ptr<Surface> BackBuffer::OpenSurface(const Rect* clip) { return OpenPainterSurface(*m_painter, clip); }

void BackBuffer::Fill(const Rect& rect, Colour colour)
{
    // The temporary surface closes at the end of this statement.
    OpenSurface()->FillSolidRect(rect, colour);
}

void BackBuffer::Hatch(const Rect& rect, Colour colour)
{
    if (rect.IsEmpty())
        return;
    // Join and Leave bracket the direct use of the painter, so an early return must not be added
    // between them.
    m_painter->Join();
    QPainter& painter = m_painter->Painter();
    m_painter->UseClip(nullptr);
    const QColor ink(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
    // The pattern starts at the rectangle's own corner, so it looks the same wherever the
    // rectangle lies.
    painter.setBrushOrigin(area.topLeft());
    painter.fillRect(area, QBrush(ink, Qt::BDiagPattern));
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline drawn by drawRect reaches one pixel past the given width and height,
    // hence the shrinking by 1.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    m_painter->Leave();
}

void BackBuffer::RecordElements(ElementLog* log) { m_painter->RecordInto(log); }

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
