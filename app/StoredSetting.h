#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// A setting that is unchanged, or absent and at its default, is not written: a settings write
// at start-up would hold back the first frame, and a start that changes nothing leaves the file.
inline void StoreSetting(QSettings& settings, const QString& key, const QVariant& value,
                         const QVariant& defaultValue = QVariant())
{
    const QVariant stored = settings.value(key, defaultValue);
    if (stored.isValid() && stored.toString() == value.toString())
        return;
    settings.setValue(key, value);
}
