#pragma once

#include <thread>

// Fontconfig reads its configuration and font caches on first use, milliseconds the toolkit
// would otherwise spend before its first text. Made before the toolkit's application object,
// this does that reading on another core meanwhile, and waits for it when it goes. Where the
// fonts are not fontconfig's it does nothing.
class FontSetUpAhead {
public:
    FontSetUpAhead();
    ~FontSetUpAhead() = default;
    FontSetUpAhead(const FontSetUpAhead&) = delete;
    FontSetUpAhead& operator=(const FontSetUpAhead&) = delete;

private:
    std::jthread m_thread;
};
