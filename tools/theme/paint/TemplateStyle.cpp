/*
 * Makes the blank template for theme authors: placeholder images that name themselves, and a text
 * listing the pictures and ini keys. A placeholder is a striped ground with the id and size on it;
 * Wrap, Fit and BestLabel look for the most informative text that fits, and PaintLabel draws what
 * they found. The list is built as one string with CRLF line ends, its columns lined up by Padded.
 */
#include "TemplateStyle.h"

#include "IniTable.h"
#include "PaintKit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

const QColor kGround{0xec, 0xef, 0xf2};
const QColor kStripe{0xdf, 0xe3, 0xe8};
const QColor kEdge{0x96, 0xa2, 0xae};
const QColor kText{0x2a, 0x33, 0x3d};
const QColor kSizeText{0x5a, 0x69, 0x78};

constexpr int kLargestText = 13;
constexpr int kSmallestText = 6;
constexpr qreal kPadding = 2;

// A text layout already found to fit: PaintLabel draws the lines as they are. The flag marks the
// last line as the size, which then gets its own colour.
struct Label {
    QFont font;
    QStringList lines;
    bool endsInSize;
};

// The id broken after its underscores into lines no wider than `width`; empty if a part is wider.
QStringList Wrap(const QString& id, const QFontMetricsF& metrics, qreal width)
{
    QStringList parts;
    QString part;
    for (QChar c : id) {
        part += c;
        // The underscore stays at the end of its part, so meter01_filled becomes "meter01_" and
        // "filled", and joining the lines gives the id back.
        if (c == QLatin1Char('_')) {
            parts << part;
            part.clear();
        }
    }
    if (!part.isEmpty())
        parts << part;
    QStringList lines;
    for (const QString& piece : parts) {
        if (metrics.horizontalAdvance(piece) > width)
            return {};
        // Fills each line as far as it goes before starting the next, which keeps the number of
        // lines low.
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + piece) <= width)
            lines.back() += piece;
        else
            lines << piece;
    }
    return lines;
}

// Which parts of the label to try, most informative first.
enum class Parts { IdAndSize, IdOnly, SizeOnly };

// Tries font sizes from 13 down to 6 pixels and returns the first at which the chosen parts fit in
// both directions, so the text is as large as it can be. Returns nothing if even the smallest is
// too big.
std::optional<Label> Fit(const QString& id, const QString& size, const QSizeF& space, Parts parts)
{
    for (int pixels = kLargestText; pixels >= kSmallestText; --pixels) {
        const QFont font = SansFont(pixels);
        const QFontMetricsF metrics(font);
        QStringList lines;
        if (parts != Parts::SizeOnly) {
            lines = Wrap(id, metrics, space.width());
            // No lines means that a part is too wide at this size; a smaller font may still do.
            if (lines.isEmpty())
                continue;
        }
        if (parts != Parts::IdOnly) {
            if (metrics.horizontalAdvance(size) > space.width())
                continue;
            lines << size;
        }
        if (metrics.height() * lines.size() <= space.height())
            return Label{font, lines, parts != Parts::IdOnly};
    }
    return std::nullopt;
}

// The choice of parts comes before the font size: id and size together at 6 pixels win over the id
// alone at 13.
std::optional<Label> BestLabel(const QString& id, const QString& size, const QSizeF& space)
{
    for (Parts parts : {Parts::IdAndSize, Parts::IdOnly, Parts::SizeOnly})
        if (std::optional<Label> label = Fit(id, size, space, parts))
            return label;
    return std::nullopt;
}

void PaintPattern(QPainter& painter, int width, int height)
{
    painter.fillRect(0, 0, width, height, kGround);
    painter.setPen(QPen(kStripe, 3));
    // Each stripe rises at 45 degrees from the bottom edge to the top. Starting at minus the
    // height covers the upper left: at height 40 the first stripe runs from (-40, 40) to (0, 0).
    for (int x = -height; x < width; x += 9)
        painter.drawLine(QPointF(x, height), QPointF(x + height, 0));
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel frame wholly inside the picture.
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
}

// Centres the block of lines in the area without checking that it fits, so the area must be the
// space that BestLabel was given.
void PaintLabel(QPainter& painter, const Label& label, const QRectF& area)
{
    const QFontMetricsF metrics(label.font);
    const qreal lineHeight = metrics.height();
    qreal y = area.center().y() - lineHeight * label.lines.size() / 2;
    painter.setFont(label.font);
    for (int i = 0; i < label.lines.size(); ++i) {
        const QRectF line(area.left(), y, area.width(), lineHeight);
        // A halo keeps the text legible over the stripes.
        const qreal advance = metrics.horizontalAdvance(label.lines[i]);
        painter.fillRect(QRectF(line.center().x() - advance / 2 - 1, line.top(), advance + 2, lineHeight),
                         WithAlpha(kGround, 215));
        painter.setPen(label.endsInSize && i + 1 == label.lines.size() ? kSizeText : kText);
        painter.drawText(line, Qt::AlignCenter, label.lines[i]);
        y += lineHeight;
    }
}

// Adds two spaces even when the text is already wider than the column. Long text is not cut; it
// pushes the rest of its row to the right.
std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text + "  ";
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

} // namespace

// Tries the label upright, then turned if the picture is taller than wide. If neither fits, the
// picture keeps just its pattern, as with one no wider than the two paddings together.
QImage PaintPlaceholder(const std::string& id, int width, int height)
{
    QImage image = NewPicture(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintPattern(painter, width, height);

    const QString name = QString::fromStdString(id);
    const QString size = QString::fromStdString(SizeText(width, height));
    const QSizeF space(width - 2 * kPadding, height - 2 * kPadding);
    if (std::optional<Label> label = BestLabel(name, size, space)) {
        PaintLabel(painter, *label, QRectF(kPadding, kPadding, space.width(), space.height()));
        return image;
    }
    // Tall, narrow pictures (scroll bars) read sideways.
    if (height > width) {
        const QSizeF turned(space.height(), space.width());
        if (std::optional<Label> label = BestLabel(name, size, turned)) {
            // After the move and the clockwise turn, a point (x, y) lands at (width - y, x), so
            // text reads downwards. In a picture 12 wide, (2, 2) lands at (10, 2).
            painter.translate(width, 0);
            painter.rotate(90);
            PaintLabel(painter, *label, QRectF(kPadding, kPadding, turned.width(), turned.height()));
        }
    }
    return image;
}

// Lists the theme pictures, then the program's pictures, then the ini keys and fonts, each row as
// name, size or default, and role.
std::string PictureListText()
{
    std::string text;
    text += "Orvanta theme pictures\r\n";
    text += "\r\n";
    text += "Name each picture by its id with the extension .png, .gif or .bmp and put it in the theme's\r\n";
    text += "image folder. The size is the one the picture is drawn at with the default layout; pictures\r\n";
    text += "that the program stretches may have another size in that direction.\r\n";
    text += "\r\n";
    // The column must be known before the first row is written, so the ids are gone through twice.
    // Only theme ids are measured; a longer file name or ini key shifts its own row.
    std::size_t idWidth = 0;
    for (const PictureId& entry : ExpandedThemePictures())
        idWidth = std::max(idWidth, entry.id.size());
    // Seven characters hold a size such as 384x800.
    text += Padded("id", idWidth) + Padded("size", 7) + "role; where it is seen\r\n";
    for (const PictureId& entry : ExpandedThemePictures()) {
        const ThemePicture& picture = *entry.picture;
        text += Padded(entry.id, idWidth) + Padded(SizeText(picture.width, picture.height), 7) + picture.role + "; "
                + UsageText(picture.usage) + "\r\n";
    }

    text += "\r\n";
    text += "The program's own pictures, in the working folder (not part of a theme)\r\n";
    text += "\r\n";
    for (const ProgramPicture& picture : ProgramPictures())
        text += Padded(picture.file, idWidth) + Padded(SizeText(picture.width, picture.height), 7) + picture.role
                + "; " + UsageText(picture.usage) + "\r\n";

    text += "\r\n";
    text += "Ini keys, with their defaults (see the two ini files)\r\n";
    text += "\r\n";
    for (const IniKey& key : LayoutKeys())
        text += Padded(std::string(IniFileName(key.file)) + " [" + key.section + "] " + key.key, idWidth)
                + Padded(std::to_string(key.defaultValue), 7) + key.role + "\r\n";
    // One row stands for three keys of a section, with the defaults in the same order as the
    // names: a default size of 12 gives "0 12 0".
    for (const FontStyle& font : FontStyles())
        text += Padded(std::string("common.ini [") + font.section + "] Style Size Color", idWidth)
                + Padded("0 " + std::to_string(font.defaultSize) + " 0", 7) + font.role + "\r\n";
    return text;
}
