#pragma once

#include <string>
#include <thread>
#include <vector>

// While the window is built, other cores decode the program's pictures of the first frame into
// the shared picture cache: the phone body, which sizes the pane, the wallpaper and the idle
// overlay. Only while the cache is on, so what the paint finds is what a decode of its own
// would give. Reads the shared paths when made.
class FirstFramePictures {
public:
    FirstFramePictures();
    // Waits for decodes still running.
    ~FirstFramePictures() = default;
    FirstFramePictures(const FirstFramePictures&) = delete;
    FirstFramePictures& operator=(const FirstFramePictures&) = delete;

private:
    std::vector<std::jthread> m_threads;
};
