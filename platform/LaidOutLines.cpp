/*
 * Serves line widths and draws lines from a cache keyed by font, vertical resolution and text, so
 * a line is shaped again only after the cache has been cleared. Both public functions go through
 * the same lookup, which fills the cache on a miss. The reference it returns holds only until the
 * next lookup, since an insertion or a clear can move or destroy the entry.
 */
#include "LaidOutLines.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPaintDevice>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Captions and paths come to a few thousand characters; a long session editing
// theme files, or very long paths, may bring more. Bounds the glyphs kept.
constexpr qsizetype kMostCharacters = 256 * 1024;

struct LaidOutLine {
    int advance = 0;
    // Empty when the line is written by QPainter::drawText itself.
    std::optional<QList<QGlyphRun>> runs;
    // Distance from the top of the layout, where the runs have their origin, down to the baseline.
    qreal baselineInRuns = 0;
};

struct FontLines {
    QFont font;
    int dpi;
    QHash<QString, LaidOutLine> lines;
    qsizetype characters = 0;
};

std::vector<FontLines>& AllFontLines()
{
    static std::vector<FontLines> fonts;
    return fonts;
}

// Decorations are drawn from other extents for glyph runs than for drawText.
bool HasDecorations(const QFont& font) { return font.underline() || font.strikeOut() || font.overline(); }

LaidOutLine LayOut(const QFont& font, const QPaintDevice& device, const QString& line)
{
    LaidOutLine laidOut;
    laidOut.advance = QFontMetrics(font, &device).horizontalAdvance(line);
    // The width is already set, so a decorated font still gets a cached advance.
    if (HasDecorations(font))
        return laidOut;
    QTextLayout layout(line, font, const_cast<QPaintDevice*>(&device));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    if (!textLine.isValid()) {
        layout.endLayout();
        return laidOut;
    }
    textLine.setPosition(QPointF(0, 0));
    layout.endLayout();
    laidOut.runs = layout.glyphRuns();
    laidOut.baselineInRuns = textLine.ascent();
    return laidOut;
}

const LaidOutLine& Find(const QFont& font, const QPaintDevice& device, const QString& line)
{
    std::vector<FontLines>& fonts = AllFontLines();
    const int dpi = device.logicalDpiY();
    FontLines* found = nullptr;
    qsizetype total = 0;
    for (FontLines& entry : fonts) {
        // The loop runs on after a match because the total must cover the fonts that follow.
        total += entry.characters;
        if (!found && entry.dpi == dpi && entry.font == font)
            found = &entry;
    }
    if (found) {
        const auto kept = found->lines.constFind(line);
        if (kept != found->lines.constEnd())
            return *kept;
    }
    // One line too many empties the whole cache: 262,000 characters kept and 200 asked make
    // 262,200, above 262,144. The match pointed into the cleared vector, so it is dropped too.
    if (total + line.size() > kMostCharacters) {
        fonts.clear();
        found = nullptr;
    }
    if (!found) {
        fonts.push_back(FontLines{font, dpi, {}});
        found = &fonts.back();
    }
    found->characters += line.size();
    const auto it = found->lines.insert(line, LayOut(font, device, line));
    return *it;
}

} // namespace

int LineAdvance(const QFont& font, const QPaintDevice& device, const QString& line)
{
    return Find(font, device, line).advance;
}

void WriteLaidOutLine(QPainter& painter, const QFont& font, const QString& line, int x, int baseline)
{
    const LaidOutLine& laidOut = Find(font, *painter.device(), line);
    if (!laidOut.runs) {
        painter.drawText(x, baseline, line);
        return;
    }
    // drawGlyphRun takes the layout's top, not the baseline: baseline 50 with an ascent of 12
    // gives 38.
    const QPointF origin(x, baseline - laidOut.baselineInRuns);
    for (const QGlyphRun& run : *laidOut.runs)
        painter.drawGlyphRun(origin, run);
}
