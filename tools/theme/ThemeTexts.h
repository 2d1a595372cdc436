#pragma once

#include "ProgramTexts.h"

#include <QString>

#include <string>

// A message of the tool, already translated, for the parts that report in QString.
inline QString Said(const std::string& translated) { return QString::fromStdString(translated); }
