#pragma once

#include "ThemeCheck.h"

#include <string>

// The report as a terminal reads it: the problems as tables, then a summary per screen.
// `bEveryPicture` lists the pictures that are fine too.
std::string CheckReportText(const ThemeReport& report, bool bEveryPicture);
