#include "CommandLine.h"
#include "ExitSignals.h"
#include "LumvexApp.h"
#include "PreviewPane.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kExitDone = 0;
constexpr int kExitStartFailed = 1;

// Set by the start-up benchmark: the program ends once its first frame is on screen.
constexpr const char* kQuitAfterFirstFrame = "ORVANTA_QUIT_AFTER_FIRST_FRAME";

} // namespace

int main(int argc, char** argv)
{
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
    if (qEnvironmentVariableIsSet(kQuitAfterFirstFrame))
        // Queued, so the frame is flushed to the screen before the loop ends.
        QObject::connect(theApp.MainFrame()->PreviewPane(), &CPreviewPane::Painted, &application,
                         &QApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
