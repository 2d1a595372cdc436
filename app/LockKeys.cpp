#include "LockKeys.h"

#include <QString>

namespace {

struct LockMasks {
    const char* platform;
    quint32 capsLock;
    quint32 numLock;
    quint32 scrollLock;  // 0: the platform does not report it
};

// X11 and Wayland: Lock and Mod2 of the usual keyboard map. Windows: Qt's own bits.
constexpr LockMasks kLockMasks[] = {
    {"xcb", 0x02, 0x10, 0},
    {"wayland", 0x02, 0x10, 0},
    {"windows", 0x100, 0x200, 0x400},
};

} // namespace

std::optional<LockKeys> LockKeysFromNative(const QString& platformName, quint32 nativeModifiers)
{
    for (const LockMasks& masks : kLockMasks) {
        if (platformName == QLatin1String(masks.platform)) {
            LockKeys keys;
            keys.bCapsLock = (nativeModifiers & masks.capsLock) != 0;
            keys.bNumLock = (nativeModifiers & masks.numLock) != 0;
            keys.bScrollLock = (nativeModifiers & masks.scrollLock) != 0;
            return keys;
        }
    }
    return std::nullopt;
}
