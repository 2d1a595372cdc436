#include "TextMetrics.h"

#include "FontRealisation.h"
#include "LaidOutLines.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QString>

#include <algorithm>
#include <string_view>

TextExtent MeasureSurfaceText(const std::string& text) { return MeasureText(text, DefaultSurfaceFont()); }

TextExtent MeasureText(const std::string& text, const FontSpec& style)
{
    // Measured on a picture, as the surfaces write on one.
    const QImage device(1, 1, QImage::Format_RGB32);
    const QFont font = CachedFont(style);
    return TextExtent{LineAdvance(font, device, QString::fromStdString(text)), QFontMetrics(font, &device).height()};
}

std::string ElideSurfaceTextInMiddle(const std::string& text, int maxWidth)
{
    // No more than this many characters from either end can fit any sane width,
    // so a path of any length costs a handful of short measurements.
    constexpr qsizetype kLongestKept = 512;
    // Each paint elides the same paths again.
    const QImage device(1, 1, QImage::Format_RGB32);
    const QFont font = CachedFont(DefaultSurfaceFont());
    const QList<uint> codes = QString::fromStdString(text).toUcs4();
    const std::u32string_view characters(reinterpret_cast<const char32_t*>(codes.constData()), std::size_t(codes.size()));
    if (characters.size() <= 2 * kLongestKept
        && LineAdvance(font, device, QString::fromUcs4(characters.data(), qsizetype(characters.size()))) <= maxWidth)
        return text;

    auto elided = [&](qsizetype kept) {
        return QString::fromUcs4(characters.data(), kept) + QChar(0x2026)
               + QString::fromUcs4(characters.data() + characters.size() - kept, kept);
    };
    // The most characters kept at each end that still fits.
    qsizetype fits = 0;
    qsizetype tooMany = std::min(kLongestKept, qsizetype(characters.size() / 2)) + 1;
    while (tooMany - fits > 1) {
        const qsizetype middle = (fits + tooMany) / 2;
        if (LineAdvance(font, device, elided(middle)) <= maxWidth)
            fits = middle;
        else
            tooMany = middle;
    }
    return elided(fits).toStdString();
}
