#pragma once

#include <QStringList>

class QSettings;

// The most recently opened or saved documents (or other paths), newest first, kept in the
// application's settings as "Recent File List/File1" and on, or under another section.
class RecentFileList {
public:
    explicit RecentFileList(int nSize, QString section = QStringLiteral("Recent File List"))
        : m_nSize(nSize), m_section(std::move(section))
    {
    }

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    void Add(const QString& path);
    void Remove(int nIndex);
    const QStringList& Files() const { return m_files; }

private:
    int m_nSize;
    QString m_section;
    QStringList m_files;
};
