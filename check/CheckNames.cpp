/*
 * Translates the fixed English names used in the reports through a table of known strings.
 * CheckName finds a name by exact comparison and asks ProgramTexts for its translation, and
 * UsageWords hands CheckName to UsageText so that each part of a usage goes through the same
 * lookup.
 */
#include "CheckNames.h"

#include "ProgramTexts.h"

#include <QtGlobal>

namespace {

// Must equal the literal inside the macros below, because the extraction tool files the strings
// under that literal while the lookup uses this constant.
constexpr const char* kContext = "ThemeCheck";

// QT_TRANSLATE_NOOP yields its string unchanged and only marks it for extraction. An entry must
// match the name used elsewhere letter for letter, or CheckName passes that name through in
// English.
constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("ThemeCheck", "missing"),
    QT_TRANSLATE_NOOP("ThemeCheck", "undecodable"),
    QT_TRANSLATE_NOOP("ThemeCheck", "damaged"),
    QT_TRANSLATE_NOOP("ThemeCheck", "wrong size"),
    QT_TRANSLATE_NOOP("ThemeCheck", "only in default_icons"),
    QT_TRANSLATE_NOOP("ThemeCheck", "found by letter case"),
    QT_TRANSLATE_NOOP("ThemeCheck", "found"),
    QT_TRANSLATE_NOOP("ThemeCheck", "idle"),
    QT_TRANSLATE_NOOP("ThemeCheck", "main menu"),
    QT_TRANSLATE_NOOP("ThemeCheck", "multimedia"),
    QT_TRANSLATE_NOOP("ThemeCheck", "FM radio"),
    QT_TRANSLATE_NOOP("ThemeCheck", "music player"),
    QT_TRANSLATE_NOOP("ThemeCheck", "my media"),
    QT_TRANSLATE_NOOP("ThemeCheck", "messages"),
    QT_TRANSLATE_NOOP("ThemeCheck", "tools popup"),
    QT_TRANSLATE_NOOP("ThemeCheck", "file manager"),
    QT_TRANSLATE_NOOP("ThemeCheck", "memory card"),
    QT_TRANSLATE_NOOP("ThemeCheck", "profiles"),
    QT_TRANSLATE_NOOP("ThemeCheck", "calculator"),
    QT_TRANSLATE_NOOP("ThemeCheck", "tabs"),
    QT_TRANSLATE_NOOP("ThemeCheck", "contacts"),
    QT_TRANSLATE_NOOP("ThemeCheck", "create message"),
    QT_TRANSLATE_NOOP("ThemeCheck", "start-up layout"),
    QT_TRANSLATE_NOOP("ThemeCheck", "every screen"),
    QT_TRANSLATE_NOOP("ThemeCheck", "every screen but idle"),
    QT_TRANSLATE_NOOP("ThemeCheck", "when pressed"),
    QT_TRANSLATE_NOOP("ThemeCheck", "phone body, drawn over the display"),
    QT_TRANSLATE_NOOP("ThemeCheck", "idle screen overlay"),
    QT_TRANSLATE_NOOP("ThemeCheck", "default wallpaper"),
    QT_TRANSLATE_NOOP("ThemeCheck", "backdrop behind the tools popup"),
    QT_TRANSLATE_NOOP("ThemeCheck", "backdrop behind each thumbnail"),
    QT_TRANSLATE_NOOP("ThemeCheck", "music key of the body, pressed"),
    QT_TRANSLATE_NOOP("ThemeCheck", "change-view key of the body, pressed"),
    QT_TRANSLATE_NOOP("ThemeCheck", "decodes only partly, the rest is transparent"),
    QT_TRANSLATE_NOOP("ThemeCheck", "uses colours the file does not define, drawn black"),
    QT_TRANSLATE_NOOP("ThemeCheck", "UTF-8 with BOM"),
    QT_TRANSLATE_NOOP("ThemeCheck", "unknown section"),
    QT_TRANSLATE_NOOP("ThemeCheck", "section of the other file"),
    QT_TRANSLATE_NOOP("ThemeCheck", "unknown key"),
    QT_TRANSLATE_NOOP("ThemeCheck", "not an integer"),
};

} // namespace

// The encoding "UTF-8 with BOM" is in the table and gets translated, while "GBK" is not and comes
// back unchanged.
std::string CheckName(const std::string& english)
{
    for (const char* known : kNames)
        if (english == known)
            return ProgramTexts::translate(kContext, known);
    return english;
}

// The separator is looked up under "CheckText", so it is the same entry that joins lists in the
// text report.
std::string UsageWords(Usage usage) { return UsageText(usage, &CheckName, ProgramTexts::translate("CheckText", ", ")); }
