// Writes the seed corpus of every fuzz target into DIR/<target>/: small files
// of each kind the target reads, so no binary seed is kept in the sources.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

namespace {

// Set by any seed that cannot be written. The remaining seeds are still attempted, and main turns
// the flag into exit code 1 at the end.
bool g_failed = false;

void Seed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // Creates missing parent folders too and succeeds when the folder already exists. Opening for
    // writing truncates, so a second seed with the same folder and name replaces the first.
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        g_failed = true;
}

// Encodes through one of Qt's own image writers. The fill is partly transparent and the corner
// pixel fully so, which gives formats with an alpha channel something to store; JPEG has none.
QByteArray Picture(const char* format, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40, 180));
    image.setPixelColor(0, 0, QColor(0, 0, 255, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 2 x 1 GIF with a transparent pixel; Qt writes no GIF.
const QByteArray kTinyGif("GIF89a\x02\x00\x01\x00\x81\x00\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                          "\x21\xf9\x04\x01\x00\x00\x01\x00\x2c\x00\x00\x00\x00\x02\x00\x01\x00\x00\x02\x02"
                          "\x44\x0a\x00\x3b",
                          49);

// The QImage format steers the bit depth and colour type Qt's PNG writer picks. Despite the name,
// callers also pass the 8-bit grey and 1-bit formats.
QByteArray Qt16BitPicture(QImage::Format format)
{
    QImage image(4, 3, format);
    image.fill(QColor(10, 200, 30, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Low byte first, as BMP fields are stored: LittleEndian(0xF800, 4) gives 00 F8 00 00. `bytes`
// must not exceed 4, because a shift by 32 or more is undefined for a 32-bit value.
QByteArray LittleEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// A BMP with a 40-byte or larger header; `extra` is what follows the header
// (masks, palette), `pixels` the pixel data.
QByteArray Bmp(quint32 headerSize, int width, int height, int bits, quint32 compression, const QByteArray& masks,
               const QByteArray& extra, const QByteArray& pixels)
{
    // The fields up to the compression take 4 + 4 + 4 + 2 + 2 + 4 = 20 bytes and the zeros another
    // 20, so `masks` begins at byte 40 of the header. A negative height becomes its two's
    // complement, the mark of a top-down picture.
    QByteArray header = LittleEndian(headerSize, 4) + LittleEndian(quint32(width), 4) + LittleEndian(quint32(height), 4)
                        + LittleEndian(1, 2) + LittleEndian(quint32(bits), 2) + LittleEndian(compression, 4)
                        + QByteArray(20, '\0') + masks;
    // Pads to the declared size: 40 bytes plus 16 of masks grow to 124 for the largest header used
    // here. With a 40-byte header any `masks` would be cut off, so such a file must pass them in
    // `extra`.
    header.resize(qsizetype(headerSize), '\0');
    // The pixel offset counts from the start of the file, including its 14-byte file header. For
    // rle8.bmp it is 14 + 40 + 16 = 70, and with 20 bytes of pixels the stored file size is 90.
    const quint32 offset = quint32(14 + header.size() + extra.size());
    return "BM" + LittleEndian(offset + quint32(pixels.size()), 4) + LittleEndian(0, 4) + LittleEndian(offset, 4)
           + header + extra + pixels;
}

// Four entries of four bytes. The explicit length is needed because QByteArray would otherwise
// stop at the first zero byte; the pixel strings below give theirs for the same reason and must be
// recounted when edited.
const QByteArray kPalette4("\x00\x00\xff\x00\x00\xff\x00\x00\xff\x00\x00\x00\x80\x80\x80\x00", 16);

void SeedBmps(const QString& folder)
{
    Seed(folder, "qt.bmp", Picture("BMP", 3, 2));
    // Compression 1 is BMP's 8-bit run-length coding and needs 8 bits per pixel; the 4-bit form in
    // the next seed is compression 2.
    Seed(folder, "rle8.bmp",
         Bmp(40, 5, 3, 8, 1, {}, kPalette4, QByteArray("\x02\x01\x00\x03\x02\x03\x00\x00\x00\x00\x01\x02"
                                                       "\x00\x02\x02\x01\x02\x03\x00\x01", 20)));
    Seed(folder, "rle4.bmp", Bmp(40, 5, 3, 4, 2, {}, kPalette4, QByteArray("\x05\x12\x00\x00\x00\x03\x30\x20\x00\x01", 10)));
    // With a 40-byte header the three masks follow the header, so they go in as `extra` and push
    // the pixels to 14 + 40 + 12 = 66.
    const QByteArray masks565 = LittleEndian(0xF800, 4) + LittleEndian(0x07E0, 4) + LittleEndian(0x001F, 4);
    Seed(folder, "565.bmp", Bmp(40, 2, 2, 16, 3, {}, masks565, QByteArray("\xff\xff\x00\xf8\x1f\x00\xe0\x07", 8)));
    // Here the four masks, alpha last, are fields of the 124-byte header itself and leave the
    // pixel offset at 14 + 124 = 138. The height of -1 makes it a single top-down row, two pixels
    // of two bytes, which needs no padding.
    const QByteArray masks4444 = LittleEndian(0x0F00, 4) + LittleEndian(0x00F0, 4) + LittleEndian(0x000F, 4)
                                 + LittleEndian(0xF000, 4);
    Seed(folder, "v5-4444.bmp", Bmp(124, 2, -1, 16, 3, masks4444, {}, QByteArray("\xff\xff\xf0\x8f", 4)));
    // Nine 1-bit pixels take two bytes, padded to four because BMP rows end on a 4-byte boundary,
    // so two rows make 8 bytes. The palette is cut to the two entries one bit can select.
    Seed(folder, "1bit.bmp", Bmp(40, 9, 2, 1, 0, {}, kPalette4.left(8), QByteArray("\xaa\x80\x00\x00\x55\x00\x00\x00", 8)));
    // A core header: 16-bit sizes and a palette of three-byte entries.
    Seed(folder, "core.bmp", "BM" + LittleEndian(14 + 12 + 48 + 8, 4) + LittleEndian(0, 4) + LittleEndian(14 + 12 + 48, 4)
                                 + LittleEndian(12, 4) + LittleEndian(3, 2) + LittleEndian(2, 2) + LittleEndian(1, 2)
                                 + LittleEndian(4, 2) + QByteArray(48, '\x40') + QByteArray("\x01\x20\x00\x00\x34\x50\x00\x00", 8));
}

void SeedPngs(const QString& folder)
{
    Seed(folder, "rgba.png", Picture("PNG", 3, 2));
    Seed(folder, "rgba16.png", Qt16BitPicture(QImage::Format_RGBA64));
    Seed(folder, "rgb16.png", Qt16BitPicture(QImage::Format_RGBX64));
    Seed(folder, "grey.png", Qt16BitPicture(QImage::Format_Grayscale8));
    Seed(folder, "grey16.png", Qt16BitPicture(QImage::Format_Grayscale16));
    Seed(folder, "mono.png", Qt16BitPicture(QImage::Format_Mono));
}

void SeedGifs(const QString& folder)
{
    Seed(folder, "tiny.gif", kTinyGif);
    // A 1 x 1 frame at (1, 0) of a 2 x 1 screen, with its own colour table, interlaced.
    Seed(folder, "frame.gif", QByteArray("GIF89a\x02\x00\x01\x00\x00\x00\x00"
                                         "\x2c\x01\x00\x00\x00\x01\x00\x01\x00\xc0\xff\x00\x00\x00\xff\x00"
                                         "\x02\x02\x44\x01\x00\x3b", 35));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvanta-fuzz-seeds DIR\n");
        return 2;
    }
    // Must be set before the application object is built, since Qt chooses its platform plugin
    // there; offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);

    const QString ini = root + QStringLiteral("/ini");
    Seed(ini, "lf.ini", "; theme\n[ZHeader_1]\nPadding_Top=5\nPadding_Bottom = 0x10\n\n[Font_SoftkeyStd]\nSize=-22\n");
    Seed(ini, "crlf.ini", "[icon]\r\npath=\"icons\\\"\r\n[ICON]\r\npath=second\r\n");
    // Bare carriage returns as line ends, with the largest and smallest 32-bit integers as values.
    Seed(ini, "cr.ini", "[ZSoftKey_Left]\rPadding_Top=2147483647\rPadding_Bottom=-2147483648\r");
    // A byte order mark, a value outside ASCII, a section left unclosed, a line with no equals
    // sign and one with no key.
    Seed(ini, "gbk.ini", "\xEF\xBB\xBF[s]\nk=\xD6\xD0\xCE\xC4\n[t\nnoequals\n=novalue\n");

    const QString picture = root + QStringLiteral("/picture");
    Seed(picture, "a.png", Picture("PNG", 3, 2));
    Seed(picture, "b.bmp", Picture("BMP", 2, 3));
    Seed(picture, "c.jpg", Picture("JPEG", 8, 8));
    Seed(picture, "d.gif", kTinyGif);
    SeedBmps(root + QStringLiteral("/bmp"));
    SeedPngs(root + QStringLiteral("/png"));
    SeedGifs(root + QStringLiteral("/gif"));
    // The picture folder gets the format seeds as well. Their names must stay different from
    // a.png, b.bmp, c.jpg and d.gif above, or they would overwrite them.
    SeedBmps(picture);
    SeedPngs(picture);
    SeedGifs(picture);

    const QString render = root + QStringLiteral("/render_input");
    Seed(render, "events.txt",
         "# every kind\nmove 100 200\ndown 150 400\nup 150 400\nclick 80 430\ndblclick 190 300\nkey up\nkey enter\n"
         "keyup enter\nkeyflags 0x014b\nkeyflags 0xC14b\nwheel -120\nwheel 240\nshot out.png\n");
    // One argument per line, because the render input target splits its bytes at line ends to get
    // its command line.
    Seed(render, "arguments.txt", "-C\nsample\n--screen\nmainmenu\n--option-menu\n--thumbnails\n--size\n640x480\n"
                                  "--state\n--lookups\n--out\nx.png\n--events\n-\n");

    const QString cfg = root + QStringLiteral("/cfg_ini");
    Seed(cfg, "defaults.ini",
         "[icon]\npath=icons\\\n[ini]\npath=ini\\\n[bg_pic]\npath=cfg\\e2.jpg\n[word_1]\nword=fsdfsd\n");
    Seed(cfg, "chosen.ini", "[icon]\r\npath=/themes/blue/\r\n[ini]\r\npath=\"/themes/blue/ini/\"\r\n[bg_pic]\r\npath=\r\n");
    // The 3000-character folder name makes a path far longer than usual, and the last value holds
    // bytes outside ASCII.
    Seed(cfg, "long.ini", "[bg_pic]\npath=C:\\" + QByteArray(3000, 'w') + "\\e2.jpg\n[icon]\npath=\xD6\xD0\\\n");

    if (g_failed) {
        std::fprintf(stderr, "orvanta-fuzz-seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
