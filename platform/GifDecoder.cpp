/*
 * Turns GIF bytes held in memory into ARGB pixels for the file's first image, by way of giflib.
 * DecodeGif walks the records in file order and carries the transparent index from the extensions
 * to DecodeFirstImage, which sizes the canvas, decodes row by row and paints palette colours.
 * giflib pulls its input through ReadSource, whose position lives in a Source on DecodeGif's
 * stack. A failure before the first row is decoded gives nothing; a later one keeps the rows
 * already painted.
 */
#include "GifDecoder.h"

#include "PictureLimits.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// `at` never passes bytes.size(), which keeps the subtraction in ReadSource from wrapping. The
// view does not own the bytes, so they must outlive the decoding.
struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

int ReadSource(GifFileType* gif, GifByteType* out, int wanted)
{
    Source& source = *static_cast<Source*>(gif->UserData);
    // Near the end only what remains is handed over: with 3 bytes left and 10 wanted, 3 are
    // copied, and giflib takes the short count as a read error.
    const std::size_t count = std::min(std::size_t(wanted > 0 ? wanted : 0), source.bytes.size() - source.at);
    std::memcpy(out, source.bytes.data() + source.at, count);
    source.at += count;
    return int(count);
}

struct GifClose {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifClose>;

// Pixel indices are bytes, 0 to 255, so -1 matches none of them.
constexpr int kNoTransparency = -1;

// The transparent index of a graphic control extension; the last one before
// the image is the one that applies.
int ReadExtensions(GifFileType* gif, int transparent, bool& bOk)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) {
        bOk = false;
        return transparent;
    }
    // giflib puts the block's length in block[0], so its data starts at block[1]. A later control
    // extension without the transparency bit cancels an index set by an earlier one.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
        transparent = (block[1] & 0x01) ? block[4] : kNoTransparency;
    // The remaining sub-blocks have to be read up to the null block before the next record type
    // can be.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) {
            bOk = false;
            return transparent;
        }
    }
    return transparent;
}

// Row order of an interlaced image: every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool bInterlaced)
{
    std::vector<int> order;
    order.reserve(std::size_t(height));
    if (!bInterlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    // Ten interlaced rows arrive as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            order.push_back(y);
    return order;
}

std::optional<DecodedPicture> DecodeFirstImage(GifFileType* gif, int transparent)
{
    if (DGifGetImageDesc(gif) != GIF_OK)
        return std::nullopt;
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours || frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0)
        return std::nullopt;
    // A 5-wide image at left 8 on a 10-wide screen gives width 13, so row writes stay inside the
    // canvas.
    const std::uint64_t width = std::max<std::uint64_t>(gif->SWidth, std::uint64_t(frame.Left) + frame.Width);
    const std::uint64_t height = std::max<std::uint64_t>(gif->SHeight, std::uint64_t(frame.Top) + frame.Height);
    if (!PixelCountAllowed(width, height))
        return std::nullopt;

    // The first row is decoded before the canvas is allocated: most broken files stop there.
    std::vector<GifPixelType> line(std::size_t(frame.Width));
    if (DGifGetLine(gif, line.data(), frame.Width) != GIF_OK)
        return std::nullopt;
    DecodedPicture picture;
    picture.width = std::uint32_t(width);
    picture.height = std::uint32_t(height);
    picture.argb.assign(width * height, 0);
    bool bFirst = true;
    for (int y : RowOrder(frame.Height, frame.Interlace)) {
        if (!bFirst && DGifGetLine(gif, line.data(), frame.Width) != GIF_OK) {
            NoteDamage(picture, PictureDamage::Partly);
            break;
        }
        bFirst = false;
        std::uint32_t* out = picture.argb.data() + (std::size_t(frame.Top) + y) * width + std::size_t(frame.Left);
        for (int x = 0; x < frame.Width; ++x) {
            const int index = line[std::size_t(x)];
            // Tested before the palette range, so a transparent index beyond the palette leaves
            // the pixel clear and notes no damage.
            if (index == transparent)
                continue;
            if (index >= colours->ColorCount) {
                NoteDamage(picture, PictureDamage::Substituted);
                out[x] = kMissingPaletteColour;
                continue;
            }
            const GifColorType& colour = colours->Colors[index];
            out[x] = 0xFF000000u | (std::uint32_t(colour.Red) << 16) | (std::uint32_t(colour.Green) << 8) | colour.Blue;
        }
    }
    return picture;
}

} // namespace

std::optional<DecodedPicture> DecodeGif(std::string_view file)
{
    Source source{file};
    // Declared after `source`, so giflib is closed while the Source it points to still exists.
    const GifFile gif(DGifOpen(&source, &ReadSource, nullptr));
    if (!gif)
        return std::nullopt;
    int transparent = kNoTransparency;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK)
            return std::nullopt;
        switch (record) {
        case IMAGE_DESC_RECORD_TYPE: return DecodeFirstImage(gif.get(), transparent);
        case EXTENSION_RECORD_TYPE: {
            bool bOk = true;
            transparent = ReadExtensions(gif.get(), transparent, bOk);
            if (!bOk)
                return std::nullopt;
            break;
        }
        default: return std::nullopt;
        }
    }
}
