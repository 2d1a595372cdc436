/*
 * Tells UTF-8 from other bytes and converts between it and GBK. DecodeIniText runs the check first
 * and hands only what fails it to DecodeGbk; EncodeGbk goes the other way and returns nullopt when
 * it cannot encode. Both GBK functions exist twice, over the Windows code page calls and over Qt's
 * converters, and go through UTF-16 in either form.
 */
#include "TextEncoding.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdint>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

bool IsValidUtf8(const std::string& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= n)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, values past Unicode's end and surrogates: 0xC0 0x80 decodes to
        // 0, below the 0x80 a two-byte form must reach.
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string DecodeIniText(const std::string& bytes)
{
    if (IsValidUtf8(bytes)) {
        if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
            return bytes.substr(3);
        return bytes;
    }
    return DecodeGbk(bytes);
}

#ifdef _WIN32
// Qt built without ICU has no GBK codec and would silently give Latin-1; Windows itself
// has code page 936.
constexpr UINT kGbk = 936;

std::string DecodeGbk(const std::string& bytes)
{
    if (bytes.empty())
        return std::string();
    // The first call only counts the units, the second fills the buffer.
    const int units = MultiByteToWideChar(kGbk, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring wide(std::size_t(std::max(units, 0)), L'\0');
    MultiByteToWideChar(kGbk, 0, bytes.data(), int(bytes.size()), wide.data(), units);
    return QString::fromWCharArray(wide.data(), qsizetype(wide.size())).toStdString();
}

std::optional<std::string> EncodeGbk(const std::string& utf8)
{
    const std::wstring wide = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toStdWString();
    // Must come before the calls below, whose 0 result for no input would read as a failure.
    if (wide.empty())
        return std::string();
    BOOL lossy = FALSE;
    const int bytes = WideCharToMultiByte(kGbk, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, &lossy);
    // lossy is set when a character had to be replaced by the default one.
    if (bytes <= 0 || lossy)
        return std::nullopt;
    std::string gbk(std::size_t(bytes), '\0');
    WideCharToMultiByte(kGbk, 0, wide.data(), int(wide.size()), gbk.data(), bytes, nullptr, nullptr);
    return gbk;
}
#else
std::string DecodeGbk(const std::string& bytes)
{
    QStringDecoder gbk("GBK");
    // Without a GBK converter each byte becomes the Latin-1 character of the same value, so
    // decoding still returns text.
    if (!gbk.isValid())
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).toStdString();
    const QString text = gbk.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return text.toStdString();
}

std::optional<std::string> EncodeGbk(const std::string& utf8)
{
    QStringEncoder gbk("GBK");
    if (!gbk.isValid())
        return std::nullopt;
    const QByteArray bytes = gbk.encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    // Storing into a QByteArray is what runs the conversion, so the error can be asked for only
    // now.
    if (gbk.hasError())
        return std::nullopt;
    return bytes.toStdString();
}
#endif
