#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QImage;
class QIODevice;

// Writes files into a folder, each one atomically, keeping whatever else the folder holds.
// The first failure is kept and every later write is skipped.
class ThemeFolder {
public:
    explicit ThemeFolder(const QString& root);

    // `relativePath` uses '\' or '/'; missing folders are created.
    void WriteFile(const QString& relativePath, const QByteArray& bytes);
    // `format` is a Qt image format name: "PNG", "BMP", "JPEG".
    void WriteImage(const QString& relativePath, const QImage& image, const char* format);

    bool Failed() const { return !m_error.isEmpty(); }
    const QString& Error() const { return m_error; }

private:
    QString Prepare(const QString& relativePath);
    void Commit(const QString& path, const std::function<bool(QIODevice&)>& write);

    QString m_root;
    QString m_error;
};
