/*
 * Gives fuzz targets a GUI application, a scratch folder and a way to write input files. The
 * application and the folder come from static initialisers, so the first call does the work and
 * later calls reuse it.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

void StartOffscreenApplication()
{
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "orvanta-fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        // The process id keeps fuzzers running side by side out of each other's files.
        const QString path = base + QStringLiteral("/orvanta-fuzz-") + QString::number(getpid());
        QDir().mkpath(path + QStringLiteral("/cfg"));
        return path.toStdString();
    }();
    return folder;
}

InScratchFolder::InScratchFolder() : m_previous(QDir::currentPath().toStdString())
{
    QDir::setCurrent(QString::fromStdString(ScratchFolder()));
}

InScratchFolder::~InScratchFolder() { QDir::setCurrent(QString::fromStdString(m_previous)); }

void WriteWholeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // Stops the run rather than let a target read a missing or half-written file.
    if (!file)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}
