/*
 * Builds picture file names from a table that pairs screen numbers with short names, searched by
 * number, so the order of the rows does not matter.
 */
#include "ScreenFileNames.h"

#include "ScreenId.h"

namespace {

struct ScreenFileStem {
    int nScreen;
    const char* stem;
};

constexpr ScreenFileStem kScreenFileStems[] = {
    {SCREEN_IDLE, "idle"},
    {SCREEN_MAINMENU, "main-menu"},
    {SCREEN_MULTIMEDIA, "multimedia"},
    {SCREEN_FMRADIO, "fm-radio"},
    {SCREEN_MUSICPLAYER, "music-player"},
    {SCREEN_MYMEDIA, "my-media"},
    {SCREEN_MESSAGES, "messages"},
    {SCREEN_POPUP, "popup"},
    {SCREEN_FILEMANAGER, "file-manager"},
    {SCREEN_MEMORYCARD, "memory-card"},
    {SCREEN_PROFILES, "profiles"},
    {SCREEN_CALCULATOR, "calculator"},
    {SCREEN_TABS, "tabs"},
    {SCREEN_CONTACTS, "contacts"},
    {SCREEN_CREATEMESSAGE, "create-message"},
};

} // namespace

QString ScreenFileName(int nScreen)
{
    // Padding to two digits keeps files sorted by screen number: 3 becomes 03, 12 stays 12.
    for (const ScreenFileStem& entry : kScreenFileStems)
        if (entry.nScreen == nScreen)
            return QStringLiteral("%1-%2.png").arg(nScreen, 2, 10, QLatin1Char('0')).arg(QLatin1String(entry.stem));
    // A number without a row still gets a valid name.
    return QStringLiteral("preview.png");
}
