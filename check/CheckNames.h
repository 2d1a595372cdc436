#pragma once

#include "PictureTable.h"

#include <string>

// The check's own English names (states, screens, moments, the program pictures' roles, damages,
// encodings, ini findings) in the language of the loaded program texts, for the text report and
// the window's check panel; the JSON report keeps them as they are. A name not in the table stays
// as it is.
std::string CheckName(const std::string& english);

// The screens and moments of `usage` in that language.
std::string UsageWords(Usage usage);
