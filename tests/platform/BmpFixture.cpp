/*
 * Builds BMP files in memory from a BmpFields, with no check that the fields make sense together.
 * BmpRows packs pixel values into padded rows; BmpFile then puts the file header, info header,
 * masks and palette in front of them. Both need the same fields, or the header would describe
 * other rows than those that follow.
 */
#include "BmpFixture.h"

#include <cstdlib>

namespace {

// Lowest byte first, whatever the byte order of the machine; a negative height arrives as its
// two's complement.
void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

bool MasksAfterHeader(const BmpFields& fields)
{
    return fields.headerSize == 40 && (fields.compression == 3 || fields.compression == 6);
}

std::string Header(const BmpFields& fields)
{
    std::string header;
    Put(header, fields.headerSize, 4);
    // The core header has 16-bit sizes and ends after the bit count.
    if (fields.headerSize == 12) {
        Put(header, std::uint32_t(fields.width), 2);
        Put(header, std::uint32_t(fields.height), 2);
        Put(header, fields.planes, 2);
        Put(header, fields.bitCount, 2);
        return header;
    }
    Put(header, std::uint32_t(fields.width), 4);
    Put(header, std::uint32_t(fields.height), 4);
    Put(header, fields.planes, 2);
    Put(header, fields.bitCount, 2);
    Put(header, fields.compression, 4);
    Put(header, 0, 4);  // image size
    Put(header, 2835, 4);
    Put(header, 2835, 4);
    Put(header, fields.coloursUsed, 4);
    Put(header, 0, 4);  // important colours
    // The 64-byte OS/2 header has other fields where the later ones keep their masks.
    if (fields.headerSize >= 52 && fields.headerSize != 64)
        for (std::uint32_t mask : fields.masks)
            Put(header, mask, 4);
    // Cuts as well as pads: a 16-byte header loses compression and all after it, a 124-byte one
    // gains zeros.
    header.resize(fields.headerSize, '\0');
    return header;
}

} // namespace

std::string BmpFile(const BmpFields& fields, const std::string& pixels)
{
    std::string body = Header(fields);
    if (MasksAfterHeader(fields))
        for (int i = 0; i < (fields.compression == 6 ? 4 : 3); ++i)
            Put(body, fields.masks[std::size_t(i)], 4);
    for (std::uint32_t colour : fields.palette)
        Put(body, colour, fields.headerSize == 12 ? 3 : 4);
    std::string file = "BM";
    Put(file, std::uint32_t(14 + body.size() + pixels.size()), 4);
    Put(file, 0, 4);
    // Where the pixels start, counted from the start of the file; 14 is the size of the file
    // header.
    Put(file, std::uint32_t(14 + body.size()), 4);
    return file + body + pixels;
}

std::string BmpRows(const BmpFields& fields, const std::vector<std::uint32_t>& values)
{
    const int width = fields.width;
    const int height = std::abs(fields.height);
    const int bits = fields.bitCount;
    // Rounded up to 32 bits: 11 pixels of 24 bits are 264 bits, giving 36 bytes.
    const std::size_t stride = (std::size_t(width) * bits + 31) / 32 * 4;
    std::string rows;
    for (int row = 0; row < height; ++row) {
        const int y = fields.height < 0 ? row : height - 1 - row;
        std::string line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = values[std::size_t(y) * width + x];
            const std::size_t bit = std::size_t(x) * bits;
            if (bits < 8) {
                // The leftmost pixel takes the highest bits: at 1 bit, pixel 9 goes into byte 1,
                // shifted by 6.
                line[bit / 8] = char(std::uint8_t(line[bit / 8]) | (value << (8 - bits - bit % 8)));
                continue;
            }
            for (int i = 0; i < bits / 8; ++i)
                line[bit / 8 + i] = char((value >> (8 * i)) & 0xFF);
        }
        rows += line;
    }
    return rows;
}
