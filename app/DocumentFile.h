#pragma once

#include <QString>

// The document's file: the path it was opened from or saved to and the title
// the window shows. The document has no contents, so opening reads nothing
// and saving writes an empty file.
class DocumentFile {
public:
    explicit DocumentFile(QString untitled) : m_strUntitled(std::move(untitled)), m_strTitle(m_strUntitled) {}

    void OnNewDocument();
    // False when the file cannot be read; the document then stays as it was.
    bool OnOpenDocument(const QString& path);
    // Writes the document atomically; false, leaving the file as it was, on failure.
    bool OnSaveDocument(const QString& path);

    bool HasPathName() const { return !m_strPathName.isEmpty(); }
    const QString& PathName() const { return m_strPathName; }
    const QString& Title() const { return m_strTitle; }

private:
    void SetPathName(const QString& path);

    QString m_strUntitled;
    QString m_strTitle;
    QString m_strPathName;
};
