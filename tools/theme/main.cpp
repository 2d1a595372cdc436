#include "ThemeKit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: orvanta-theme sample DIR     write a complete working folder with the sample theme\n"
    "       orvanta-theme template DIR   write a starter theme: every picture as a labelled placeholder,\n"
    "                                    the ini files at their defaults and a list of all pictures\n";

int Usage(FILE* stream, int status)
{
    std::fputs(kUsage, stream);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return Usage(stdout, 0);
    const bool sample = argc == 3 && std::strcmp(argv[1], "sample") == 0;
    const bool starter = argc == 3 && std::strcmp(argv[1], "template") == 0;
    if ((!sample && !starter) || argv[2][0] == '\0')
        return Usage(stderr, 2);

    // Pictures and text are painted without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString error = sample ? WriteSampleFolder(folder) : WriteTemplateTheme(folder);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orvanta-theme: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
