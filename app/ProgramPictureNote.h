#pragma once

#include <QString>

#include <string>

// What the status bar says once at start when the working folder lacks some of the program's
// own pictures: which ones the installed copies stand in for, or why the phone body is
// missing. Empty when the folder has them all. `wallpaper` is the one cfg\cfg.ini names;
// `bWorkDirGiven` is set when -C named the folder, so that it is not advised again.
QString ProgramPictureNote(const std::string& wallpaper, bool bWorkDirGiven);
