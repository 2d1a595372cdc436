#pragma once

#include <string>

class Image;

// The program's own pictures under cfg\ (the phone body, the overlays, the pressed keys, the
// default wallpaper) come with the program: a working folder that lacks one shows the copy
// installed with it rather than nothing.

// Looks for the installed copies from the folder the program runs from: the build tree's
// sample (bin/../sample/cfg) or an install's data folder (bin/../share/orvanta/cfg).
void FindInstalledPictures(const std::string& programFolder);
// The folder of the installed copies, absolute; empty when there is none.
void SetInstalledPictureFolder(const std::string& folder);
const std::string& InstalledPictureFolder();

// The installed copy standing in for `programPath` (a path under cfg\ the working folder
// lacks); empty when the working folder has the file, the path is not under cfg\ or no
// copy is installed.
std::string InstalledCopyFor(const std::string& programPath);

// Loads `programPath`, or its installed copy when the working folder lacks the file. A
// file that is there but does not decode stays empty: the designer's file is not hidden.
bool LoadProgramPicture(Image& image, const std::string& programPath);
