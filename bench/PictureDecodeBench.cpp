// Decode time per picture of the sample's pictures, as PNG, as BMP and as GIF:
// Qt's readers (how pictures were decoded before) against the decoders in use.

#include "PictureDecoding.h"
#include "PngChunks.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <vector>

namespace {

enum class Format { Png, Bmp, Gif };

// The three lists run in parallel: the same index is the same picture in each format, so the
// formats are timed on equal content.
struct SamplePictures {
    std::vector<QByteArray> png, bmp, gif;
};

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Write callback for giflib, whose UserData is the byte array handed to EGifOpen. Returning the
// full count reports success; a smaller one would be taken as a write error.
int AppendGif(GifFileType* gif, const GifByteType* bytes, int count)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// A 6 x 6 x 6 colour cube and a transparent index: the colours matter less
// than a GIF of the picture's size and content.
QByteArray GifOf(const QImage& picture)
{
    // Not premultiplied, so the channels read below are the true colours even where a pixel is
    // translucent.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // A GIF colour map must have a power of two entries; the cube fills 216 of the 256, and index
    // 255 is left for transparency.
    std::vector<GifColorType> cube(256, GifColorType{0, 0, 0});
    // The index is 36 * red + 6 * green + blue with levels 0 to 5, each worth 51. Index 215 splits
    // into 5, 5, 5 and gives 255, 255, 255.
    for (int i = 0; i < 216; ++i)
        cube[std::size_t(i)] = {GifByteType(i / 36 * 51), GifByteType(i / 6 % 6 * 51), GifByteType(i % 6 * 51)};
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, &AppendGif, &error);
    ColorMapObject* colours = GifMakeMapObject(256, cube.data());
    // Selects GIF89a, the version that has the graphic control extension used for transparency.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, colours);
    // Flag bit 0 turns transparency on, the two zero bytes are the delay, and 255 is the
    // transparent index. The block must precede the image descriptor it applies to.
    const GifByteType control[4] = {1, 0, 0, 255};
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
    EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr);
    std::vector<GifPixelType> line(std::size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // GIF has no partial alpha, so anything below 128 becomes transparent. Other channels
        // round to the nearest level: 200 gives (200 + 25) / 51 = 4, which the map shows as 204.
        for (int x = 0; x < image.width(); ++x)
            line[std::size_t(x)] = qAlpha(row[x]) < 128 ? 255
                                       : GifPixelType((qRed(row[x]) + 25) / 51 * 36 + (qGreen(row[x]) + 25) / 51 * 6
                                                      + (qBlue(row[x]) + 25) / 51);
        EGifPutLine(gif, line.data(), image.width());
    }
    EGifCloseFile(gif, &error);
    // The screen descriptor took its own copy of the map, so this one is still ours to free.
    GifFreeMapObject(colours);
    return bytes;
}

// Encoded once, on first use, and kept for the rest of the process. DecodeEachPicture asks for its
// files before the timed loop, so the encoding is not measured.
const SamplePictures& Sample()
{
    static const SamplePictures pictures = [] {
        SamplePictures made;
        QDirIterator files(QStringLiteral(ORVANTA_SAMPLE_DIR), {QStringLiteral("*.png"), QStringLiteral("*.bmp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QImage image(files.next());
            // Skipped before any list grows, which keeps the three in step.
            if (image.isNull())
                continue;
            made.png.push_back(Encoded(image, "PNG"));
            made.bmp.push_back(Encoded(image, "BMP"));
            made.gif.push_back(GifOf(image));
        }
        return made;
    }();
    return pictures;
}

const std::vector<QByteArray>& Files(Format format)
{
    switch (format) {
    case Format::Png: return Sample().png;
    case Format::Bmp: return Sample().bmp;
    case Format::Gif: return Sample().gif;
    }
    return Sample().png;
}

// As pictures were decoded before: the chunk walk, then Qt's reader.
QImage QtDecode(const QByteArray& bytes)
{
    const std::optional<std::string> bounded = BoundedPngBytes(std::string_view(bytes.constData(), bytes.size()));
    QByteArray content = QByteArray::fromStdString(*bounded);
    // In megabytes, and a setting of the whole process rather than of this reader.
    QImageReader::setAllocationLimit(64);
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A buffer has no file name to tell the format by, and all three formats come through here.
    reader.setDecideFormatFromContent(true);
    QImage picture;
    reader.read(&picture);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One iteration decodes every picture of the format, so the reported time is for the whole set.
void DecodeEachPicture(benchmark::State& state, Format format, bool bQt)
{
    const std::vector<QByteArray>& files = Files(format);
    if (files.empty()) {
        state.SkipWithError("no sample pictures; build the sample first");
        return;
    }
    for (auto _ : state) {
        for (const QByteArray& file : files) {
            if (bQt) {
                benchmark::DoNotOptimize(QtDecode(file).constBits());
            } else {
                const auto pixels = DecodePicture(std::string_view(file.constData(), std::size_t(file.size())));
                benchmark::DoNotOptimize(pixels.get());
            }
        }
    }
    state.counters["pictures"] = double(files.size());
    // The rate counts pictures over all iterations, and the inversion turns it into seconds per
    // picture: 50 pictures in 100 ms are 500 per second, shown as 2 ms.
    state.counters["per_picture"] = benchmark::Counter(double(files.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK_CAPTURE(DecodeEachPicture, png_qt, Format::Png, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeEachPicture, png_now, Format::Png, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeEachPicture, bmp_qt, Format::Bmp, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeEachPicture, bmp_now, Format::Bmp, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeEachPicture, gif_qt, Format::Gif, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeEachPicture, gif_now, Format::Gif, false)->Unit(benchmark::kMillisecond);
