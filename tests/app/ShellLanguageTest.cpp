#include "Language.h"
#include "TestSupport.h"
#include "ThemeReplace.h"

#include <gtest/gtest.h>

namespace {

// What the check, the replace and the tools say in the window follows the window's language,
// not the locale the program was started in.
TEST(ShellLanguage, TheToolsTextsInTheWindowFollowTheChosenLanguage)
{
    ScopedWorkDir dir;  // no backup folder: nothing to undo
    InstalledTranslations translations;
    translations.Install(QLatin1String(Language::kChinese));
    EXPECT_EQ(UndoReplace().message, "没有可撤消的替换");
    translations.Install(QLatin1String(Language::kEnglish));
    EXPECT_EQ(UndoReplace().message, "nothing to undo");
}

} // namespace
