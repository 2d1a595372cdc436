#include "ReplaceCommand.h"

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "PictureTable.h"
#include "ThemeExit.h"
#include "ThemeReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

const char* const kReplaceUsage = "usage: orvanta-theme replace [-C DIR] ID FILE [--scale]\n"
                                  "       orvanta-theme undo [-C DIR]\n";

namespace {

struct Parsed {
    std::string workDir;
    std::vector<std::string> words;
    bool bScale = false;
    bool bOk = true;
};

Parsed Parse(const std::vector<std::string>& args, bool bScaleAllowed)
{
    Parsed parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-C" && i + 1 < args.size() && !args[i + 1].empty())
            parsed.workDir = args[++i];
        else if (args[i] == "--scale" && bScaleAllowed)
            parsed.bScale = true;
        else if (!args[i].empty() && args[i][0] != '-')
            parsed.words.push_back(args[i]);
        else
            parsed.bOk = false;
    }
    return parsed;
}

bool Enter(const std::string& workDir, std::ostream& err)
{
    if (workDir.empty() || QDir::setCurrent(QString::fromStdString(workDir)))
        return true;
    err << "orvanta-theme: -C: no folder \"" << workDir << "\"\n";
    return false;
}

int Report(const EditOutcome& outcome, std::ostream& out, std::ostream& err)
{
    (outcome.bDone ? out : err) << (outcome.bDone ? "" : "orvanta-theme: ") << outcome.message << "\n";
    return outcome.bDone ? kThemeDone : kThemeCannotWrite;
}

} // namespace

int RunReplace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Parsed parsed = Parse(args, true);
    if (!parsed.bOk || parsed.words.size() != 2) {
        err << kReplaceUsage;
        return kThemeBadUsage;
    }
    const std::string& id = parsed.words[0];
    // The picture is named from the folder the tool was started in, not from -C.
    const std::string file = QFileInfo(QString::fromStdString(parsed.words[1])).absoluteFilePath().toStdString();
    if (!Enter(parsed.workDir, err))
        return kThemeCannotWrite;
    const ThemePicture* row = FindThemePicture(id);
    if (!row) {
        err << "orvanta-theme: the program draws no picture \"" << id << "\"\n";
        return kThemeCannotWrite;
    }
    // The image folder is the one the program would use when started here.
    CLumvexDoc doc;
    OffscreenHost host(1, 1);
    CLumvexView view(host);
    return Report(ReplacePicture(id, file, view.ThemeImageCandidates(id), PictureSize{row->width, row->height},
                                 parsed.bScale),
                  out, err);
}

int RunUndo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Parsed parsed = Parse(args, false);
    if (!parsed.bOk || !parsed.words.empty()) {
        err << kReplaceUsage;
        return kThemeBadUsage;
    }
    if (!Enter(parsed.workDir, err))
        return kThemeCannotWrite;
    return Report(UndoReplace(), out, err);
}
