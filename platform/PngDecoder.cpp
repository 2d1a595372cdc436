#include "PngDecoder.h"

#include "PictureLimits.h"

#include <spng.h>

#include <cstring>
#include <memory>

namespace {

struct ContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

// Rounded, so 65535 gives 255.
std::uint32_t To8Bits(std::uint16_t value) { return (std::uint32_t(value) * 255 + 32767) / 65535; }

void ToArgb(const std::uint8_t* rgba, std::size_t count, std::uint32_t* out)
{
    for (std::size_t i = 0; i < count; ++i, rgba += 4)
        out[i] = (std::uint32_t(rgba[3]) << 24) | (std::uint32_t(rgba[0]) << 16) | (std::uint32_t(rgba[1]) << 8)
                 | rgba[2];
}

void ToArgb(const std::uint16_t* rgba, std::size_t count, std::uint32_t* out)
{
    for (std::size_t i = 0; i < count; ++i, rgba += 4)
        out[i] = (To8Bits(rgba[3]) << 24) | (To8Bits(rgba[0]) << 16) | (To8Bits(rgba[1]) << 8) | To8Bits(rgba[2]);
}

} // namespace

std::optional<DecodedPicture> DecodePng(std::string_view file)
{
    const Context context(spng_ctx_new(0));
    if (!context)
        return std::nullopt;
    spng_ctx* png = context.get();
    // As other viewers: a bad checksum on a chunk without pixels only loses that chunk.
    spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    spng_set_chunk_limits(png, kMaxPictureFileBytes, kMaxPictureFileBytes);
    spng_set_png_buffer(png, file.data(), file.size());
    spng_ihdr header{};
    if (spng_get_ihdr(png, &header) != 0 || !PixelCountAllowed(header.width, header.height))
        return std::nullopt;

    // 16-bit samples are decoded as such so that tRNS compares them whole.
    const bool bWide = header.bit_depth == 16;
    const int format = bWide ? SPNG_FMT_RGBA16 : SPNG_FMT_RGBA8;
    if (spng_decode_image(png, nullptr, 0, format, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0)
        return std::nullopt;
    const std::size_t width = header.width;
    const std::size_t rowBytes = width * (bWide ? 8 : 4);
    // Interlaced passes fill rows piecemeal, so all rows are kept until the end;
    // what a broken file never reaches stays transparent.
    std::vector<std::uint8_t> rows(rowBytes * header.height, 0);
    bool bAnyRow = false;
    bool bBroken = false;
    for (;;) {
        spng_row_info row{};
        if (spng_get_row_info(png, &row) != 0 || row.row_num >= header.height) {
            bBroken = true;
            break;
        }
        // The last row comes with SPNG_EOI.
        const int result = spng_decode_row(png, rows.data() + row.row_num * rowBytes, rowBytes);
        if (result != 0 && result != SPNG_EOI) {
            bBroken = true;
            break;
        }
        bAnyRow = true;
        if (result == SPNG_EOI)
            break;
    }
    if (!bAnyRow)
        return std::nullopt;

    DecodedPicture picture;
    picture.width = header.width;
    picture.height = header.height;
    picture.argb.resize(width * header.height);
    if (bWide) {
        std::vector<std::uint16_t> samples(rows.size() / 2);
        std::memcpy(samples.data(), rows.data(), rows.size());
        ToArgb(samples.data(), picture.argb.size(), picture.argb.data());
    } else {
        ToArgb(rows.data(), picture.argb.size(), picture.argb.data());
    }
    if (bBroken)
        NoteDamage(picture, PictureDamage::Partly);
    return picture;
}
