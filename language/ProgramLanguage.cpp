/*
 * Chooses between the two languages by locale name and loads the matching message catalogue from
 * the program's resources.
 */
#include "ProgramLanguage.h"

#include "ProgramTexts.h"

#include <QLocale>

namespace ProgramLanguage {

QString OfLocale(const QString& localeName, const QString& sourceLanguage)
{
    // Only the prefix is compared, so zh_TW and zh_HK select zh_CN as well.
    if (localeName.startsWith(QLatin1String("zh")))
        return QLatin1String(kChinese);
    if (localeName == QLatin1String("C") || localeName == QLatin1String("POSIX"))
        return sourceLanguage;
    return QLatin1String(kEnglish);
}

QString OfConsolePrograms() { return OfLocale(QLocale::system().name(), QLatin1String(kEnglish)); }

bool LoadMessages(const QString& language)
{
    return ProgramTexts::Load(QStringLiteral(":/i18n/orvanta_tools_%1.qm").arg(language).toStdString());
}

} // namespace ProgramLanguage
