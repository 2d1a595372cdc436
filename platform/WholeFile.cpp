#include "WholeFile.h"

#include <QSaveFile>
#include <QString>

bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice&)>& fill, QString* error)
{
    QSaveFile file(path);
    // Writing in place would leave a cut file behind when the write fails.
    file.setDirectWriteFallback(false);
    bool written = file.open(QIODevice::WriteOnly);
    // QSaveFile commits a write that a full disk cut short as if it were whole;
    // flushing and comparing what reached the file with what was written
    // report it while the old file can still be kept.
    if (written && !(fill(file) && file.flush() && file.size() == file.pos())) {
        written = false;
        file.cancelWriting();
    }
    if (written)
        written = file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}
