#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

ScopedWorkDir::ScopedWorkDir() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        throw std::runtime_error("cannot enter a temporary folder");
}

ScopedWorkDir::~ScopedWorkDir() { QDir::setCurrent(m_previous); }

std::string ScopedWorkDir::Path() const { return m_dir.path().toStdString(); }

void WriteFile(const std::string& path, const std::string& bytes)
{
    const QString name = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void WritePicture(const std::string& path, int width, int height, QColor colour, const char* format)
{
    const QString name = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(name).path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    if (!image.save(name, format))
        throw std::runtime_error("cannot write picture " + path);
}

std::string FormatRect(const Rect& rect)
{
    std::ostringstream out;
    out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
    return out.str();
}

void PrintTo(const Rect& rect, std::ostream* out) { *out << FormatRect(rect); }
