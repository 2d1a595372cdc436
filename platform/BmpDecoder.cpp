/*
 * Decodes a BMP held in memory into ARGB pixels, top row first. ReadBmpLayout checks the headers
 * and says where and how the pixels are stored; this code then confirms that the pixel data is
 * complete before it allocates the picture. Run-length data goes through DecodeBmpRuns and the
 * rest row by row through the decoder for its coding.
 */
#include "BmpDecoder.h"

#include "BmpLayout.h"
#include "BmpPalette.h"
#include "BmpRunLength.h"
#include "LittleEndian.h"

namespace {

// Rows are padded to 32 bits.
std::size_t RowBytes(const BmpLayout& layout) { return (std::size_t(layout.width) * layout.bitCount + 31) / 32 * 4; }

// Pixels are packed from the high bits of a byte downwards. At 4 bits, pixel 3 starts at bit 12:
// byte 1, shift 8 - 4 - 4 = 0, so the low half. Pixel 2 takes the high half of the same byte with
// a shift of 4.
void DecodeIndexedRow(std::string_view row, const BmpLayout& layout, std::uint32_t* out, DecodedPicture& picture)
{
    const int bits = layout.bitCount;
    const std::uint32_t mask = (1u << bits) - 1;
    for (std::uint32_t x = 0; x < layout.width; ++x) {
        const std::size_t bit = std::size_t(x) * bits;
        const std::uint8_t byte = std::uint8_t(row[bit / 8]);
        const std::uint32_t index = (byte >> (8 - bits - bit % 8)) & mask;
        out[x] = PaletteColour(layout.palette, index, picture);
    }
}

void DecodeMaskedRow(std::string_view row, const BmpLayout& layout, std::uint32_t* out)
{
    // Masked pixels have 16 or 32 bits, so the step is 2 or 4 bytes.
    const std::size_t step = std::size_t(layout.bitCount) / 8;
    for (std::uint32_t x = 0; x < layout.width; ++x) {
        const std::size_t at = std::size_t(x) * step;
        const std::uint32_t pixel = step == 2 ? LittleEndian16(row, at) : LittleEndian32(row, at);
        out[x] = layout.masks.Argb(pixel);
    }
}

// The bytes are stored as blue, green, red; alpha is set to opaque.
void DecodeBgrRow(std::string_view row, const BmpLayout& layout, std::uint32_t* out)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row.data());
    for (std::uint32_t x = 0; x < layout.width; ++x, bytes += 3)
        out[x] = 0xFF000000u | (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[1]) << 8) | bytes[0];
}

std::size_t UsedRowBytes(const BmpLayout& layout) { return (std::size_t(layout.width) * layout.bitCount + 7) / 8; }

// The last row's padding may be left out.
bool RowsPresent(std::string_view pixels, const BmpLayout& layout)
{
    // Five pixels at 24 bits use 15 bytes in a 16-byte row, so three rows need 2 * 16 + 15 = 47
    // bytes. The size test comes first to keep the unsigned subtraction from wrapping, and
    // dividing avoids a product of row size and height that could overflow.
    const std::size_t lastRowBytes = UsedRowBytes(layout);
    return pixels.size() >= lastRowBytes && (pixels.size() - lastRowBytes) / RowBytes(layout) >= layout.height - 1;
}

void DecodeRows(std::string_view pixels, const BmpLayout& layout, DecodedPicture& picture)
{
    const std::size_t stride = RowBytes(layout);
    const std::size_t lastRowBytes = UsedRowBytes(layout);
    for (std::uint32_t y = 0; y < layout.height; ++y) {
        const std::string_view row = pixels.substr(std::size_t(y) * stride, lastRowBytes);
        // BMP rows normally run from the bottom up: in a picture 3 high, file row 0 lands in row
        // 2.
        const std::uint32_t target = layout.bTopDown ? y : layout.height - 1 - y;
        std::uint32_t* out = picture.argb.data() + std::size_t(target) * layout.width;
        switch (layout.coding) {
        case BmpPixelCoding::Indexed: DecodeIndexedRow(row, layout, out, picture); break;
        case BmpPixelCoding::Masked: DecodeMaskedRow(row, layout, out); break;
        case BmpPixelCoding::Bgr24: DecodeBgrRow(row, layout, out); break;
        case BmpPixelCoding::Rle8:
        case BmpPixelCoding::Rle4: break;
        }
    }
}

} // namespace

std::optional<DecodedPicture> DecodeBmp(std::string_view file)
{
    const std::optional<BmpLayout> layout = ReadBmpLayout(file);
    if (!layout)
        return std::nullopt;
    DecodedPicture picture;
    picture.width = layout->width;
    picture.height = layout->height;
    // ReadBmpLayout has refused an offset beyond the file's end, so substr cannot throw here.
    const std::string_view pixels = file.substr(layout->pixelOffset);
    const bool bRuns = layout->coding == BmpPixelCoding::Rle8 || layout->coding == BmpPixelCoding::Rle4;
    // Nothing is allocated for pixels a file cannot give.
    if (bRuns ? !DecodeBmpRuns(pixels, *layout, nullptr) : !RowsPresent(pixels, *layout))
        return std::nullopt;
    // Every pixel starts transparent; the run-length codes may skip some.
    picture.argb.assign(std::size_t(picture.width) * picture.height, 0);
    // The earlier call with a null picture has already checked these runs, so the result of this
    // one is not tested.
    if (bRuns)
        DecodeBmpRuns(pixels, *layout, &picture);
    else
        DecodeRows(pixels, *layout, picture);
    return picture;
}
