#include "BinaryOutput.h"
#include "ChineseFontFallback.h"
#include "CommandLine.h"
#include "ExitSignals.h"
#include "FontSetUpAhead.h"
#include "InstalledPictures.h"
#include "LumvexApp.h"
#include "ProgramArguments.h"
#include "PreviewPane.h"
#include "ProgramLanguage.h"
#include "ProgramTexts.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kExitDone = 0;
constexpr int kExitStartFailed = 1;
constexpr int kExitBadUsage = 2;

QtMessageHandler toolkitHandler = nullptr;

// Without a display the toolkit ends the program with an abort; a user gets a sentence and status 1.
void NoWindowSystem(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The toolkit's own advice (reinstall) misleads; its warnings above say what it tried.
        const std::string advice = ProgramTexts::translate("orvanta", "no window can be opened here: no display is reachable (DISPLAY or WAYLAND_DISPLAY);\n"
                                                                      "orvanta-render draws the preview without one");
        std::fprintf(stderr, "orvanta: %s\n", advice.c_str());
        std::_Exit(kExitStartFailed);
    }
    if (toolkitHandler)
        toolkitHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Set by the start-up benchmark: the program ends once its first frame is on screen.
constexpr const char* kQuitAfterFirstFrame = "ORVANTA_QUIT_AFTER_FIRST_FRAME";

} // namespace

int main(int argc, char** argv)
{
    UseBinaryStandardOutput();
    // Until the window's language is known, the console's messages follow the locale.
    ProgramLanguage::LoadMessages(ProgramLanguage::OfConsolePrograms());
    // The command line is judged before any window system is needed.
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    if (AsksForHelp(arguments)) {
        std::fputs(OrvantaHelp().c_str(), stdout);
        return kExitDone;
    }
    if (AsksForVersion(arguments)) {
        std::printf("orvanta %s\n", ORVANTA_VERSION);
        return kExitDone;
    }
    std::string error;
    if (!ParseCommandLine(arguments, error)) {
        std::fprintf(stderr, "orvanta: %s\n%s%s\n", error.c_str(), OrvantaUsage().c_str(),
                     ProgramTexts::translate("orvanta", "orvanta --help explains every option.").c_str());
        return kExitBadUsage;
    }
    PinChineseFontFallback();
    const FontSetUpAhead fontSetUp;
    toolkitHandler = qInstallMessageHandler(&NoWindowSystem);
    QApplication application(argc, argv);
    FindInstalledPictures(QCoreApplication::applicationDirPath().toStdString());
    qInstallMessageHandler(toolkitHandler);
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
