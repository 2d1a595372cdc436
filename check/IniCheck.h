#pragma once

#include "IniTable.h"
#include "ThemeCheck.h"

// Reports on one of the theme's ini files against the keys the program reads from it.
IniFileReport CheckIniFile(IniFile file, const std::string& path);
