#pragma once

#include "ThemeDiff.h"

#include <QString>

// Writes, into `folder`, the before, after and difference picture of every variant that changed
// and index.html: a page that needs nothing but these files, changed variants first, each with a
// slider and an onion view, then the pictures and ini values that differ. Returns an empty string
// or what could not be written.
QString WriteHtmlReport(const ThemeDiff& diff, const QString& folder);
