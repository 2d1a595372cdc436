#include "BinaryOutput.h"
#include "CommandLine.h"
#include "ExitSignals.h"
#include "LumvexApp.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kExitDone = 0;
constexpr int kExitStartFailed = 1;

} // namespace

int main(int argc, char** argv)
{
    UseBinaryStandardOutput();
    // Answered before any window system is needed.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kOrvantaUsage, stdout);
        return kExitDone;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("orvanta %s\n", ORVANTA_VERSION);
        return kExitDone;
    }
    QApplication application(argc, argv);
    // A termination request closes every window the normal way, so the paths are saved.
    ExitSignals exitSignals(&QApplication::closeAllWindows);
    CLumvexApp theApp(QApplication::arguments());
    if (!theApp.InitInstance())
        return kExitStartFailed;
    return QApplication::exec();
}
