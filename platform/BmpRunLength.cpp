/*
 * Decodes a run-length coded BMP stream by walking its two-byte codes and moving a write position
 * over the picture. DecodeBmpRuns reads the codes and checks that the stream holds the bytes they
 * need; RunWriter keeps the column and row and stores the pixels. Each run must pass Fits before
 * its Puts, since Put itself checks nothing. Without a picture the same walk takes place and just
 * the stores are left out.
 */
#include "BmpRunLength.h"

#include "BmpPalette.h"

namespace {

class RunWriter {
public:
    RunWriter(const BmpLayout& layout, DecodedPicture* picture) : m_layout(layout), m_picture(picture) {}

    // False when `count` pixels do not fit in the current row.
    bool Fits(std::uint32_t count) const { return m_y < m_layout.height && count <= m_layout.width - m_x; }
    void Put(std::uint32_t index)
    {
        const std::uint32_t x = m_x++;
        if (!m_picture)
            return;
        // Stream rows count from the bottom unless the layout is top-down: with height 10, stream
        // row 0 lands in picture row 9.
        const std::uint32_t row = m_layout.bTopDown ? m_y : m_layout.height - 1 - m_y;
        m_picture->argb[std::size_t(row) * m_layout.width + x] = PaletteColour(m_layout.palette, index, *m_picture);
    }
    void EndLine()
    {
        m_x = 0;
        ++m_y;
    }
    bool Move(std::uint32_t dx, std::uint32_t dy)
    {
        // EndLine can take m_y past the height, so that is tested first; otherwise height - m_y
        // would wrap to a huge value. Landing exactly on the width or height is allowed, as Fits
        // then refuses a run there.
        if (m_y > m_layout.height || dx > m_layout.width - m_x || dy > m_layout.height - m_y)
            return false;
        m_x += dx;
        m_y += dy;
        return true;
    }
    bool AllRowsDone() const { return m_y >= m_layout.height; }

private:
    const BmpLayout& m_layout;
    DecodedPicture* m_picture;
    std::uint32_t m_x = 0;
    std::uint32_t m_y = 0;
};

// In RLE4 a byte holds two pixels, the high nibble first.
std::uint32_t IndexAt(std::string_view bytes, std::size_t at, std::uint32_t i, bool bNibbles)
{
    const std::uint8_t byte = std::uint8_t(bytes[at + (bNibbles ? i / 2 : i)]);
    if (!bNibbles)
        return byte;
    return i % 2 ? byte & 0x0F : byte >> 4;
}

} // namespace

bool DecodeBmpRuns(std::string_view stream, const BmpLayout& layout, DecodedPicture* picture)
{
    const bool bNibbles = layout.coding == BmpPixelCoding::Rle4;
    RunWriter writer(layout, picture);
    std::size_t at = 0;
    while (stream.size() - at >= 2) {
        const std::uint8_t count = std::uint8_t(stream[at]);
        const std::uint8_t code = std::uint8_t(stream[at + 1]);
        at += 2;
        if (count > 0) {
            if (!writer.Fits(count))
                return false;
            for (std::uint32_t i = 0; i < count; ++i)
                writer.Put(bNibbles ? (i % 2 ? code & 0x0F : code >> 4) : code);
            continue;
        }
        if (code == 0) {
            writer.EndLine();
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (stream.size() - at < 2 || !writer.Move(std::uint8_t(stream[at]), std::uint8_t(stream[at + 1])))
                return false;
            at += 2;
        } else {
            // Literal pixels, padded to a whole number of 16-bit words.
            const std::size_t bytes = bNibbles ? (code + 1u) / 2 : code;
            // Five RLE4 pixels take 3 bytes, padded to 4; if the pad byte were not skipped, the
            // next code would be read one byte off.
            const std::size_t padded = (bytes + 1) & ~std::size_t(1);
            if (stream.size() - at < padded || !writer.Fits(code))
                return false;
            for (std::uint32_t i = 0; i < code; ++i)
                writer.Put(IndexAt(stream, at, i, bNibbles));
            at += padded;
        }
    }
    // Some writers end on the last row's end-of-line and leave the end marker out.
    return writer.AllRowsDone();
}
