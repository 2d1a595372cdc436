/*
 * Builds a start-up note about picture files absent from the working folder. One pass over the
 * program's pictures gathers those an installed copy covers and notes whether the phone body is
 * absent without one; the absent body takes precedence in the text.
 */
#include "ProgramPictureNote.h"

#include "InstalledPictures.h"
#include "Paths.h"
#include "PictureTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

constexpr const char* kPhoneBody = "cfg\\2.png";

} // namespace

QString ProgramPictureNote(const std::string& wallpaper, bool bWorkDirGiven)
{
    QStringList standIns;
    bool bNoBody = false;
    for (const ProgramPicture& picture : ProgramPictures()) {
        // The wallpaper entry is checked under the caller's file name, not the one in the table.
        const std::string file = picture.art == Art::Wallpaper ? wallpaper : picture.file;
        if (IsRegularFile(file))
            continue;
        // An absent picture with neither an installed copy nor the body's name adds nothing to the
        // note.
        if (!InstalledCopyFor(file).empty())
            standIns.append(QString::fromStdString(file));
        else if (file == kPhoneBody)
            bNoBody = true;
    }
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    if (bNoBody) {
        // Whoever named the folder with -C already knows that; the template has everything.
        const QString advice = bWorkDirGiven ? QCoreApplication::translate("ProgramPictureNote", "用 orvanta-theme template 文件夹 写一个完整的工作文件夹。")
                                             : QCoreApplication::translate("ProgramPictureNote", "用 orvanta -C 文件夹 在主题的工作文件夹中启动。");
        return QCoreApplication::translate("ProgramPictureNote", "工作文件夹 %1 里没有 cfg\\2.png，所以看不到手机外壳。").arg(folder) + advice;
    }
    if (standIns.isEmpty())
        return {};
    // Two names tell which; more would only widen the status bar.
    const QString named = standIns.size() <= 2
                              ? standIns.join(QCoreApplication::translate("ProgramPictureNote", "、"))
                              : QCoreApplication::translate("ProgramPictureNote", "%1 等 %2 张").arg(standIns.first()).arg(standIns.size());
    // Up to two names are listed in full; with three, the first name and the count 3 appear.
    return QCoreApplication::translate("ProgramPictureNote", "工作文件夹 %1 里没有程序自己的图片 %2，用的是随程序安装的（%3）。")
        .arg(folder, named, QDir::toNativeSeparators(QString::fromStdString(InstalledPictureFolder())));
}
