/*
 * Compares WriteLaidOutLine and LineAdvance with what Qt's drawText and QFontMetrics give for the
 * same font and text. Written renders one line into a fresh image by either route, so whole images
 * can be compared. Lines are drawn repeatedly and at different places, because a layout kept from
 * one call is used again by later ones.
 */
#include "FontRealisation.h"
#include "LaidOutLines.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

// Lines written from their kept layout must match Qt's own drawText pixel for
// pixel, whichever way the line is written.

namespace {

// Everything but the drawing call is the same for both routes, so a differing pixel comes from the
// way the line was written.
QImage Written(const QFont& font, const QString& line, int x, int baseline, bool laidOut)
{
    QImage image(260, 60, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(250, 240, 10));
    // The clip ends at 200 in an image 260 wide, which leaves a strip where text that ignores the
    // clip would show.
    painter.setClipRect(QRect(0, 0, 200, 60));
    if (laidOut)
        WriteLaidOutLine(painter, font, line, x, baseline);
    else
        painter.drawText(x, baseline, line);
    return image;
}

TEST(LaidOutLines, WriteAndMeasureAsQtDoes)
{
    struct Case {
        const char* name;
        FontSpec font;
        const char* line;
    };
    // The cases vary what changes shaping or drawing: fallback glyphs, weight, slant, decoration
    // lines, tabs, direction, very large glyphs and no text at all.
    const Case cases[] = {
        {"latin", FontSpec{16}, "Options Back"},
        {"chinese with fallback glyphs", FontSpec{20, 400}, "主菜单 通讯录"},
        {"mixed with full-width colon", FontSpec{16}, "图标路径：icons\\a1"},
        {"black weight", FontSpec{22, 900}, "FM 94.6 童话.mp3"},
        {"italic", FontSpec{18, 400, true}, "Wgj_ 设置"},
        {"underlined", FontSpec{18, 400, false, true}, "under 下划线"},
        {"struck out", FontSpec{18, 400, false, false, true}, "struck"},
        {"tab", FontSpec{16}, "a\tb"},
        {"right to left", FontSpec{16}, "abc \u05D0\u05D1\u05D2 123"},
        {"larger than the glyph cache", FontSpec{90}, "Big"},
        {"past the clip", FontSpec{16}, "a line much longer than the clipped area of the picture is"},
        {"empty", FontSpec{16}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = CachedFont(c.font);
        const QString line = QString::fromUtf8(c.line);
        // Font metrics depend on the resolution of the device, so both measurements use this same
        // one.
        const QImage device(1, 1, QImage::Format_RGB32);
        EXPECT_EQ(LineAdvance(font, device, line), QFontMetrics(font, &device).horizontalAdvance(line));
        for (int pass = 0; pass < 2; ++pass) {
            // The second pass draws from what the first one kept.
            EXPECT_EQ(Written(font, line, 7, 40, true), Written(font, line, 7, 40, false)) << "pass " << pass;
        }
        // The layout was kept while drawing at x = 7; here the line starts left of the image, so a
        // layout tied to its first position would not match.
        EXPECT_EQ(Written(font, line, -5, 30, true), Written(font, line, -5, 30, false));
    }
}

// Guards the key of the kept layouts: if it were the text alone, the second measurement would
// return the width from the 12 font and the two would be equal.
TEST(LaidOutLines, TheSameTextInAnotherFontIsLaidOutAgain)
{
    const QString line = QStringLiteral("WWW");
    const QImage device(1, 1, QImage::Format_RGB32);
    const int narrow = LineAdvance(CachedFont(FontSpec{12}), device, line);
    const int wide = LineAdvance(CachedFont(FontSpec{30}), device, line);
    EXPECT_GT(wide, narrow);
    // Measuring has already laid this line out, so the drawing is checked with a layout that may
    // come from LineAdvance.
    EXPECT_EQ(Written(CachedFont(FontSpec{30}), line, 3, 40, true), Written(CachedFont(FontSpec{30}), line, 3, 40, false));
}

} // namespace
