/*
 * Tracks the document's path and title, which change on open or save only once the file operation
 * has succeeded.
 */
#include "DocumentFile.h"

#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

void DocumentFile::OnNewDocument()
{
    m_strPathName.clear();
    m_strTitle = m_strUntitled;
}

bool DocumentFile::OnOpenDocument(const QString& path)
{
    QFile file(path);
    // Folders are refused first; opening then merely proves the file readable, and the QFile
    // closes itself on return.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    SetPathName(path);
    return true;
}

bool DocumentFile::OnSaveDocument(const QString& path)
{
    // The document holds nothing, so its file is written empty.
    if (!WriteWholeFile(path, [](QIODevice&) { return true; }))
        return false;
    SetPathName(path);
    return true;
}

void DocumentFile::SetPathName(const QString& path)
{
    const QFileInfo info(path);
    m_strPathName = info.absoluteFilePath();
    m_strTitle = info.fileName();
}
