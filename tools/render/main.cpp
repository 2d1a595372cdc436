// orvanta-render: the preview without a window. Runs the program's view in an
// offscreen host and writes what the pane shows, its state and its lookups.

#include "BinaryOutput.h"
#include "ChineseFontFallback.h"
#include "EventScript.h"
#include "InstalledPictures.h"
#include "ProgramArguments.h"
#include "ProgramLanguage.h"
#include "ProgramTexts.h"
#include "RenderArguments.h"
#include "RenderExit.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <iostream>
#include <iterator>

namespace {

using ProgramTexts::translate;

// For failures found before RunRender starts, while nothing has been drawn or written, as
// kRenderBadInput promises.
int Fail(const std::string& message)
{
    std::cerr << "orvanta-render: " << message << "\n";
    return kRenderBadInput;
}

// Fills text on success and error on failure. The stream iterators take blanks and line breaks as
// they come, up to the end of the input.
bool ReadEvents(const std::string& file, std::string& text, std::string& error)
{
    if (file == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            error = translate("orvanta-render", "cannot read events from standard input");
            return false;
        }
        return true;
    }
    QFile events(QString::fromStdString(file));
    if (!QFileInfo(events).isFile() || !events.open(QIODevice::ReadOnly)) {
        error = Filled(translate("orvanta-render", "cannot read events file \"%1\""), {file});
        return false;
    }
    text = events.readAll().toStdString();
    return true;
}

// Output files are named from the folder the program was started in, not from -C.
std::string FromStartFolder(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    UseBinaryStandardOutput();
    // Has to come before the first translate call, since help, usage and error texts are looked up
    // as they are built.
    ProgramLanguage::LoadMessages(ProgramLanguage::OfConsolePrograms());
    const std::vector<std::string> given = ProgramArguments(argc, argv);
    // Help and version are answered before parsing, so they need no valid arguments beside them.
    if (AsksForHelp(given)) {
        std::cout << RenderHelp();
        return kRenderDone;
    }
    if (AsksForVersion(given)) {
        std::cout << "orvanta-render " ORVANTA_VERSION "\n";
        return kRenderDone;
    }
    std::string error;
    auto args = ParseRenderArguments(given, error);
    if (!args)
        return Fail(error + "\n" + RenderUsage()
                    + translate("orvanta-render", "orvanta-render --help explains every option."));

    // Every input is checked before anything is drawn or written.
    std::vector<ScriptEvent> events;
    // Read while the current folder is still the one started in, so a relative --events name is
    // not taken from -C.
    if (!args->eventsFile.empty()) {
        std::string script;
        if (!ReadEvents(args->eventsFile, script, error))
            return Fail(error);
        if (!ParseEventScript(script, events, error)) {
            return Fail(args->eventsFile == "-"
                            ? Filled(translate("orvanta-render", "events from standard input, %1"), {error})
                            : Filled(translate("orvanta-render", "events \"%1\", %2"), {args->eventsFile, error}));
        }
    }
    if (!args->workDir.empty() && !QFileInfo(QString::fromStdString(args->workDir)).isDir())
        return Fail(Filled(translate("orvanta-render", "-C: no folder \"%1\""), {args->workDir}));

    // Qt chooses its platform plugin while QGuiApplication is built, so the variable must be set
    // before that. A value already in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees no arguments of ours.
    int qtArgc = 1;
    PinChineseFontFallback();
    // QGuiApplication keeps a reference to the count, so qtArgc has to live as long as app.
    QGuiApplication app(qtArgc, argv);
    // applicationDirPath needs the application object, so this cannot move above it.
    FindInstalledPictures(QCoreApplication::applicationDirPath().toStdString());

    // Names are made absolute before setCurrent changes what relative ones mean: started in /a,
    // x.png becomes /a/x.png even with -C /b. An empty name stays empty, which RunRender reads as
    // no such output.
    if (!args->outFile.empty())
        args->outFile = FromStartFolder(args->outFile);
    if (!args->contactSheet.empty())
        args->contactSheet = FromStartFolder(args->contactSheet);
    for (ScriptEvent& event : events) {
        if (Shot* shot = std::get_if<Shot>(&event))
            shot->file = FromStartFolder(shot->file);
    }
    // Left until the other names are settled, because the document and the view are built in this
    // folder.
    if (!args->workDir.empty() && !QDir::setCurrent(QString::fromStdString(args->workDir)))
        return Fail(Filled(translate("orvanta-render", "-C: cannot enter \"%1\""), {args->workDir}));

    return RunRender(*args, events);
}
