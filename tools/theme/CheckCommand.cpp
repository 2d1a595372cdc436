/*
 * Checks a theme and prints the report as text or JSON. CheckSyntax describes the options,
 * CheckArgumentsOf copies the parsed ones into a CheckArguments, and RunCheck does the work: it
 * tests the folders, enters the working folder, builds the document and view there, puts in the
 * folders named by option and hands the view to CheckTheme. The current folder is shared by the
 * whole process, so it is put back before the report is written.
 */
#include "CheckCommand.h"

#include "CheckJson.h"
#include "CheckText.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "ProgramTexts.h"
#include "Public.h"
#include "ThemeCheck.h"
#include "ThemeExit.h"

#include <QDir>
#include <QFileInfo>

namespace {

// CheckArgumentsOf asks for these options by the same strings, so a name has to change in both
// places.
constexpr CommandOption kCheckOptions[] = {
    {"-C", "DIR",
     QT_TRANSLATE_NOOP("orvanta-theme",
                       "the working folder whose cfg\\cfg.ini names the theme (default: the current folder)")},
    {"--icons", "DIR",
     QT_TRANSLATE_NOOP("orvanta-theme", "check this image folder instead of the one cfg\\cfg.ini names")},
    {"--ini", "DIR",
     QT_TRANSLATE_NOOP("orvanta-theme", "check the common.ini and mainmenu.ini of this folder instead")},
    {"--json", nullptr, QT_TRANSLATE_NOOP("orvanta-theme", "print one JSON object instead of the tables")},
    {"--all", nullptr, QT_TRANSLATE_NOOP("orvanta-theme", "list every picture, also those that are fine")},
    {"--strict", nullptr, QT_TRANSLATE_NOOP("orvanta-theme", "count warnings (texts that do not fit) as problems")},
};

} // namespace

CommandSyntax CheckSyntax()
{
    CommandSyntax syntax("orvanta-theme check", kCheckOptions);
    syntax.textContext = "orvanta-theme";
    syntax.summary = ProgramTexts::translate(
        "orvanta-theme", "Reports what a theme lacks or has wrong, as the program's own lookup finds it");
    syntax.details = "\n"
                     + ProgramTexts::translate(
                         "orvanta-theme",
                         "  exit status: 0 nothing missing or broken (notes and warnings aside); 1 something is,\n"
                         "  or the report cannot be written; 2 bad usage or a folder named here that does not exist\n");
    return syntax;
}

namespace {

// --icons and --ini are named from the folder the program was started in, like -C itself.
std::string AbsoluteFolder(const std::string& folder)
{
    // Gives an absolute path ending in a separator: "icons" started in /w becomes /w/icons/, while
    // a bare / keeps its one slash. back() needs a path that is not empty, so RunCheck calls this
    // just for folders that were given.
    std::string path = QFileInfo(QString::fromStdString(folder)).absoluteFilePath().toStdString();
    if (path.back() != '/' && path.back() != '\\')
        path += '/';
    return path;
}

bool IsFolder(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }

} // namespace

CheckArguments CheckArgumentsOf(const GivenCommand& given)
{
    CheckArguments parsed;
    parsed.workDir = given.Value("-C");
    parsed.iconFolder = given.Value("--icons");
    parsed.iniFolder = given.Value("--ini");
    parsed.json = given.Has("--json");
    parsed.everyPicture = given.Has("--all");
    parsed.strict = given.Has("--strict");
    return parsed;
}

int RunCheck(const CheckArguments& args, std::ostream& out, std::ostream& err)
{
    // Tested in the folder the program was started in, before setCurrent, so relative names mean
    // what the user typed. The first missing one ends the check; an empty name means the option
    // was not given.
    for (const std::string* folder : {&args.workDir, &args.iconFolder, &args.iniFolder})
        if (!folder->empty() && !IsFolder(*folder)) {
            err << "orvanta-theme: " << Filled(ProgramTexts::translate("orvanta-theme", "no folder \"%1\""), {*folder})
                << "\n";
            return kThemeBadUsage;
        }
    // Made absolute now, because a relative name would point elsewhere once the working folder is
    // entered.
    const std::string icons = args.iconFolder.empty() ? std::string() : AbsoluteFolder(args.iconFolder);
    const std::string ini = args.iniFolder.empty() ? std::string() : AbsoluteFolder(args.iniFolder);
    const QString startFolder = QDir::currentPath();
    if (!args.workDir.empty() && !QDir::setCurrent(QString::fromStdString(args.workDir))) {
        err << "orvanta-theme: "
            << Filled(ProgramTexts::translate("orvanta-theme", "cannot enter \"%1\""), {args.workDir}) << "\n";
        return kThemeBadUsage;
    }

    // The theme as the program starts on it in that folder.
    CLumvexDoc doc;
    OffscreenHost host(1, 1);
    CLumvexView view(host);
    // Folders named here are laid out as if chosen in the command pane.
    if (!icons.empty())
        g_strIconPath = icons;
    // Assigned after the document and view are built, so that starting up cannot overwrite the
    // folders given.
    if (!ini.empty())
        g_strIniPath = ini;
    // One reload serves both folders; without either, the theme stays as it was loaded at the
    // start.
    if (!icons.empty() || !ini.empty())
        view.ReloadTheme();
    // The second argument is true only when neither --icons nor --ini was given, that is, when the
    // whole theme comes from the working folder's settings.
    const ThemeReport report = CheckTheme(view, icons.empty() && ini.empty());
    QDir::setCurrent(startFolder);

    // everyPicture reaches only the text form, so --all does not change the JSON.
    out << (args.json ? CheckReportJson(report) : CheckReportText(report, args.everyPicture));
    out.flush();
    // The flush before this test brings out errors that buffered output would hide. A failed write
    // is returned ahead of the count of problems.
    if (!out) {
        err << "orvanta-theme: " << ProgramTexts::translate("orvanta-theme", "cannot write the report") << "\n";
        return kThemeCannotWrite;
    }
    // With no problems and three warnings this is 0, or 3 under --strict, which turns kThemeDone
    // into kThemeProblemsFound.
    const int problems = report.ProblemCount() + (args.strict ? report.WarningCount() : 0);
    return problems == 0 ? kThemeDone : kThemeProblemsFound;
}
