#include "FontRealisation.h"

#include "Wrap32.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int kDefaultHeight = 16;
constexpr int kProbePixels = 1000;
// A theme may ask for any height; glyphs beyond this would only cost memory,
// as no text of that size fits any pane.
constexpr int kLargestPixels = 4096;

QFont BaseFont(const FontSpec& attributes)
{
    QFont font(QString::fromStdString(attributes.face));
    font.setStyleHint((attributes.pitchAndFamily & 0xF0) == 32 ? QFont::SansSerif : QFont::AnyStyle);
    font.setWeight(QFont::Weight(std::clamp(attributes.weight, 1, 1000)));
    font.setItalic(attributes.italic);
    font.setUnderline(attributes.underline);
    font.setStrikeOut(attributes.strikeOut);
    return font;
}

// Cell height per pixel of em size, for the face as fontconfig resolves it.
double CellRatio(const QFont& base)
{
    static QHash<QString, double> ratios;
    const QString key = base.key();
    auto it = ratios.constFind(key);
    if (it != ratios.constEnd())
        return *it;
    QFont probe(base);
    probe.setPixelSize(kProbePixels);
    const QFontMetricsF metrics(probe);
    double ratio = (metrics.ascent() + metrics.descent()) / kProbePixels;
    if (!(ratio > 0.1 && ratio < 10.0))
        ratio = 1.0;
    ratios.insert(key, ratio);
    return ratio;
}

} // namespace

QFont RealiseFont(const FontSpec& attributes)
{
    QFont font = BaseFont(attributes);
    if (attributes.height < 0) {
        // A negative height is the em size itself; the most negative one wraps to itself.
        font.setPixelSize(std::clamp(WrapNeg(attributes.height), 1, kLargestPixels));
        return font;
    }
    const int cell = attributes.height == 0 ? kDefaultHeight : attributes.height;
    font.setPixelSize(int(std::clamp(std::lround(cell / CellRatio(font)), 1L, long(kLargestPixels))));
    return font;
}

QFont CachedFont(const FontSpec& attributes)
{
    // A theme has a handful of font styles; a file edited over a long session
    // may bring more, so the list starts again when full.
    constexpr std::size_t kMostFonts = 64;
    static std::vector<std::pair<FontSpec, QFont>> realised;
    for (const auto& [known, font] : realised) {
        if (known == attributes)
            return font;
    }
    if (realised.size() >= kMostFonts)
        realised.clear();
    realised.emplace_back(attributes, RealiseFont(attributes));
    return realised.back().second;
}

const FontSpec& DefaultSurfaceFont()
{
    static const FontSpec attributes{kDefaultHeight, 400, false, false, false, 32, "Arial"};
    return attributes;
}
