/*
 * Holds a list of paths capped at a fixed size, which ReadList fills from numbered settings keys
 * and WriteList stores, so a change by Add or Remove outlasts the object only once WriteList has
 * run.
 */
#include "RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace {

QString EntryKey(int nIndex) { return QStringLiteral("File%1").arg(nIndex + 1); }

} // namespace

void RecentFileList::ReadList(QSettings& settings)
{
    m_files.clear();
    settings.beginGroup(m_section);
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = settings.value(EntryKey(i)).toString();
        // Skipping blanks and repeats closes gaps: stored a, empty, a, b loads as a, b.
        if (!path.isEmpty() && !m_files.contains(path))
            m_files.append(path);
    }
    settings.endGroup();
}

void RecentFileList::WriteList(QSettings& settings) const
{
    // Only entries that differ are touched: an unchanged list then costs no file write,
    // which at start-up would hold back the first frame.
    settings.beginGroup(m_section);
    for (int i = 0; i < m_nSize; ++i) {
        const QString key = EntryKey(i);
        if (i < m_files.size()) {
            if (settings.value(key).toString() != m_files[i] || !settings.contains(key))
                settings.setValue(key, m_files[i]);
        } else if (settings.contains(key)) {
            // Without this, an entry dropped from the list would come back at the next ReadList.
            settings.remove(key);
        }
    }
    settings.endGroup();
    settings.sync();
}

void RecentFileList::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing first moves a known path to the front: with size 2, adding b to a, b gives b, a,
    // and adding c then drops a.
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
}

void RecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_files.size())
        m_files.removeAt(nIndex);
}
