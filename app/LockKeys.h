#pragma once

#include <optional>

#include <QtGlobal>

class QString;

struct LockKeys {
    bool bCapsLock = false;
    bool bNumLock = false;
    bool bScrollLock = false;
};

// The lock keys as a key event's native modifier bits tell them, on the
// platforms whose bits are known; nothing elsewhere.
std::optional<LockKeys> LockKeysFromNative(const QString& platformName, quint32 nativeModifiers);
