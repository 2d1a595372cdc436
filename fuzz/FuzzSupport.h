#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The offscreen GUI application fonts and pictures need, made once per process.
void StartOffscreenApplication();

// A private scratch folder for this process (in memory where the system has
// one), with a cfg folder in it, made once.
const std::string& ScratchFolder();

// Works in the scratch folder while it lives; libFuzzer reads and writes its
// corpus by the paths it was given, relative to the folder it started in.
class InScratchFolder {
public:
    InScratchFolder();
    ~InScratchFolder();
    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;

private:
    std::string m_previous;
};

// Replaces a file with `size` bytes.
void WriteWholeFile(const std::string& path, const std::uint8_t* data, std::size_t size);
