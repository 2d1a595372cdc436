/*
 * Draws text, fills and pictures onto an image through a painter that several surfaces share. A
 * drawing call first has Prepare set the clip, font and pen, because another surface may have
 * changed them since. While the painter keeps an element log, the calls also append what they
 * drew, with its rectangle and limits. Two limits apply together: the clip given on opening, which
 * stays, and the one from ClipTo, which can be replaced. Coordinates are widened to 64 bits for
 * arithmetic and cut to a fixed range before Qt gets them.
 */
#include "PainterSurface.h"

#include "FontRealisation.h"
#include "Image.h"
#include "LaidOutLines.h"
#include "SharedPainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// Red sits in the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor ToQColor(Colour colour) { return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)); }

// Qt's rectangles hold int corners and its painter works in floating point, so
// an absurd theme rectangle is cut to a range far beyond any pane before Qt
// sees it: no pixel changes, nothing overflows, nothing is allocated for it.
constexpr std::int64_t kReach = std::int64_t(1) << 24;

std::int64_t Clamp(std::int64_t value) { return std::clamp(value, -kReach, kReach); }

bool WithinReach(std::int64_t value) { return value >= -kReach && value <= kReach; }

// Corners as they stand, without wrapping; empty when right <= left or bottom <= top.
struct Extent {
    std::int64_t left, top, right, bottom;
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

Extent ExtentOf(const Rect& rect) { return Extent{rect.left, rect.top, rect.right, rect.bottom}; }

// QRect's corner constructor counts the last pixel in, hence the - 1: left 10 and right 20 become
// columns 10 to 19. An extent wholly past the cut has both sides clamped to one value and comes
// out empty.
QRect ToQRect(const Extent& extent)
{
    return QRect(QPoint(int(Clamp(extent.left)), int(Clamp(extent.top))),
                 QPoint(int(Clamp(extent.right) - 1), int(Clamp(extent.bottom) - 1)));
}

QRect ToQRect(const Rect& rect) { return ToQRect(ExtentOf(rect)); }

// Every surface open on a picture draws with the picture's one painter, so
// each operation sets all the painter state it depends on.
class PainterSurface final : public Surface {
public:
    PainterSurface(SharedPainter& painter, const Rect* clip)
        : m_painter(painter), m_target(painter.Target()), m_font(CachedFont(DefaultSurfaceFont()))
    {
        // Paired with Leave in the destructor. Copying is deleted because a copy would leave
        // without having joined.
        m_painter.Join();
        if (clip) {
            m_clip = ToQRect(*clip);
            m_clipRect = *clip;
        }
    }

    ~PainterSurface() override { m_painter.Leave(); }
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    void TextOut(int x, int y, const std::string& text) override
    {
        const QString line = QString::fromStdString(text);
        WriteLine(Prepare(), x, y, line);
        if (DrawnElement* element = Recorded(DrawnElement::Kind::Text)) {
            element->text = text;
            // The whole line is recorded, not cut to the clip; the element carries the clip
            // separately.
            element->rect = Rect{x, y, WrapAdd(x, LineAdvance(m_font, m_target, line)),
                                 WrapAdd(y, QFontMetrics(m_font, &m_target).height())};
        }
    }

    // Writes the text line by line from the top of the box, which also serves as a clip, so a last
    // line that fits only in part is cut. The whole text makes one log element, whose rectangle
    // surrounds the visible parts of its lines.
    void DrawText(const std::string& text, const Rect& rect, int format) override
    {
        const Extent box = ExtentOf(rect);
        if (box.IsEmpty())
            return;
        QPainter& painter = Prepare(ToQRect(box));
        const QFontMetrics metrics(m_font, &m_target);
        std::int64_t y = box.top;
        // Where the lines were written, within the box.
        std::optional<Extent> written;
        for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
            if (y >= box.bottom)
                break;
            std::int64_t x = box.left;
            const int advance = LineAdvance(m_font, m_target, line);
            // In a box 100 wide, a line of 40 starts 30 in; a line of 120 starts at -10 and is cut
            // on both sides.
            if (format == TextFormatCentre)
                x += (box.right - box.left - advance) / 2;
            WriteLine(painter, x, y, line);
            // Cut to the box, whose sides came from 32-bit values, so the narrowing casts for the
            // log lose nothing. A blank line has no width and does not widen the result; if all
            // lines are blank, nothing is logged.
            const Extent extent{std::max(x, box.left), y, std::min(x + advance, box.right),
                                std::min<std::int64_t>(y + metrics.height(), box.bottom)};
            if (!extent.IsEmpty())
                written = written ? Extent{std::min(written->left, extent.left), written->top,
                                           std::max(written->right, extent.right), extent.bottom}
                                  : extent;
            y += metrics.height();
        }
        if (written) {
            if (DrawnElement* element = Recorded(DrawnElement::Kind::Text)) {
                element->text = text;
                element->rect = Rect{std::int32_t(written->left), std::int32_t(written->top),
                                     std::int32_t(written->right), std::int32_t(written->bottom)};
            }
        }
    }

    void SelectFont(const Font& font) override
    {
        // An empty font leaves the current one selected.
        if (font.IsEmpty())
            return;
        m_font = CachedFont(font.Attributes());
        // Only the pointer is kept, so the section text must last as long as this surface records
        // text.
        m_fontSection = font.Section();
    }

    void SetTextColour(Colour colour) override { m_textColour = ToQColor(colour); }

    void SetTransparentBackground() override { m_bOpaque = false; }

    void FillSolidRect(const Rect& rect, Colour colour) override
    {
        if (ExtentOf(rect).IsEmpty())
            return;
        Prepare().fillRect(ToQRect(rect), ToQColor(colour));
        if (DrawnElement* element = Recorded(DrawnElement::Kind::Fill)) {
            element->rect = rect;
            element->colour = colour;
        }
    }

    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        // The corners may come in any order; a box without width or height draws and logs nothing.
        const Extent box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        if (box.IsEmpty())
            return;
        QPainter& painter = Prepare();
        painter.fillRect(ToQRect(box), Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // The outline of a box that reaches past the cut is not seen either.
        const QRect outline = ToQRect(box);
        // A one-pixel pen makes drawRect cover one pixel more than the size it is given, so a box
        // 10 wide is passed as 9 to keep the outline on its own edge pixels.
        painter.drawRect(outline.left(), outline.top(), outline.width() - 1, outline.height() - 1);
        if (DrawnElement* element = Recorded(DrawnElement::Kind::Fill)) {
            element->rect = Rect{std::int32_t(box.left), std::int32_t(box.top), std::int32_t(box.right),
                                 std::int32_t(box.bottom)};
            element->colour = MakeColour(255, 255, 255);
        }
    }

    void ClipTo(const std::optional<Rect>& clip) override
    {
        // The new limit replaces the previous one instead of narrowing it, and no value lifts it.
        // The clip from opening stays in force either way.
        m_limit.reset();
        m_limitRect = clip;
        if (clip)
            m_limit = ToQRect(*clip);
    }

    // Paints nothing: only the log learns where the picture would have gone.
    void DrawMissingPicture(const Image& image, const Rect& target) override
    {
        if (DrawnElement* element = Recorded(DrawnElement::Kind::Picture)) {
            element->themeId = image.ThemeId();
            element->rect = target;
        }
    }

    void DrawPicture(const Image& image, const Rect& target) override
    {
        const QImage* pixels = image.Pixels();
        if (!pixels)
            return;
        // Image::Draw passes a positive size; the far corner may lie beyond 32 bits.
        const Extent box{target.left, target.top, std::int64_t(target.left) + target.Width(),
                         std::int64_t(target.top) + target.Height()};
        const Extent seen{std::max<std::int64_t>(box.left, 0), std::max<std::int64_t>(box.top, 0),
                          std::min<std::int64_t>(box.right, m_target.width()),
                          std::min<std::int64_t>(box.bottom, m_target.height())};
        // A picture wholly off the target is left out of the log as well.
        if (box.IsEmpty() || seen.IsEmpty())
            return;
        if (DrawnElement* element = Recorded(DrawnElement::Kind::Picture)) {
            element->picture = image;
            element->themeId = image.ThemeId();
            element->rect = target;
        }
        QPainter& painter = Prepare();
        if (WithinReach(box.left) && WithinReach(box.top) && WithinReach(box.right) && WithinReach(box.bottom)) {
            painter.drawImage(ToQRect(box), *pixels);
            return;
        }
        // Only the part on the picture is drawn, from the part of the source it shows.
        const double scaleX = double(pixels->width()) / double(box.right - box.left);
        const double scaleY = double(pixels->height()) / double(box.bottom - box.top);
        // A picture 100 wide stretched from -20,000,000 to 20,000,000 has a scale of 0.0000025. On
        // a target 400 wide, columns 0 to 400 then come from source x 50, over a width of 0.001,
        // which is why the source is in floating point.
        const QRectF source((seen.left - box.left) * scaleX, (seen.top - box.top) * scaleY,
                            (seen.right - seen.left) * scaleX, (seen.bottom - seen.top) * scaleY);
        painter.drawImage(QRectF(QPointF(seen.left, seen.top), QPointF(seen.right, seen.bottom)), *pixels, source);
    }

private:
    // A new element of the painter's log, with this surface's limits; null while nothing records.
    DrawnElement* Recorded(DrawnElement::Kind kind)
    {
        ElementLog* log = m_painter.Elements();
        if (!log)
            return nullptr;
        // The entry is appended at once, so callers ask for it only when they have something to
        // log and fill it straight away.
        DrawnElement& element = log->emplace_back();
        element.kind = kind;
        if (kind == DrawnElement::Kind::Text)
            element.fontSection = m_fontSection;
        element.clip = m_clipRect;
        // Both limits are combined in their original coordinates, not those cut for Qt. Disjoint
        // limits give right < left, which reads as empty: 0 to 10 with 20 to 30 becomes left 20,
        // right 10.
        if (m_limitRect)
            element.clip = element.clip ? Intersection(*element.clip, *m_limitRect) : *m_limitRect;
        return &element;
    }

    static Rect Intersection(const Rect& a, const Rect& b)
    {
        return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
    }

    // The shared painter with this surface's clip, narrowed to `within` when
    // given, its font and its text colour.
    QPainter& Prepare(const std::optional<QRect>& within = std::nullopt)
    {
        QPainter& painter = m_painter.Painter();
        std::optional<QRect> clip = m_clip;
        // Absent limits are skipped, so the clip stays unset only when none of the three is given.
        for (const std::optional<QRect>& narrower : {m_limit, within}) {
            if (narrower)
                clip = clip ? *clip & *narrower : *narrower;
        }
        m_painter.UseClip(clip ? &*clip : nullptr);
        m_painter.UseFont(m_font);
        // Set on each call because Rectangle leaves a black pen behind.
        painter.setPen(m_textColour);
        return painter;
    }

    void WriteLine(QPainter& painter, std::int64_t x, std::int64_t y, const QString& line) const
    {
        // A line that starts beyond any pane is not seen.
        if (!WithinReach(x) || !WithinReach(y))
            return;
        const QFontMetrics metrics(m_font, &m_target);
        // Opaque text first fills its whole cell, advance by font height, so the glyphs must be
        // written after it.
        if (m_bOpaque)
            painter.fillRect(QRect(int(x), int(y), LineAdvance(m_font, m_target, line), metrics.height()), m_background);
        // y is the top of the line, while the writer wants the baseline: top 20 with an ascent of
        // 12 gives 32.
        WriteLaidOutLine(painter, m_font, line, int(x), int(y) + metrics.ascent());
    }

    SharedPainter& m_painter;
    QImage& m_target;
    std::optional<QRect> m_clip;   // the region the surface was opened on
    std::optional<QRect> m_limit;  // set with ClipTo
    // The two limits as the caller gave them, kept beside the Qt forms for the log.
    std::optional<Rect> m_clipRect;
    std::optional<Rect> m_limitRect;
    // Null until a font is selected.
    const char* m_fontSection = nullptr;
    QFont m_font;
    QColor m_textColour = Qt::black;
    QColor m_background = Qt::white;
    // Text starts opaque; once made transparent, this surface stays so.
    bool m_bOpaque = true;
};

} // namespace

// The constructor copies the clip, so the pointer needs to last only for this call.
std::unique_ptr<Surface> OpenPainterSurface(SharedPainter& painter, const Rect* clip)
{
    return std::make_unique<PainterSurface>(painter, clip);
}
