/*
 * Builds a GIF in memory with giflib's encoder, whose output callback appends to a string. The
 * calls follow the order of the format: version, screen descriptor with the colour table, then for
 * each image an optional control extension before its pixels. A failed giflib call that is checked
 * ends in an exception, so a test never goes on with half a fixture.
 */
#include "GifFixture.h"

#include <gif_lib.h>

#include <stdexcept>

namespace {

// UserData is the string passed to EGifOpen. Returning the full count tells giflib that everything
// was written.
int Append(GifFileType* gif, const GifByteType* bytes, int count)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), std::size_t(count));
    return count;
}

void Check(int result)
{
    if (result != GIF_OK)
        throw std::runtime_error("giflib could not write the fixture");
}

// giflib copies the entries, so the local vector may go; the caller frees the returned map. The
// byte casts split 0x102030 into 0x10, 0x20 and 0x30.
ColorMapObject* ColourMap(const std::vector<std::uint32_t>& colours)
{
    std::vector<GifColorType> entries;
    for (std::uint32_t colour : colours)
        entries.push_back({GifByteType(colour >> 16), GifByteType(colour >> 8), GifByteType(colour)});
    return GifMakeMapObject(int(entries.size()), entries.data());
}

void PutImage(GifFileType* gif, int left, int top, int width, int height, bool bInterlaced,
              const std::vector<std::uint8_t>& indices)
{
    Check(EGifPutImageDesc(gif, left, top, width, height, bInterlaced, nullptr));
    std::vector<int> order;
    // giflib writes lines in the order it gets them, so the interlaced order is made here. For
    // height 11 it is 0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9.
    for (int pass = 0, starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2}; pass < (bInterlaced ? 4 : 1); ++pass)
        for (int y = bInterlaced ? starts[pass] : 0; y < height; y += bInterlaced ? steps[pass] : 1)
            order.push_back(y);
    for (int y : order) {
        // The indices stay in top-down order and must hold width * height entries, since row y is
        // cut out at y * width.
        std::vector<GifPixelType> line(indices.begin() + std::ptrdiff_t(y) * width,
                                       indices.begin() + std::ptrdiff_t(y + 1) * width);
        Check(EGifPutLine(gif, line.data(), width));
    }
}

} // namespace

std::string GifFile(const GifFields& fields, const std::vector<std::uint8_t>& indices)
{
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, &Append, &error);
    if (!gif)
        throw std::runtime_error("giflib could not start the fixture");
    EGifSetGifVersion(gif, true);
    ColorMapObject* colours = ColourMap(fields.colours);
    Check(EGifPutScreenDesc(gif, fields.canvasWidth, fields.canvasHeight, 8, 0, colours));
    // The screen descriptor keeps its own copy of the map.
    GifFreeMapObject(colours);
    if (fields.transparent >= 0) {
        // The first byte's lowest bit switches transparency on and the last byte names the index;
        // the extension applies to the image that follows it.
        const GifByteType control[4] = {1, 0, 0, GifByteType(fields.transparent)};
        Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control));
    }
    PutImage(gif, fields.left, fields.top, fields.width, fields.height, fields.bInterlaced, indices);
    if (fields.bSecondFrame) {
        const GifByteType noTransparency[4] = {0, 10, 0, 0};
        Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, noTransparency));
        PutImage(gif, 0, 0, fields.canvasWidth, fields.canvasHeight, false,
                 std::vector<std::uint8_t>(std::size_t(fields.canvasWidth) * fields.canvasHeight, 1));
    }
    // Closing writes the trailer, so the string is complete only after this call.
    Check(EGifCloseFile(gif, &error));
    return bytes;
}
