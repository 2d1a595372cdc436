#include "DocumentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void DocumentFile::OnNewDocument()
{
    m_strPathName.clear();
    m_strTitle = m_strUntitled;
}

bool DocumentFile::OnOpenDocument(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    SetPathName(path);
    return true;
}

bool DocumentFile::OnSaveDocument(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.commit())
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
