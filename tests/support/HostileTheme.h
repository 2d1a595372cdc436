#pragma once

#include <cstdint>

// Writes ini\common.ini and ini\mainmenu.ini with `value` in every layout key
// the program reads (paddings, cell size, spacing, colours) and `fontSize` as
// the size of every font style: the values a hostile theme may hold.
void WriteHostileThemeIni(std::int32_t value, std::int32_t fontSize);
