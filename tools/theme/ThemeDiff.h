#pragma once

#include "ThemeCapture.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <vector>

struct DiffLimits {
    double threshold = 0.0;   // per pixel, 0..1 of the largest colour distance
    long maxDiffPixels = 0;   // changed pixels a variant may have and still pass
};

struct VariantChange {
    std::string name;
    QString label;
    bool inBefore = true;
    bool inAfter = true;
    long changedPixels = 0;
    QRect box;
    bool failed = false;  // beyond the limits, or drawn by one theme only
    QImage before, after, difference;
};

struct PictureChange {
    std::string id;
    std::string beforeFile, afterFile;  // empty: none loaded
    std::set<std::string> variants;     // the variants that look it up, in either theme
};

struct IniChange {
    std::string file, section, key;
    std::optional<std::string> before, after;  // nothing: the key is absent
};

struct ThemeDiff {
    std::vector<VariantChange> variants;  // changed ones first, then in sheet order
    std::vector<PictureChange> pictures;
    std::vector<IniChange> ini;

    // Whether a variant changed beyond the limits; the pictures and ini values explain what
    // changed and alone decide nothing, as a re-saved file draws the same pixels.
    bool Failed() const;
};

ThemeDiff DiffThemes(const ThemeCapture& before, const ThemeCapture& after, const DiffLimits& limits);
