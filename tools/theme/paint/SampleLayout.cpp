/*
 * Looks up picture sizes and layout values by exact name in the theme's tables; the first match
 * wins.
 */
#include "SampleLayout.h"

#include "IniTable.h"
#include "PictureTable.h"

#include <cstring>

namespace layout {

namespace {

int SampleValue(const char* section, const char* key)
{
    for (const IniKey& entry : LayoutKeys())
        if (std::strcmp(entry.section, section) == 0 && std::strcmp(entry.key, key) == 0)
            return entry.sampleValue;
    // A missing key counts as 0, so HeaderHeight could fall to 27.
    return 0;
}

} // namespace

QSize PictureSize(const char* id)
{
    for (const ThemePicture& picture : ThemePictures())
        if (std::strcmp(picture.id, id) == 0)
            return {picture.width, picture.height};
    // An unknown id gives QSize's default, -1 by -1.
    return {};
}

int HeaderHeight() { return SampleValue("ZHeader_1", "Padding_Top") + SampleValue("ZHeader_1", "Padding_Bottom") + 27; }

int SubHeaderHeight() { return PictureSize("aia_bg_std").height(); }

} // namespace layout
