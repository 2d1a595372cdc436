/*
 * Draws the pictures of a calculator: its display, the keypad with its backdrop, the five-way key,
 * single pressed keys and the operation symbols. Each painter starts a new image at the size given
 * in its ThemePicture and returns it, so they can run in any order. PaintKeyCap serves both the
 * resting keypad and the pressed key, which keeps their shapes equal, and OperationSymbol serves
 * both the five-way key and the separate symbols. PaintCalcKeypad alone also needs the layout
 * values, to turn pane coordinates into its own.
 */
#include "FiveWayKey.h"
#include "PaintKit.h"
#include "Palette.h"
#include "SampleArt.h"
#include "SampleLayout.h"
#include "Variants.h"

#include <QPainter>

using namespace palette;

namespace {

const QColor kLcdTop{0xe6, 0xf2, 0xfb};
const QColor kLcdBottom{0xcd, 0xe1, 0xf1};
const QColor kLcdEdge{0x97, 0xb2, 0xca};
const QColor kCapEdge{0xb1, 0xc2, 0xd3};

// The operation symbols, drawn as strokes so they stay crisp at every size.
QPainterPath OperationSymbol(int symbol, QPointF c, qreal s, qreal width)
{
    switch (symbol) {
    // The strokes are united, not just added: under QPainterPath's default odd-even fill, two
    // overlapping strokes in one path would leave a hole where they cross.
    case kAddSymbol: return Line({c.x() - s, c.y()}, {c.x() + s, c.y()}, width).united(Line({c.x(), c.y() - s}, {c.x(), c.y() + s}, width));
    case kSubtractSymbol: return Line({c.x() - s, c.y()}, {c.x() + s, c.y()}, width);
    case kMultiplySymbol: {
        // Diagonals are longer than their sides, so the reach is cut: with s = 10, d is 8 and each
        // arm is about 11.3 long instead of 14.1.
        const qreal d = s * 0.8;
        return Line({c.x() - d, c.y() - d}, {c.x() + d, c.y() + d}, width).united(Line({c.x() - d, c.y() + d}, {c.x() + d, c.y() - d}, width));
    }
    case kDivideSymbol:
        // The dots move out with s, but their size follows the stroke width, so they keep their
        // weight relative to the bar.
        return Line({c.x() - s, c.y()}, {c.x() + s, c.y()}, width)
            .united(Circle(c.x(), c.y() - s * 0.72, width * 0.62))
            .united(Circle(c.x(), c.y() + s * 0.72, width * 0.62));
    // Any other symbol gives an empty path, which draws nothing.
    default: return {};
    }
}

QPainterPath EqualSign(QPointF c, qreal s, qreal width)
{
    // The bars lie 0.9 s apart from middle to middle, so the stroke width has to stay below that
    // or the gap closes.
    return Line({c.x() - s, c.y() - s * 0.45}, {c.x() + s, c.y() - s * 0.45}, width)
        .united(Line({c.x() - s, c.y() + s * 0.45}, {c.x() + s, c.y() + s * 0.45}, width));
}

// The keys of the pad, in keypad order, as the program lays them out.
constexpr char kKeyLabels[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 'C', '0', '.'};

void PaintKeyCap(QPainter& painter, const QRectF& key, char label, bool pressed)
{
    // The clear key turns red: only its label at rest, its whole face when pressed.
    const bool clear = label == 'C';
    QLinearGradient face = pressed ? Vertical(key.top(), key.bottom(), clear ? kRed.lighter(115) : kAccentLight,
                                              clear ? kRed.darker(115) : kAccentDark)
                                   : Vertical(key.top(), key.bottom(), kWhite, QColor(0xe4, 0xeb, 0xf2));
    painter.setPen(Qt::NoPen);
    // The shadow reaches the key's bottom while the cap stops 1.5 pixels short, so a thin strip
    // shows beneath it. At alpha 0 the pressed cap loses that strip and looks pushed in.
    painter.setBrush(WithAlpha(QColor(0x1c, 0x35, 0x4f), pressed ? 0 : 45));
    painter.drawRoundedRect(key.adjusted(0.5, 1.5, -0.5, 0), 5, 5);
    painter.setPen(QPen(pressed ? (clear ? kRed.darker(135) : kAccentDark.darker(115)) : kCapEdge, 1));
    painter.setBrush(face);
    // The half-pixel inset centres the one-pixel outline on whole pixels when the key has whole
    // coordinates; without it the line would blur over two.
    painter.drawRoundedRect(key.adjusted(0.5, 0.5, -0.5, -1.5), 5, 5);
    const QColor ink = pressed ? kWhite : (clear ? kRed : kInk);
    const QRectF text = key.adjusted(0, 0, 0, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The point gets a larger font, since at the digits' size it would be a tiny dot.
    painter.drawPath(TextPath(QString(QChar(label)), SansFont(label == '.' ? 18 : 14, QFont::Bold), text));
}

int SymbolOfPart(int part)
{
    switch (part) {
    case kUpPart: return kAddSymbol;
    case kDownPart: return kSubtractSymbol;
    case kLeftPart: return kMultiplySymbol;
    default: return kDivideSymbol;
    }
}

} // namespace

QImage PaintCalcDisplay(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    painter.fillRect(image.rect(), Vertical(0, h, kPaperTop, QColor(0xec, 0xf2, 0xf8)));
    // With h = 40 the glass runs from 4.5 to 36.5, which leaves 3.5 pixels below it.
    const QRectF lcd(2.5, 4.5, w - 5, h - 8);
    painter.setPen(QPen(kLcdEdge, 1));
    painter.setBrush(Vertical(lcd.top(), lcd.bottom(), kLcdTop, kLcdBottom));
    painter.drawRoundedRect(lcd, 7, 7);
    painter.setPen(Qt::NoPen);
    // A shade that fades out within six pixels makes the glass look sunk below its rim. It must
    // come after the glass fill, which would cover it.
    painter.setBrush(Vertical(lcd.top(), lcd.top() + 6, WithAlpha(QColor(0x2a, 0x4a, 0x6a), 45), WithAlpha(kWhite, 0)));
    painter.drawRoundedRect(lcd.adjusted(1, 1, -1, 0), 6, 6);
    // A faint diagonal sheen across the glass.
    painter.setClipPath(RoundedRect(lcd, 7));
    painter.setBrush(WithAlpha(kWhite, 55));
    // The band is 0.17 w wide and leans left by 0.22 w: for w = 200 it runs from 110–144 at the
    // top to 66–100 at the bottom.
    painter.drawPath(Polygon({{w * 0.55, lcd.top()}, {w * 0.72, lcd.top()}, {w * 0.5, lcd.bottom()}, {w * 0.33, lcd.bottom()}}));
    return image;
}

QImage PaintCalcKeypadArea(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    const int w = picture.width;
    const int h = picture.height;
    painter.fillRect(0, 0, w, h, Vertical(0, h, QColor(0xee, 0xf3, 0xf8), QColor(0xdc, 0xe6, 0xf0)));
    painter.fillRect(0, 0, w, 1, QColor(0xc4, 0xd3, 0xe1));
    painter.fillRect(0, 1, w, 1, WithAlpha(kWhite, 200));
    return image;
}

QImage PaintCalcFiveWay(const ThemePicture& picture)
{
    // Diagonal seams part the four operations.
    return PaintFiveWayKey(picture, {.innerShare = 0.19,
                                     .litOuterInset = 1,
                                     .litInnerInset = 2,
                                     .ringEdge = QColor(0x86, 0x9b, 0xb0),
                                     .ring = {QColor(0xf7, 0xf9, 0xfc), QColor(0xc6, 0xd3, 0xe0)},
                                     .seams = true,
                                     .markReach = 0.62,
                                     .mark = kInk,
                                     .armMark = [](int part, QPointF at, qreal size) {
                                         // The arm length scales with the size passed in, 9 for a
                                         // size of 100, while the stroke stays 2.4 wide.
                                         return OperationSymbol(SymbolOfPart(part), at, size * 0.09, 2.4);
                                     },
                                     .centreEdge = kAccentDark,
                                     .centre = {kAccentLight, kAccent},
                                     .litCentre = {kAccent, kAccentDark},
                                     .centreMark = [](QPointF centre, qreal inner) {
                                         return EqualSign(centre, inner * 0.45, 2);
                                     }});
}

QImage PaintCalcKeypad(const ThemePicture& picture)
{
    // The program fixes the key rectangles; this picture is centred on the keypad area, so the
    // caps are drawn where those rectangles fall inside it.
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    // The caps take the size of the pressed key's picture, so both states cover the same
    // rectangle.
    const QSize key = layout::PictureSize("calculator_keypad_c_p");
    const QSize area = layout::PictureSize("calculator_keypad_area_bg");
    // Stacks the header, the display and the keypad area from the display's top to find the pane
    // coordinate where the area ends.
    const int areaBottom = layout::kDisplayTop + layout::HeaderHeight()
                           + layout::PictureSize("calculator_display_area_bg").height() + area.height();
    const int middle = areaBottom - area.height() / 2;
    // left and top are the pane position of this picture's own corner; subtracting them below
    // turns pane coordinates into picture coordinates.
    const int left = layout::kDisplayLeft + layout::kDisplayWidth - layout::kKeypadRightInset - picture.width;
    const int top = middle - picture.height / 2;
    for (int i = 0; i < 12; ++i) {
        // Three keys to a row: i = 7 gives column 1 and row 2, the '8'. The order of kKeyLabels
        // must match this.
        const int x = layout::kKeypadLeft + (i % 3) * (key.width() + layout::kKeyGapX) - left;
        const int y = layout::kKeypadTop + (i / 3) * (key.height() + layout::kKeyGapY) - top;
        PaintKeyCap(painter, QRectF(x, y, key.width(), key.height()), kKeyLabels[i], false);
    }
    return image;
}

QImage PaintCalcKey(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    // For this picture the variant holds the label's character code, so 'C' gets the red face here
    // too.
    PaintKeyCap(painter, QRectF(0, 0, picture.width, picture.height), char(picture.variant), true);
    return image;
}

QImage PaintCalcSymbol(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    if (picture.variant == kMemorySymbol) {
        // Sits a little higher in the program's layout than the operation symbols: the letter
        // is drawn low so the two line up.
        const QRectF box(0, picture.height - 15, picture.width, 14);
        painter.drawPath(TextPath(QStringLiteral("M"), SansFont(14, QFont::Black), box));
        return image;
    }
    const QPointF centre(picture.width / 2.0, picture.height / 2.0);
    // The symbol reaches 0.36 of the width to each side: 7.2 pixels in a picture 20 wide.
    painter.drawPath(OperationSymbol(picture.variant, centre, picture.width * 0.36, 2.2));
    return image;
}
