#pragma once

#include "ProgramLanguage.h"

#include <QString>

#include <memory>

class QSettings;
class QTranslator;

// The language of the desktop program: Chinese or English, following the system unless the
// user chose one (View -> "语言 / Language", kept in the settings).
namespace Language {

inline constexpr const char* kChinese = ProgramLanguage::kChinese;
inline constexpr const char* kEnglish = ProgramLanguage::kEnglish;

// What the user chose: kChinese, kEnglish, or empty to follow the system.
QString Chosen(const QSettings& settings);
void Choose(QSettings& settings, const QString& language);
// kChinese or kEnglish for a choice; an empty choice follows the locale's language
// (C and POSIX keep Chinese).
QString Effective(const QString& chosen, const QString& localeName);

} // namespace Language

// The program's catalogues and Qt's own for one language, installed in the application.
class InstalledTranslations {
public:
    InstalledTranslations();
    ~InstalledTranslations();
    // kChinese or kEnglish; replaces what was installed before.
    void Install(const QString& language);

private:
    std::unique_ptr<QTranslator> m_pProgram;
    std::unique_ptr<QTranslator> m_pToolkit;
};
