// The exit save over and over, for a test that kills it at random moments.
//   exit_save_child loop   saves paths A and B in turn until killed; writes one
//                          byte on standard output once it starts saving
//   exit_save_child once   saves paths A once
//   exit_save_child full   saves paths A once while no file may grow past 8 bytes
//   exit_save_child nobody saves paths A once as a user that owns nothing here

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"

#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

struct Paths {
    const char* icon;
    const char* ini;
    const char* wallpaper;
};

// Kept in step with ExitSaveKillTest.cpp.
constexpr Paths kPathsA{"/themes/a/icons/", "/themes/a/ini/", "cfg\\a.jpg"};
constexpr Paths kPathsB{"/themes/bb/icons/", "/themes/bb/ini/", "cfg\\bb.jpg"};

void Save(CLumvexView& view, const Paths& paths)
{
    view.m_strIconPath = paths.icon;
    view.m_strIniPath = paths.ini;
    view.m_strWallpaper = paths.wallpaper;
    view.OnDestroy();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const char* mode = argv[1];
    CLumvexDoc doc;
    OffscreenHost host(1, 1);
    CLumvexView view(host);

#ifndef _WIN32
    if (std::strcmp(mode, "full") == 0) {
        // As a full disk: every write past the limit fails.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
    } else if (std::strcmp(mode, "nobody") == 0 && geteuid() == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            return 3;
    }
#endif
    if (std::strcmp(mode, "loop") != 0) {
        Save(view, kPathsA);
        return 0;
    }
    std::fputc('!', stdout);
    std::fflush(stdout);
    for (;;) {
        Save(view, kPathsA);
        Save(view, kPathsB);
    }
}
