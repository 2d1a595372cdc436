#pragma once

#include <QString>

// Which of the two languages a program speaks, and the catalogue of the console programs'
// messages, the check's report and the command lines, shared by the tools and the desktop program.
namespace ProgramLanguage {

inline constexpr const char* kChinese = "zh_CN";
inline constexpr const char* kEnglish = "en";

// kChinese for a Chinese locale, kEnglish for any other; a locale without a language
// (C, POSIX) keeps `sourceLanguage`, the language the program's texts are written in.
QString OfLocale(const QString& localeName, const QString& sourceLanguage);

// The language of the console programs: the system locale's; C and POSIX keep their English.
QString OfConsolePrograms();

// Loads the programs' message catalogue of kChinese or kEnglish.
bool LoadMessages(const QString& language);

} // namespace ProgramLanguage
