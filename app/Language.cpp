#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

constexpr const char* kLanguageKey = "View/Language";

} // namespace

namespace Language {

QString Chosen(const QSettings& settings)
{
    const QString language = settings.value(QLatin1String(kLanguageKey)).toString();
    return language == QLatin1String(kChinese) || language == QLatin1String(kEnglish) ? language : QString();
}

void Choose(QSettings& settings, const QString& language) { settings.setValue(QLatin1String(kLanguageKey), language); }

QString Effective(const QString& chosen, const QString& localeName)
{
    if (!chosen.isEmpty())
        return chosen;
    // A locale without a language (C, POSIX) keeps the program's own Chinese.
    const bool bChinese = localeName.startsWith(QLatin1String("zh")) || localeName == QLatin1String("C")
                          || localeName == QLatin1String("POSIX");
    return bChinese ? QLatin1String(kChinese) : QLatin1String(kEnglish);
}

} // namespace Language

InstalledTranslations::InstalledTranslations()
    : m_pProgram(std::make_unique<QTranslator>()), m_pToolkit(std::make_unique<QTranslator>())
{
}

InstalledTranslations::~InstalledTranslations()
{
    QCoreApplication::removeTranslator(m_pProgram.get());
    QCoreApplication::removeTranslator(m_pToolkit.get());
}

void InstalledTranslations::Install(const QString& language)
{
    QCoreApplication::removeTranslator(m_pProgram.get());
    QCoreApplication::removeTranslator(m_pToolkit.get());
    // Qt's own dialogs and buttons speak the same language.
    QLocale::setDefault(QLocale(language));
    if (m_pProgram->load(QStringLiteral(":/i18n/orvanta_%1.qm").arg(language)))
        QCoreApplication::installTranslator(m_pProgram.get());
    // Qt's own folder, else the one a self-contained package keeps beside the program.
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (m_pToolkit->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(m_pToolkit.get());
            break;
        }
    }
}
