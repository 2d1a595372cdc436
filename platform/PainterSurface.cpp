#include "PainterSurface.h"

#include "FontRealisation.h"
#include "Image.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

QColor ToQColor(Colour colour) { return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)); }

QRect ToQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

// Each operation paints with a painter of its own, so any number of surfaces
// may be open on one picture at once.
class PainterSurface final : public Surface {
public:
    PainterSurface(QImage& target, const Rect* clip)
        : m_target(target), m_font(RealiseFont(DefaultSurfaceFont()))
    {
        if (clip)
            m_clip = ToQRect(*clip);
    }

    void TextOut(int x, int y, const std::string& text) override
    {
        QPainter painter(&m_target);
        Prepare(painter);
        WriteLine(painter, x, y, QString::fromStdString(text));
    }

    void DrawText(const std::string& text, const Rect& rect, int format) override
    {
        if (rect.Width() <= 0 || rect.Height() <= 0)
            return;
        QPainter painter(&m_target);
        Prepare(painter);
        painter.setClipRect(ToQRect(rect), m_clip || m_limit ? Qt::IntersectClip : Qt::ReplaceClip);
        const QFontMetrics metrics(m_font, &m_target);
        int y = rect.top;
        for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
            if (y >= rect.bottom)
                break;
            int x = rect.left;
            if (format == TextFormatCentre)
                x += (rect.Width() - metrics.horizontalAdvance(line)) / 2;
            WriteLine(painter, x, y, line);
            y += metrics.height();
        }
    }

    void SelectFont(const Font& font) override
    {
        if (!font.IsEmpty())
            m_font = RealiseFont(font.Attributes());
    }

    void SetTextColour(Colour colour) override { m_textColour = ToQColor(colour); }

    void SetTransparentBackground() override { m_bOpaque = false; }

    void FillSolidRect(const Rect& rect, Colour colour) override
    {
        if (rect.Width() <= 0 || rect.Height() <= 0)
            return;
        QPainter painter(&m_target);
        Prepare(painter);
        painter.fillRect(ToQRect(rect), ToQColor(colour));
    }

    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        const Rect rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        if (rect.Width() <= 0 || rect.Height() <= 0)
            return;
        QPainter painter(&m_target);
        Prepare(painter);
        painter.fillRect(ToQRect(rect), Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
    }

    void ClipTo(const std::optional<Rect>& clip) override
    {
        m_limit.reset();
        if (clip)
            m_limit = ToQRect(*clip);
    }

    void DrawPicture(const Image& image, const Rect& target) override
    {
        if (!image.Pixels())
            return;
        QPainter painter(&m_target);
        Prepare(painter);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(ToQRect(target), *image.Pixels());
    }

private:
    void Prepare(QPainter& painter) const
    {
        if (m_clip)
            painter.setClipRect(*m_clip);
        if (m_limit)
            painter.setClipRect(*m_limit, m_clip ? Qt::IntersectClip : Qt::ReplaceClip);
        painter.setFont(m_font);
        painter.setPen(m_textColour);
    }

    void WriteLine(QPainter& painter, int x, int y, const QString& line) const
    {
        const QFontMetrics metrics(m_font, &m_target);
        if (m_bOpaque)
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(line), metrics.height()), m_background);
        painter.drawText(x, y + metrics.ascent(), line);
    }

    QImage& m_target;
    std::optional<QRect> m_clip;   // the region the surface was opened on
    std::optional<QRect> m_limit;  // set with ClipTo
    QFont m_font;
    QColor m_textColour = Qt::black;
    QColor m_background = Qt::white;
    bool m_bOpaque = true;
};

} // namespace

std::unique_ptr<Surface> OpenPainterSurface(QImage& target, const Rect* clip)
{
    return std::make_unique<PainterSurface>(target, clip);
}
