#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>

// A working folder with a theme of `pictures` icons and an ini file of `keys` keys, entered for the
// benchmark's life.
class BenchFolder {
public:
    BenchFolder(int pictures, int keys) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
        QDir().mkpath("icons");
        QDir().mkpath("ini");
        QDir().mkpath("default_icons");
        QImage picture(49, 49, QImage::Format_ARGB32);
        picture.fill(QColor(40, 120, 200, 200));
        for (int i = 0; i < pictures; ++i)
            picture.save(QString("icons/icon_%1_std.png").arg(i));
        picture.save("default_icons/fallback_only.bmp", "BMP");
        QFile ini("ini/common.ini");
        ini.open(QIODevice::WriteOnly);
        for (int i = 0; i < keys; ++i)
            ini.write(QString("[Section_%1]\nStyle=1\nSize=22\nColor=0x123456\n").arg(i).toUtf8());
    }
    ~BenchFolder() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// An existing working folder, entered for the benchmark's life.
class EnteredFolder {
public:
    explicit EnteredFolder(const QString& folder) : m_previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~EnteredFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};
