/*
 * Runs `replace` and `undo` on the theme of the working folder. Both first enter the folder given
 * with -C, then call the edit and pass its outcome to Report, which picks the stream and exit
 * status. Entering changes the current folder of the whole process, so relative names must be
 * resolved before it.
 */
#include "ReplaceCommand.h"

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "PictureTable.h"
#include "ProgramTexts.h"
#include "ThemeExit.h"
#include "ThemeReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace {

// -C must stay first: UndoSyntax offers only the first entry of this table.
constexpr CommandOption kReplaceOptions[] = {
    {"-C", "DIR",
     QT_TRANSLATE_NOOP("orvanta-theme",
                       "the working folder whose cfg\\cfg.ini names the theme (default: the current folder)")},
    {"--scale", nullptr,
     QT_TRANSLATE_NOOP("orvanta-theme", "stretch a picture of another size to the size the picture table gives")},
};

constexpr CommandOption kReplaceOperands[] = {
    {"ID", nullptr, QT_TRANSLATE_NOOP("orvanta-theme", "the picture id, as the theme check and the inspector name it")},
    {"FILE", nullptr,
     QT_TRANSLATE_NOOP("orvanta-theme",
                       "a PNG, GIF, BMP or JPEG picture, named from the folder the tool was started in")},
};

constexpr const char* kEditDetails = QT_TRANSLATE_NOOP(
    "orvanta-theme", "  every file replaced is kept in orvanta-backup\\ in the working folder, with a journal;\n"
                     "  exit status: 0 done; 1 refused or failed, with a message; 2 bad usage\n");

// No folder given means staying in the current one. On failure the message is already printed, so
// callers just return.
bool Enter(const std::string& workDir, std::ostream& err)
{
    if (workDir.empty() || QDir::setCurrent(QString::fromStdString(workDir)))
        return true;
    err << "orvanta-theme: " << Filled(ProgramTexts::translate("orvanta-theme", "-C: no folder \"%1\""), {workDir})
        << "\n";
    return false;
}

// The message goes to `out` when the edit was done, otherwise to `err` with the tool's name in
// front.
int Report(const EditOutcome& outcome, std::ostream& out, std::ostream& err)
{
    (outcome.bDone ? out : err) << (outcome.bDone ? "" : "orvanta-theme: ") << outcome.message << "\n";
    return outcome.bDone ? kThemeDone : kThemeCannotWrite;
}

} // namespace

CommandSyntax ReplaceSyntax()
{
    CommandSyntax syntax("orvanta-theme replace", kReplaceOptions);
    syntax.textContext = "orvanta-theme";
    syntax.operands = "ID FILE";
    syntax.fewestOperands = 2;
    syntax.mostOperands = 2;
    syntax.summary = ProgramTexts::translate(
        "orvanta-theme", "put FILE into the theme as picture ID, moving aside every file of that id the\n"
                         "lookup would find first");
    syntax.operandHelp = kReplaceOperands;
    syntax.details = ProgramTexts::translate("orvanta-theme", kEditDetails);
    return syntax;
}

CommandSyntax UndoSyntax()
{
    // The span of length 1 takes -C and leaves out --scale, which has no meaning for an undo.
    CommandSyntax syntax("orvanta-theme undo", std::span(kReplaceOptions, 1));
    syntax.textContext = "orvanta-theme";
    syntax.summary =
        ProgramTexts::translate("orvanta-theme", "undo the latest replace, putting back the files it replaced");
    syntax.details = ProgramTexts::translate("orvanta-theme", kEditDetails);
    return syntax;
}

int RunReplace(const GivenCommand& given, std::ostream& out, std::ostream& err)
{
    // Indexing the operands relies on a command line that fits ReplaceSyntax, which asks for
    // exactly two.
    const std::string id = given.Operands()[0];
    // The picture is named from the folder the tool was started in, not from -C.
    const std::string file = QFileInfo(QString::fromStdString(given.Operands()[1])).absoluteFilePath().toStdString();
    if (!Enter(given.Value("-C"), err))
        return kThemeCannotWrite;
    const ThemePicture* row = FindThemePicture(id);
    // An id missing from the picture table is refused before the theme is touched; the row is also
    // needed for the size passed on below.
    if (!row) {
        err << "orvanta-theme: "
            << Filled(ProgramTexts::translate("orvanta-theme", "the program draws no picture \"%1\""), {id}) << "\n";
        return kThemeCannotWrite;
    }
    // The image folder is the one the program would use when started here.
    CLumvexDoc doc;
    // A 1 x 1 host is enough, as the view is only asked where it would look for the picture. The
    // view is built on the host, so the host is declared first and destroyed last.
    OffscreenHost host(1, 1);
    CLumvexView view(host);
    return Report(ReplacePicture(id, file, view.ThemeImageCandidates(id), PictureSize{row->width, row->height},
                                 given.Has("--scale")),
                  out, err);
}

int RunUndo(const GivenCommand& given, std::ostream& out, std::ostream& err)
{
    if (!Enter(given.Value("-C"), err))
        return kThemeCannotWrite;
    // UndoReplace takes no folder, so it depends on Enter having made the working folder current.
    return Report(UndoReplace(), out, err);
}
