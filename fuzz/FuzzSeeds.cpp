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

bool g_failed = false;

void Seed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        g_failed = true;
}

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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvanta-fuzz-seeds DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);

    const QString ini = root + QStringLiteral("/ini");
    Seed(ini, "lf.ini", "; theme\n[ZHeader_1]\nPadding_Top=5\nPadding_Bottom = 0x10\n\n[Font_SoftkeyStd]\nSize=-22\n");
    Seed(ini, "crlf.ini", "[icon]\r\npath=\"icons\\\"\r\n[ICON]\r\npath=second\r\n");
    Seed(ini, "cr.ini", "[ZSoftKey_Left]\rPadding_Top=2147483647\rPadding_Bottom=-2147483648\r");
    Seed(ini, "gbk.ini", "\xEF\xBB\xBF[s]\nk=\xD6\xD0\xCE\xC4\n[t\nnoequals\n=novalue\n");

    const QString picture = root + QStringLiteral("/picture");
    Seed(picture, "a.png", Picture("PNG", 3, 2));
    Seed(picture, "b.bmp", Picture("BMP", 2, 3));
    Seed(picture, "c.jpg", Picture("JPEG", 8, 8));
    Seed(picture, "d.gif", kTinyGif);

    const QString render = root + QStringLiteral("/render_input");
    Seed(render, "events.txt",
         "# every kind\nmove 100 200\ndown 150 400\nup 150 400\nclick 80 430\ndblclick 190 300\nkey up\nkey enter\n"
         "keyup enter\nkeyflags 0x014b\nkeyflags 0xC14b\nwheel -120\nwheel 240\nshot out.png\n");
    Seed(render, "arguments.txt", "-C\nsample\n--screen\nmainmenu\n--option-menu\n--thumbnails\n--size\n640x480\n"
                                  "--state\n--lookups\n--out\nx.png\n--events\n-\n");

    const QString cfg = root + QStringLiteral("/cfg_ini");
    Seed(cfg, "defaults.ini",
         "[icon]\npath=icons\\\n[ini]\npath=ini\\\n[bg_pic]\npath=cfg\\e2.jpg\n[word_1]\nword=fsdfsd\n");
    Seed(cfg, "chosen.ini", "[icon]\r\npath=/themes/blue/\r\n[ini]\r\npath=\"/themes/blue/ini/\"\r\n[bg_pic]\r\npath=\r\n");
    Seed(cfg, "long.ini", "[bg_pic]\npath=C:\\" + QByteArray(3000, 'w') + "\\e2.jpg\n[icon]\npath=\xD6\xD0\\\n");

    if (g_failed) {
        std::fprintf(stderr, "orvanta-fuzz-seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
