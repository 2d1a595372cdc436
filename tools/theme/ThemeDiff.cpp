#include "ThemeDiff.h"

#include "PixelDiff.h"

#include <algorithm>

namespace {

const CapturedVariant* FindVariant(const ThemeCapture& capture, const std::string& name)
{
    for (const CapturedVariant& variant : capture.variants)
        if (variant.name == name)
            return &variant;
    return nullptr;
}

// The names of both themes' variants, the before theme's order first.
std::vector<std::string> VariantNames(const ThemeCapture& before, const ThemeCapture& after)
{
    std::vector<std::string> names;
    for (const ThemeCapture* capture : {&before, &after})
        for (const CapturedVariant& variant : capture->variants)
            if (std::find(names.begin(), names.end(), variant.name) == names.end())
                names.push_back(variant.name);
    return names;
}

VariantChange CompareVariant(const CapturedVariant* a, const CapturedVariant* b, const DiffLimits& limits)
{
    const CapturedVariant& some = a ? *a : *b;
    VariantChange change;
    change.name = some.name;
    change.label = some.label;
    change.inBefore = a != nullptr;
    change.inAfter = b != nullptr;
    if (a)
        change.before = a->display;
    if (b)
        change.after = b->display;
    if (!a || !b) {
        change.failed = true;
        return change;
    }
    PixelDiff pixels = ComparePixels(a->display, b->display, limits.threshold);
    change.changedPixels = pixels.changed;
    change.box = pixels.box;
    change.difference = std::move(pixels.difference);
    change.failed = pixels.changed > limits.maxDiffPixels;
    return change;
}

std::vector<PictureChange> ComparePictures(const ThemeCapture& before, const ThemeCapture& after)
{
    std::map<std::string, PictureChange> changes;
    const PictureUse none;
    auto consider = [&](const std::string& id) {
        const auto a = before.pictures.find(id);
        const auto b = after.pictures.find(id);
        const PictureUse& useA = a == before.pictures.end() ? none : a->second;
        const PictureUse& useB = b == after.pictures.end() ? none : b->second;
        // Found in both with the same bytes, or missing in both, is no change.
        if (useA.hash == useB.hash)
            return;
        PictureChange& change = changes[id];
        change.id = id;
        change.beforeFile = useA.file;
        change.afterFile = useB.file;
        change.variants = useA.variants;
        change.variants.insert(useB.variants.begin(), useB.variants.end());
    };
    for (const auto& [id, use] : before.pictures)
        consider(id);
    for (const auto& [id, use] : after.pictures)
        consider(id);
    std::vector<PictureChange> out;
    for (auto& [id, change] : changes)
        out.push_back(std::move(change));
    return out;
}

std::vector<IniChange> CompareIni(const ThemeCapture& before, const ThemeCapture& after)
{
    std::map<std::string, IniChange> changes;
    auto consider = [&](const std::string& joined) {
        const auto a = before.ini.find(joined);
        const auto b = after.ini.find(joined);
        std::optional<std::string> valueA, valueB;
        if (a != before.ini.end())
            valueA = a->second.value;
        if (b != after.ini.end())
            valueB = b->second.value;
        if (valueA == valueB)
            return;
        const IniValue& named = a != before.ini.end() ? a->second : b->second;
        std::string file, section, key;
        SplitIniValueKey(joined, file, section, key);
        changes[joined] = {file, named.section, named.key, valueA, valueB};
    };
    for (const auto& [joined, value] : before.ini)
        consider(joined);
    for (const auto& [joined, value] : after.ini)
        consider(joined);
    std::vector<IniChange> out;
    for (auto& [joined, change] : changes)
        out.push_back(std::move(change));
    return out;
}

} // namespace

bool ThemeDiff::Failed() const
{
    return std::any_of(variants.begin(), variants.end(), [](const VariantChange& v) { return v.failed; });
}

ThemeDiff DiffThemes(const ThemeCapture& before, const ThemeCapture& after, const DiffLimits& limits)
{
    ThemeDiff diff;
    for (const std::string& name : VariantNames(before, after))
        diff.variants.push_back(CompareVariant(FindVariant(before, name), FindVariant(after, name), limits));
    std::stable_partition(diff.variants.begin(), diff.variants.end(), [](const VariantChange& v) {
        return v.failed || v.changedPixels > 0;
    });
    diff.pictures = ComparePictures(before, after);
    diff.ini = CompareIni(before, after);
    return diff;
}
