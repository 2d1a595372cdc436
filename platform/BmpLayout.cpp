/*
 * Reads the headers of a BMP and returns where its pixels start, how they are coded and the masks
 * or palette they need. The two header readers bring the different header sizes into one Fields
 * record, and the later steps work from that. ReadBmpLayout runs the checks in order, because
 * ReadPalette relies on limits established before it. A file that fails one yields nothing.
 */
#include "BmpLayout.h"

#include "LittleEndian.h"
#include "PictureLimits.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The information header follows these bytes, so its field at offset 4 is at 18 in the file.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kLargestHeaderBytes = 124;  // BITMAPV5HEADER

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6 };

// The Windows headers are 40, 52, 56, 108 and 124 bytes; every other size from
// 16 to 64 is an OS/2 2.x header cut to the fields it uses.
bool IsOs2Header(std::uint32_t size)
{
    return size != 40 && size != 52 && size != 56 && size <= 64;
}

// Width and height are 64 bits wide so that the lowest 32-bit height can be negated without
// overflow.
struct Fields {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    int bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t coloursUsed = 0;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
    std::size_t paletteAt = 0;
    std::size_t paletteEntryBytes = 4;
};

std::optional<Fields> ReadCoreHeader(std::string_view file)
{
    if (file.size() < kFileHeaderBytes + kCoreHeaderBytes)
        return std::nullopt;
    Fields fields;
    // Core headers store unsigned 16-bit sizes, so such a picture is never top-down. Its palette
    // entries have three bytes and no filler.
    fields.width = LittleEndian16(file, 18);
    fields.height = LittleEndian16(file, 20);
    fields.planes = LittleEndian16(file, 22);
    fields.bitCount = int(LittleEndian16(file, 24));
    fields.paletteAt = kFileHeaderBytes + kCoreHeaderBytes;
    fields.paletteEntryBytes = 3;
    return fields;
}

// Fields past a short header's end read as zero.
std::optional<Fields> ReadInfoHeader(std::string_view file, std::uint32_t size)
{
    // Sixteen bytes is the least that still holds the size, the plane count and the bits per
    // pixel. The upper limit also keeps the copy below inside `padded`.
    if (size < 16 || size > kLargestHeaderBytes || file.size() < kFileHeaderBytes + size)
        return std::nullopt;
    // Copying into a zeroed buffer of the largest size lets the fields be read at fixed offsets,
    // however short the header is. A 16-byte header thus gets compression 0 and coloursUsed 0.
    char padded[kLargestHeaderBytes] = {};
    std::memcpy(padded, file.data() + kFileHeaderBytes, size);
    const std::string_view header(padded, sizeof padded);
    Fields fields;
    // These are signed here: a negative height marks a picture stored from the top down.
    fields.width = std::int32_t(LittleEndian32(header, 4));
    fields.height = std::int32_t(LittleEndian32(header, 8));
    fields.planes = LittleEndian16(header, 12);
    fields.bitCount = int(LittleEndian16(header, 14));
    fields.compression = LittleEndian32(header, 16);
    fields.coloursUsed = LittleEndian32(header, 32);
    fields.paletteAt = kFileHeaderBytes + size;
    // OS/2 headers use compression value 3 for something other than bitfields, so it is refused
    // here before it could be taken for masks.
    if (IsOs2Header(size))
        return fields.compression == kBitfields || fields.compression == kAlphaBitfields ? std::nullopt
                                                                                      : std::optional(fields);
    // A 40-byte header is followed by the masks it lacks.
    const bool bMasked = fields.compression == kBitfields || fields.compression == kAlphaBitfields;
    const std::size_t maskCount = fields.compression == kAlphaBitfields ? 4 : 3;
    // The masks lie between the header and the palette, which moves the palette on by 12 bytes for
    // three masks or 16 for four.
    if (bMasked && size == kInfoHeaderBytes) {
        if (file.size() < fields.paletteAt + 4 * maskCount)
            return std::nullopt;
        for (std::size_t i = 0; i < maskCount; ++i)
            fields.masks[i] = LittleEndian32(file, fields.paletteAt + 4 * i);
        fields.paletteAt += 4 * maskCount;
    } else if (bMasked) {
        // Longer headers hold the masks themselves, from offset 40 on, so the palette still begins
        // right after the header.
        for (std::size_t i = 0; i < 4; ++i)
            fields.masks[i] = LittleEndian32(header, 40 + 4 * i);
        // The alpha mask would occupy bytes 52 to 55, so a 52-byte header has none.
        if (fields.compression == kBitfields && size < 56)
            fields.masks[3] = 0;
    }
    return fields;
}

// Accepts only pairs of compression and bit count that can be decoded. Uncompressed 16 and 32-bit
// pixels count as masked, with MasksOf supplying default masks, so they share one decoder with
// bitfields.
std::optional<BmpPixelCoding> CodingOf(const Fields& fields)
{
    const int bits = fields.bitCount;
    switch (fields.compression) {
    case kRgb:
        if (bits == 1 || bits == 2 || bits == 4 || bits == 8)
            return BmpPixelCoding::Indexed;
        if (bits == 24)
            return BmpPixelCoding::Bgr24;
        if (bits == 16 || bits == 32)
            return BmpPixelCoding::Masked;
        return std::nullopt;
    case kRle8: return bits == 8 ? std::optional(BmpPixelCoding::Rle8) : std::nullopt;
    case kRle4: return bits == 4 ? std::optional(BmpPixelCoding::Rle4) : std::nullopt;
    case kBitfields:
    case kAlphaBitfields: return bits == 16 || bits == 32 ? std::optional(BmpPixelCoding::Masked) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<PixelMasks> MasksOf(const Fields& fields)
{
    if (fields.compression == kBitfields || fields.compression == kAlphaBitfields)
        return MasksFor(fields.masks[0], fields.masks[1], fields.masks[2], fields.masks[3], fields.bitCount);
    // Without masks in the file, 16-bit pixels have five bits a colour and an unused top bit, and
    // 32-bit pixels have a byte a colour. The alpha mask is 0 in both.
    if (fields.bitCount == 16)
        return MasksFor(0x7C00, 0x03E0, 0x001F, 0, 16);
    return MasksFor(0xFF0000, 0xFF00, 0xFF, 0, 32);
}

std::vector<std::uint32_t> ReadPalette(std::string_view file, const Fields& fields, std::size_t pixelOffset)
{
    // The caller asks for a palette only at 8 bits or fewer, so this is at most 256.
    const std::size_t reachable = std::size_t(1) << fields.bitCount;
    // A count of 0 means the full palette, and one above what the indices can reach is cut to
    // that. For a 4-bit core file with pixels at 62, 16 entries are wanted, but (62 - 26) / 3
    // leaves room for 12.
    std::size_t count = fields.coloursUsed && fields.coloursUsed < reachable ? fields.coloursUsed : reachable;
    // A palette cut short by the pixels leaves the later indices without a colour.
    count = std::min(count, (pixelOffset - fields.paletteAt) / fields.paletteEntryBytes);
    std::vector<std::uint32_t> palette(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = fields.paletteAt + i * fields.paletteEntryBytes;
        // Entries are stored as blue, green, red. A fourth byte, where there is one, is ignored
        // and the colour made opaque.
        palette[i] = 0xFF000000u | (std::uint32_t(std::uint8_t(file[at + 2])) << 16)
                     | (std::uint32_t(std::uint8_t(file[at + 1])) << 8) | std::uint8_t(file[at]);
    }
    return palette;
}

} // namespace

std::optional<BmpLayout> ReadBmpLayout(std::string_view file)
{
    // The extra 4 bytes cover the header size, which has to be read before the right header reader
    // can be chosen.
    if (file.size() < kFileHeaderBytes + 4 || file.substr(0, 2) != "BM")
        return std::nullopt;
    const std::uint32_t headerSize = LittleEndian32(file, kFileHeaderBytes);
    const std::optional<Fields> fields =
        headerSize == kCoreHeaderBytes ? ReadCoreHeader(file) : ReadInfoHeader(file, headerSize);
    if (!fields || fields->planes != 1)
        return std::nullopt;
    const std::optional<BmpPixelCoding> coding = CodingOf(*fields);
    if (!coding)
        return std::nullopt;

    BmpLayout layout;
    layout.coding = *coding;
    layout.bitCount = fields->bitCount;
    layout.bTopDown = fields->height < 0;
    const std::int64_t height = layout.bTopDown ? -fields->height : fields->height;
    // A zero or negative width is passed as 0, since converting a negative one to unsigned would
    // give a huge number. The limit is checked before the sizes are narrowed to 32 bits.
    if (!PixelCountAllowed(fields->width > 0 ? std::uint64_t(fields->width) : 0, std::uint64_t(height)))
        return std::nullopt;
    layout.width = std::uint32_t(fields->width);
    layout.height = std::uint32_t(height);

    // The pixels may not start inside the headers, nor past the file's end.
    const std::size_t pixelOffset = LittleEndian32(file, 10);
    // Both limits matter later: the lower one keeps the subtraction in ReadPalette from wrapping,
    // and the upper one keeps palette reads and the caller's substr within the file.
    if (pixelOffset < fields->paletteAt || pixelOffset > file.size())
        return std::nullopt;
    layout.pixelOffset = pixelOffset;
    if (layout.coding == BmpPixelCoding::Masked) {
        const std::optional<PixelMasks> masks = MasksOf(*fields);
        if (!masks)
            return std::nullopt;
        layout.masks = *masks;
    }
    // This covers the run-length codings too, as they are accepted only at 4 and 8 bits.
    if (layout.bitCount <= 8)
        layout.palette = ReadPalette(file, *fields, pixelOffset);
    return layout;
}
