#pragma once

#include "ThemeCheck.h"

#include <string>
#include <vector>

// The report as a terminal reads it: the problems as tables, then a summary per screen.
// `bEveryPicture` lists the pictures that are fine too.
std::string CheckReportText(const ThemeReport& report, bool bEveryPicture);

// The report's pictures worst first, in the table's order within a state: the order every
// listing of the report uses.
std::vector<const PictureFinding*> PicturesWorstFirst(const ThemeReport& report);
