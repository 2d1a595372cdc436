#pragma once

#include "Rect.h"

#include <QColor>
#include <QTemporaryDir>

#include <cstdint>

#include <ostream>
#include <string>

// A fresh temporary folder that is the current directory for the test's life.
class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    std::string Path() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Writes bytes to a path relative to the current directory, creating folders.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// Copies a folder and everything in it; false when a file cannot be copied.
bool CopyFolder(const QString& from, const QString& to);

// Writes a solid picture; the format comes from `format` ("PNG", "GIF", "BMP", "JPG").
void WritePicture(const std::string& path, int width, int height, QColor colour, const char* format = "PNG");

std::string FormatRect(const Rect& rect);
void PrintTo(const Rect& rect, std::ostream* out);

// One PNG chunk: length, type, data and its CRC, as a decoder expects it.
std::string PngChunk(const std::string& type, const std::string& data);
// The PNG signature followed by a header chunk for a width x height RGBA picture.
std::string PngHeader(std::uint32_t width, std::uint32_t height);
// A PNG whose text chunk claims `declaredLength` bytes and carries only a few.
std::string PngWithLyingTextChunk(std::uint32_t declaredLength);
