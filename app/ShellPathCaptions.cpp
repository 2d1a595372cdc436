#include "ShellPathCaptions.h"

#include <QCoreApplication>

namespace {

std::string Translated(const char* caption) { return QCoreApplication::translate("PathCaptions", caption).toStdString(); }

} // namespace

PathCaptions ShellPathCaptions()
{
    // The Chinese keeps the handset program's captions, the ASCII colon of the last included.
    return {Translated(QT_TRANSLATE_NOOP("PathCaptions", "图标路径：")), Translated(QT_TRANSLATE_NOOP("PathCaptions", "ini路径：")),
            Translated(QT_TRANSLATE_NOOP("PathCaptions", "桌面壁纸路径:"))};
}
