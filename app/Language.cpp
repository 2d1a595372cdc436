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
    // A locale without a language (C, POSIX) keeps the program's own Chinese.
    return chosen.isEmpty() ? ProgramLanguage::OfLocale(localeName, QLatin1String(kChinese)) : chosen;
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
    // The check's and the tools' texts shown in the window follow the window's language.
    ProgramLanguage::LoadMessages(language);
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
