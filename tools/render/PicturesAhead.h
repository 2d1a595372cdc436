#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

class CLumvexView;

// While it lives, threads on the other cores decode the pictures the catalogue says the
// screens draw into the shared picture cache, so that paints made meanwhile, one after another,
// find them decoded. Only while the cache is on, not noting used files, and has room: what it
// holds is always what the files hold. `view` gives the image folder and must outlive it.
class PicturesAhead {
public:
    explicit PicturesAhead(const CLumvexView& view);
    // Waits for the rest to be decoded; the paints are usually longer.
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

private:
    void Work();
    void Decode(std::size_t i);

    const CLumvexView& m_view;
    std::vector<std::string> m_programFiles;
    std::vector<std::string> m_ids;
    std::atomic<std::size_t> m_next{0};
    std::vector<std::jthread> m_threads;
};
