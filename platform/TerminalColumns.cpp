/*
 * Adds up terminal columns by decoding UTF-8 one character at a time and looking its code up in
 * two range tables: 2 columns for kWide, 0 for kZeroWidth, 1 otherwise.
 */
#include "TerminalColumns.h"

#include <span>

namespace {

// Both ends belong to the range.
struct CodeRange {
    char32_t first;
    char32_t last;
};

// The East Asian wide and full-width blocks a theme's or a message's text can hold.
constexpr CodeRange kWide[] = {
    {0x1100, 0x115f}, {0x2e80, 0x303e}, {0x3041, 0x33ff}, {0x3400, 0x4dbf}, {0x4e00, 0x9fff}, {0xa000, 0xa4cf},
    {0xac00, 0xd7a3}, {0xf900, 0xfaff}, {0xfe30, 0xfe4f}, {0xff00, 0xff60}, {0xffe0, 0xffe6}, {0x20000, 0x3fffd},
};

constexpr CodeRange kZeroWidth[] = {{0x0300, 0x036f}, {0x200b, 0x200f}, {0xfe00, 0xfe0f}};

bool In(std::span<const CodeRange> ranges, char32_t code)
{
    for (const CodeRange& range : ranges)
        if (code >= range.first && code <= range.last)
            return true;
    return false;
}

} // namespace

std::size_t TerminalColumns(std::string_view utf8)
{
    std::size_t columns = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // A broken sequence counts one column a byte, as a terminal shows a replacement for each.
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xe  ? 3
                                   : lead >> 3 == 0x1e ? 4
                                                       : 1;
        // The mask leaves the lead's payload bits: 0xE4 with length 3 gives 0xE4 & 0x0F = 4; the
        // bytes 0xB8 and 0xAD then make it 0x138 and 0x4E2D, which is wide and counts 2.
        char32_t code = length == 1 ? lead : char32_t(lead & (0x7f >> length));
        bool bValid = i + length <= utf8.size();
        for (std::size_t k = 1; bValid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            bValid = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        // Only one byte is skipped, so characters after a cut sequence are still read: 0xE4
        // followed by "ab" counts 3.
        if (!bValid) {
            ++columns;
            ++i;
            continue;
        }
        columns += In(kWide, code) ? 2 : In(kZeroWidth, code) ? 0 : 1;
        i += length;
    }
    return columns;
}
