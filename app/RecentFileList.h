#pragma once

#include <QStringList>

class QSettings;

// The most recently opened or saved documents, newest first, kept in the
// application's settings as "Recent File List/File1" and on.
class RecentFileList {
public:
    explicit RecentFileList(int nSize) : m_nSize(nSize) {}

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    void Add(const QString& path);
    void Remove(int nIndex);
    const QStringList& Files() const { return m_files; }

private:
    int m_nSize;
    QStringList m_files;
};
