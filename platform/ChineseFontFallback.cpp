#include "ChineseFontFallback.h"

#include <QByteArray>
#include <QtGlobal>

void PinChineseFontFallback()
{
    // Fontconfig orders its fallback faces by this language; other systems ignore it.
    qputenv("FC_LANG", QByteArrayLiteral("zh-cn"));
}
