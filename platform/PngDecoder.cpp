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

// In place: the bytes R, G, B, A of each pixel become one 0xAARRGGBB value.
void RgbaToArgb(std::uint32_t* pixels, std::size_t count)
{
    auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels);
    for (std::size_t i = 0; i < count; ++i, bytes += 4)
        pixels[i] = (std::uint32_t(bytes[3]) << 24) | (std::uint32_t(bytes[0]) << 16) | (std::uint32_t(bytes[1]) << 8)
                    | bytes[2];
}

void ToArgb(const std::uint16_t* rgba, std::size_t count, std::uint32_t* out)
{
    for (std::size_t i = 0; i < count; ++i, rgba += 4)
        out[i] = (To8Bits(rgba[3]) << 24) | (To8Bits(rgba[0]) << 16) | (To8Bits(rgba[1]) << 8) | To8Bits(rgba[2]);
}

} // namespace

std::optional<DecodedPicture> DecodePng(std::string_view file)
{
    // The chunk checksums already cover every byte of the compressed pixels.
    const Context context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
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
    const std::size_t pixelCount = width * header.height;
    const std::size_t rowBytes = width * (bWide ? 8 : 4);
    // The first row is decoded before the picture is allocated: most broken files stop there.
    spng_row_info firstRow{};
    std::vector<std::uint8_t> first(rowBytes, 0);
    if (spng_get_row_info(png, &firstRow) != 0 || firstRow.row_num >= header.height)
        return std::nullopt;
    int result = spng_decode_row(png, first.data(), rowBytes);
    if (result != 0 && result != SPNG_EOI)
        return std::nullopt;

    DecodedPicture picture;
    picture.width = header.width;
    picture.height = header.height;
    // 8-bit samples are decoded straight into the picture, 16-bit ones beside it.
    // Interlaced passes fill rows piecemeal, so all rows are kept until the end;
    // what a broken file never reaches stays transparent.
    picture.argb.assign(pixelCount, 0);
    std::vector<std::uint16_t> wide(bWide ? pixelCount * 4 : 0, 0);
    auto* rows = bWide ? reinterpret_cast<std::uint8_t*>(wide.data()) : reinterpret_cast<std::uint8_t*>(picture.argb.data());
    std::memcpy(rows + firstRow.row_num * rowBytes, first.data(), rowBytes);
    bool bBroken = false;
    // The last row comes with SPNG_EOI.
    while (result != SPNG_EOI) {
        spng_row_info row{};
        if (spng_get_row_info(png, &row) != 0 || row.row_num >= header.height) {
            bBroken = true;
            break;
        }
        result = spng_decode_row(png, rows + row.row_num * rowBytes, rowBytes);
        if (result != 0 && result != SPNG_EOI) {
            bBroken = true;
            break;
        }
    }

    if (bWide)
        ToArgb(wide.data(), pixelCount, picture.argb.data());
    else
        RgbaToArgb(picture.argb.data(), pixelCount);
    if (bBroken)
        NoteDamage(picture, PictureDamage::Partly);
    return picture;
}
