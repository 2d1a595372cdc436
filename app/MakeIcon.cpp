// Writes Orvanta's icon as PNG files for the desktop's icon theme:
// make-icon OUTDIR SIZE... writes OUTDIR/orvanta-SIZE.png for each size.
#include "AppIcon.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kExitDone = 0;
constexpr int kExitCannotWrite = 1;
constexpr int kExitBadUsage = 2;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR SIZE...\n", argv[0]);
        return kExitBadUsage;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: bad icon size %s\n", argv[0], argv[i]);
            return kExitBadUsage;
        }
        const QString file = QStringLiteral("%1/orvanta-%2.png").arg(folder).arg(size);
        if (!DrawAppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return kExitCannotWrite;
        }
    }
    return kExitDone;
}
