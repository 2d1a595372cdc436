// The export baseline: a Qt program that writes one PNG of the given size.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool bWidthOk = false;
    bool bHeightOk = false;
    const int nWidth = arguments.value(1).toInt(&bWidthOk);
    const int nHeight = arguments.value(2).toInt(&bHeightOk);
    if (arguments.size() != 4 || !bWidthOk || !bHeightOk || nWidth <= 0 || nHeight <= 0) {
        std::fputs("usage: bare_png WIDTH HEIGHT OUT.png\n", stderr);
        return 2;
    }
    QImage picture(nWidth, nHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture.save(arguments.at(3), "PNG") ? 0 : 1;
}
