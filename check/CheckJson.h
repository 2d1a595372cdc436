#pragma once

#include "ThemeCheck.h"

#include <string>

// The whole report as one JSON object, for scripts.
std::string CheckReportJson(const ThemeReport& report);
