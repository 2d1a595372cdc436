#include "CheckCommand.h"

#include "CheckJson.h"
#include "CheckText.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "ThemeCheck.h"
#include "ThemeExit.h"

#include <QDir>
#include <QFileInfo>

const char* const kCheckUsage =
    "usage: orvanta-theme check [-C DIR] [--icons DIR] [--ini DIR] [--json] [--all]\n"
    "  -C DIR       the working folder whose cfg\\cfg.ini names the theme (default: the current folder)\n"
    "  --icons DIR  check this image folder instead\n"
    "  --ini DIR    check the common.ini and mainmenu.ini of this folder instead\n"
    "  --json       one JSON object instead of the tables\n"
    "  --all        list every picture, also those that are fine\n"
    "exit status: 0 nothing missing or broken, 1 something is or the report cannot be written, 2 bad usage\n";

namespace {

// --icons and --ini are named from the folder the program was started in, like -C itself.
std::string AbsoluteFolder(const std::string& folder)
{
    std::string path = QFileInfo(QString::fromStdString(folder)).absoluteFilePath().toStdString();
    if (path.back() != '/' && path.back() != '\\')
        path += '/';
    return path;
}

bool IsFolder(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }

} // namespace

std::optional<CheckArguments> ParseCheckArguments(const std::vector<std::string>& args, std::string& error)
{
    CheckArguments parsed;
    struct FolderOption {
        const char* name;
        std::string CheckArguments::*target;
    };
    const FolderOption kFolders[] = {{"-C", &CheckArguments::workDir},
                                     {"--icons", &CheckArguments::iconFolder},
                                     {"--ini", &CheckArguments::iniFolder}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            parsed.json = true;
            continue;
        }
        if (arg == "--all") {
            parsed.everyPicture = true;
            continue;
        }
        const FolderOption* option = nullptr;
        for (const FolderOption& folder : kFolders)
            if (arg == folder.name)
                option = &folder;
        if (!option) {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = std::string(option->name) + " needs a folder";
            return std::nullopt;
        }
        parsed.*option->target = args[++i];
    }
    return parsed;
}

int RunCheck(const CheckArguments& args, std::ostream& out, std::ostream& err)
{
    for (const std::string* folder : {&args.workDir, &args.iconFolder, &args.iniFolder})
        if (!folder->empty() && !IsFolder(*folder)) {
            err << "orvanta-theme: no folder \"" << *folder << "\"\n";
            return kThemeBadUsage;
        }
    const std::string icons = args.iconFolder.empty() ? std::string() : AbsoluteFolder(args.iconFolder);
    const std::string ini = args.iniFolder.empty() ? std::string() : AbsoluteFolder(args.iniFolder);
    const QString startFolder = QDir::currentPath();
    if (!args.workDir.empty() && !QDir::setCurrent(QString::fromStdString(args.workDir))) {
        err << "orvanta-theme: cannot enter \"" << args.workDir << "\"\n";
        return kThemeBadUsage;
    }

    // The theme as the program starts on it in that folder.
    CLumvexDoc doc;
    OffscreenHost host(1, 1);
    CLumvexView view(host);
    if (!icons.empty())
        view.m_strIconPath = icons;
    if (!ini.empty()) {
        view.m_strCommonIni = ini + "common.ini";
        view.m_strMainMenuIni = ini + "mainmenu.ini";
    }
    const ThemeReport report = CheckTheme(view, icons.empty() && ini.empty());
    QDir::setCurrent(startFolder);

    out << (args.json ? CheckReportJson(report) : CheckReportText(report, args.everyPicture));
    out.flush();
    if (!out) {
        err << "orvanta-theme: cannot write the report\n";
        return kThemeCannotWrite;
    }
    return report.ProblemCount() == 0 ? kThemeDone : kThemeProblemsFound;
}
