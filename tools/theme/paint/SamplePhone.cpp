/*
 * Draws the phone and the pressed looks of its two live keys, all in one coordinate system of 384
 * by 800. PaintBody lays down shell, glass and details, then calls PaintNavigation and
 * PaintKeypad; Body cuts the display window out afterwards. The pressed pictures are made by
 * painting at full size with the same key helpers and cropping to the key's zone, so they line up
 * with the body. The helpers leave their pen and brush set on the shared painter, so the order of
 * calls matters.
 */
#include "Glyphs.h"
#include "PaintKit.h"
#include "Palette.h"
#include "SampleArt.h"
#include "SampleLayout.h"

#include <QPainter>
#include <QRadialGradient>

using namespace palette;

// The phone body: a graphite candybar around a glass panel with the display window cut out.
// Only the music key and the change-view key (#) are live; their zones are the program's.

namespace {

// Shell and glass are both centred on x = 192, half of the 384 width: 22 to 362 and 44 to 340.
// Changing one side alone would break the symmetry that the keys and the clear key's position also
// follow.
const QRectF kBody(22, 8, 340, 784);
const QRectF kGlass(44, 54, 296, 426);
const QColor kGraphiteLight{0x44, 0x4c, 0x57};
const QColor kGraphiteDark{0x23, 0x28, 0x2f};
const QColor kKeyTop{0x56, 0x5f, 0x6b};
const QColor kKeyBottom{0x31, 0x37, 0x3f};
const QColor kKeyLabel{0xec, 0xf0, 0xf4};
const QColor kKeyLetters{0x93, 0x9f, 0xac};

constexpr int kKeypadTop = 608;
// Keys are 28 high, so this pitch leaves a gap of 8 between rows, where PaintKeypad puts its
// separator lines.
constexpr int kKeyPitch = 36;
constexpr qreal kKeyColumns[3] = {84, 170, 256};
constexpr const char* kDigits[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
// Runs parallel to kDigits, with the same index as KeypadKey. An empty entry makes PaintKeypadKey
// centre the digit alone.
constexpr const char* kLetters[12] = {"o_o", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz", "+", "", ""};

enum class Pressed { None, Music, ChangeView };

void PaintKeyFace(QPainter& painter, const QPainterPath& shape, bool pressed)
{
    const QRectF r = shape.boundingRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(Qt::black, pressed ? 60 : 110));
    painter.drawPath(shape.translated(0, pressed ? 0.5 : 1.5));
    // When pressed, the dark shade moves to the top and the light one to the bottom, which makes
    // the face look hollow.
    painter.setBrush(pressed ? Vertical(r.top(), r.bottom(), kKeyBottom.darker(115), kKeyTop.darker(110))
                             : Vertical(r.top(), r.bottom(), kKeyTop, kKeyBottom));
    painter.setPen(QPen(pressed ? WithAlpha(kAccentLight, 170) : WithAlpha(kWhite, 38), 1));
    painter.drawPath(shape);
}

// Fills the letters as a path, so their colour goes into the brush. Without turning the pen off,
// the rim pen left by PaintKeyFace would outline them.
void PaintKeyText(QPainter& painter, const QRectF& box, const QString& text, qreal size, const QColor& colour,
                  int weight = QFont::Bold)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(TextPath(text, SansFont(size, weight), box));
}

// Index 0 to 11 counts along the rows. Index 11 is column 2 and row 3, so the key starts at x 256
// and y 608 + 3 * 36 = 716. An index outside the range would read past the columns' labels or land
// off the keypad.
QRectF KeypadKey(int index)
{
    return {kKeyColumns[index % 3], qreal(kKeypadTop + (index / 3) * kKeyPitch), 44, 28};
}

// Handles three layouts: the change-view key with its grid, a digit centred alone, and a digit on
// the left with small letters on the right. When pressed, the digit takes the accent colour but
// the letters keep theirs.
void PaintKeypadKey(QPainter& painter, int index, bool pressed)
{
    const QRectF key = KeypadKey(index);
    // The half-pixel inset puts the centre of the one-pixel rim on pixel centres, so straight
    // edges stay sharp.
    PaintKeyFace(painter, RoundedRect(key.adjusted(0.5, 0.5, -0.5, -0.5), 9), pressed);
    const QColor label = pressed ? kAccentLight : kKeyLabel;
    const QString letters = QString::fromLatin1(kLetters[index]);
    if (index == 11) {
        // The change-view key: # with a small grid beside it.
        PaintKeyText(painter, QRectF(key.left() + 6, key.top(), 18, key.height()), QStringLiteral("#"), 14, label);
        QPainterPath grid;
        // Cells of 4 at a pitch of 5 leave a gap of 1. Cell 3 is the second column and second row,
        // so it starts 31 right of and 14 below the key's corner.
        for (int cell = 0; cell < 4; ++cell)
            grid.addRoundedRect(key.left() + 26 + (cell % 2) * 5, key.top() + 9 + (cell / 2) * 5, 4, 4, 1, 1);
        // PaintKeyText has already turned the pen off, so the cells are drawn without an outline.
        painter.setBrush(pressed ? kAccentLight : kKeyLetters);
        painter.drawPath(grid);
        return;
    }
    // Only the 0 key gets here with no letters, since the # key has returned above.
    if (letters.isEmpty()) {
        PaintKeyText(painter, key, QString::fromLatin1(kDigits[index]), 14, label);
        return;
    }
    PaintKeyText(painter, QRectF(key.left() + 4, key.top(), 18, key.height()), QString::fromLatin1(kDigits[index]), 14,
                 label);
    PaintKeyText(painter, QRectF(key.left() + 20, key.top() + 1, 22, key.height()), letters, 8, kKeyLetters,
                 QFont::Normal);
}

void PaintRoundKey(QPainter& painter, QPointF centre, qreal radius, bool pressed)
{
    PaintKeyFace(painter, Circle(centre.x(), centre.y(), radius), pressed);
}

void PaintMusicKey(QPainter& painter, bool pressed)
{
    const QRectF zone = layout::kMusicKey;
    // The radius stays 1.5 inside the zone, the same distance by which the shadow of a released
    // key drops. In a square zone the shadow thus ends at the zone's edge, which is where
    // PaintMusicKeyDown crops.
    PaintRoundKey(painter, zone.center(), zone.width() / 2 - 1.5, pressed);
    std::vector<GlyphLayer> note = ColouredGlyph(Glyph::Audio);
    for (GlyphLayer& layer : note) {
        layer.colour = pressed ? kWhite : kAccentLight;
        layer.outlined = false;
    }
    QRectF box(0, 0, 17, 17);
    box.moveCenter(zone.center() + QPointF(0, 0.5));
    PaintGlyph(painter, note, box, GlyphFinish::Flat);
}

// Moves the origin to the centre before turning, and uses a box symmetric about the origin, so the
// glyph turns on the spot. The painter's transform is put back at the end.
void PaintHandsetGlyph(QPainter& painter, QPointF centre, const QColor& colour, qreal rotation)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(rotation);
    std::vector<GlyphLayer> handset = ColouredGlyph(Glyph::Handset);
    for (GlyphLayer& layer : handset) {
        layer.colour = colour;
        layer.outlined = false;
    }
    PaintGlyph(painter, handset, QRectF(-8, -8, 16, 16), GlyphFinish::Flat);
    painter.restore();
}

void PaintNavigation(QPainter& painter)
{
    // Soft keys with an accent mark, the call and end keys under them.
    for (qreal left : {56.0, 240.0}) {
        const QRectF soft(left, 490, 88, 28);
        PaintKeyFace(painter, RoundedRect(soft, 13), false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAccentLight);
        painter.drawRoundedRect(QRectF(soft.center().x() - 12, soft.center().y() - 1.5, 24, 3), 1.5, 1.5);
        PaintKeyFace(painter, RoundedRect(QRectF(left, 524, 88, 24), 12), false);
    }
    // The glyphs sit at the centres of the keys drawn in the loop: 56 + 44 = 100, 240 + 44 = 284
    // and 524 + 12 = 536. The end key uses the same handset, turned 135 degrees clockwise.
    PaintHandsetGlyph(painter, {100, 536}, kGreen.lighter(120), 0);
    PaintHandsetGlyph(painter, {284, 536}, kRed.lighter(115), 135);

    // The five-way key: a ring with four arrows and the centre key.
    const QPointF centre(192, 540);
    painter.setPen(QPen(WithAlpha(kWhite, 30), 1));
    painter.setBrush(WithAlpha(Qt::black, 120));
    painter.drawEllipse(centre + QPointF(0, 1.5), 40, 40);
    // The gradient's centre lies 16 above the ring's, so light seems to fall from above: the top
    // edge is 24 / 60 of the way to the dark colour, the bottom edge 56 / 60.
    QRadialGradient ring(centre - QPointF(0, 16), 60);
    ring.setColorAt(0, QColor(0x6a, 0x74, 0x80));
    ring.setColorAt(1, QColor(0x2c, 0x32, 0x3a));
    painter.setBrush(ring);
    painter.drawEllipse(centre, 40, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(kWhite, 150));
    const QPointF directions[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const QPointF& d : directions) {
        // Tips lie 6 inside the ring's edge of 40, and the triangles end at 29, clear of the
        // centre key with its radius of 17.
        const QPointF tip = centre + d * 34;
        const QPointF side(-d.y(), d.x());
        painter.drawPath(Polygon({tip, tip - d * 5 + side * 5, tip - d * 5 - side * 5}));
    }
    PaintRoundKey(painter, centre, 17, false);
    painter.setPen(QPen(WithAlpha(kAccentLight, 140), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 13, 13);

    // The music key on the left and a clear key to match it on the right.
    PaintMusicKey(painter, false);
    // Mirrors the music key about the middle of the phone: the two centres add up to 384.
    const QPointF clear(384 - layout::kMusicKey.center().x(), layout::kMusicKey.center().y());
    PaintRoundKey(painter, clear, layout::kMusicKey.width() / 2 - 1.5, false);
    PaintKeyText(painter, QRectF(clear.x() - 10, clear.y() - 10, 20, 20), QStringLiteral("C"), 13, kKeyLabel);
}

void PaintKeypad(QPainter& painter)
{
    for (int row = 1; row < 4; ++row) {
        // Puts the line in the middle of the gap: the first row ends at 636, the next starts at
        // 644, and the line is at 640. A light line right below the dark one makes it look
        // engraved.
        const int y = kKeypadTop + row * kKeyPitch - 4;
        painter.fillRect(QRectF(60, y, 264, 1), WithAlpha(Qt::black, 90));
        painter.fillRect(QRectF(60, y + 1, 264, 1), WithAlpha(kWhite, 16));
    }
    for (int key = 0; key < 12; ++key)
        PaintKeypadKey(painter, key, false);
}

// Paints from back to front and leaves the window opaque, since Body makes the hole. The size is
// used only to centre the name across the width.
void PaintBody(QPainter& painter, const QSize& size)
{
    Smooth(painter);
    // Shadow, graphite shell with a lit rim, glass panel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(Qt::black, 40));
    painter.drawRoundedRect(kBody.translated(0, 4).adjusted(-2, 0, 2, 0), 58, 58);
    QLinearGradient shell(kBody.left(), 0, kBody.right(), 0);
    shell.setColorAt(0, kGraphiteDark);
    shell.setColorAt(0.18, kGraphiteLight);
    shell.setColorAt(0.5, kGraphiteLight.lighter(106));
    shell.setColorAt(0.82, kGraphiteLight);
    shell.setColorAt(1, kGraphiteDark);
    painter.setBrush(shell);
    painter.setPen(QPen(QColor(0x9a, 0xa6, 0xb2), 2));
    // The pen is 2 wide and centred on the outline, so an inset of 1 keeps the rim within the
    // shell.
    painter.drawRoundedRect(kBody.adjusted(1, 1, -1, -1), 56, 56);
    painter.setPen(QPen(WithAlpha(kWhite, 30), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(kBody.adjusted(4, 4, -4, -4), 53, 53);

    painter.setPen(QPen(QColor(0x5d, 0x67, 0x72), 1));
    painter.setBrush(QColor(0x07, 0x09, 0x0c));
    painter.drawRoundedRect(kGlass, 26, 26);
    QLinearGradient reflection(kGlass.topLeft(), kGlass.bottomRight());
    reflection.setColorAt(0, WithAlpha(kWhite, 26));
    reflection.setColorAt(0.45, WithAlpha(kWhite, 4));
    reflection.setColorAt(1, WithAlpha(kWhite, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(reflection);
    painter.drawRoundedRect(kGlass.adjusted(1, 1, -1, -1), 25, 25);

    // Earpiece, front camera, name.
    painter.setBrush(QColor(0x1d, 0x23, 0x2a));
    painter.drawRoundedRect(QRectF(160, 80, 64, 7), 3.5, 3.5);
    painter.setBrush(WithAlpha(kWhite, 22));
    // The holes run from 165.5 to 218.3, centred in the earpiece to within 0.1.
    for (int hole = 0; hole < 12; ++hole)
        painter.drawEllipse(QPointF(165.5 + hole * 4.8, 83.5), 0.9, 0.9);
    painter.setBrush(QColor(0x15, 0x1b, 0x24));
    painter.drawEllipse(QPointF(140, 83.5), 4.5, 4.5);
    painter.setBrush(WithAlpha(kAccentLight, 120));
    painter.drawEllipse(QPointF(139, 82.5), 1.4, 1.4);
    QFont brand = SansFont(11, QFont::Bold);
    brand.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(brand);
    painter.setPen(QColor(0x8a, 0x96, 0xa3));
    painter.drawText(QRectF(0, 97, size.width(), 16), Qt::AlignCenter, QStringLiteral("ORVANTA"));

    // A fine bezel around the display, then the display window itself, exactly transparent.
    painter.setPen(QPen(QColor(0x1b, 0x22, 0x2b), 2));
    painter.setBrush(Qt::NoBrush);
    // Moved out by 1 with a pen of 2, the bezel covers the 2 pixels just outside the window and
    // none within it.
    painter.drawRect(QRectF(layout::kDisplay).adjusted(-1, -1, 1, 1));

    PaintNavigation(painter);
    PaintKeypad(painter);

    // Microphone.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x15, 0x19, 0x1e));
    painter.drawRoundedRect(QRectF(184, 766, 16, 4), 2, 2);
}

QImage Body(const ProgramPicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    PaintBody(painter, image.size());
    // Painting a transparent colour in the normal mode would change nothing; Clear sets the pixels
    // to zero. Smoothing is off so that no half-transparent edge remains, and all this must follow
    // PaintBody, which paints over the window area.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(layout::kDisplay, Qt::transparent);
    return image;
}

} // namespace

QImage PaintPhoneBody(const ProgramPicture& picture) { return Body(picture); }

QImage PaintMusicKeyDown(const ProgramPicture& picture)
{
    // The program draws this picture two pixels in and two smaller than the key's zone, over
    // the body; it holds the body's own pixels around the key, as a BMP has no transparency.
    QImage body = NewPicture(384, 800);
    {
        // The inner scope ends the painter before the image is copied from.
        QPainter painter(&body);
        PaintBody(painter, body.size());
        Smooth(painter);
        // Goes over the released key that PaintBody has already drawn in the same place.
        PaintMusicKey(painter, true);
    }
    // Scaling ignores the aspect ratio, so the zone is stretched to exactly the picture's size.
    // RGB32 has no alpha channel.
    return body.copy(layout::kMusicKey).scaled(picture.width, picture.height).convertToFormat(QImage::Format_RGB32);
}

// Unlike the music key, this paints the key alone, with no phone body behind it, then crops and
// scales the same way. Index 11 is the # key.
QImage PaintChangeViewDown(const ProgramPicture& picture)
{
    QImage image = NewPicture(384, 800);
    {
        QPainter painter(&image);
        Smooth(painter);
        PaintKeypadKey(painter, 11, true);
    }
    return image.copy(layout::kChangeViewKey).scaled(picture.width, picture.height);
}
