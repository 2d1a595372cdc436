/*
 * Turns the raw log of a paint into described elements and answers which of them lies under a
 * point. Describe adds to each logged element its name, file, sizes and the way its file was
 * found, asking the view for the candidate paths of theme pictures. The hit tests then work on
 * that list alone, by index, and walk it backwards because later elements are drawn over earlier
 * ones. Missing pictures are looked for only after the ordinary search finds nothing.
 */
#include "PaintedElement.h"

#include "LumvexView.h"
#include "PathProbe.h"
#include "Paths.h"
#include "PictureTable.h"

#include <algorithm>
#include <cstdio>

namespace {

// An empty `file` means nothing was loaded: if a candidate path still exists as a regular file, it
// could not be decoded, otherwise the picture is missing. For a loaded file the fallback test
// comes first, so a fallback picture that was also matched by letter case is reported as
// DefaultIcons.
FoundAs ThemePictureFound(const CLumvexView& view, const std::string& id, const std::string& file)
{
    const std::vector<ThemeImageCandidate> candidates = view.ThemeImageCandidates(id);
    if (file.empty()) {
        const bool bAnyFile = std::any_of(candidates.begin(), candidates.end(),
                                          [](const ThemeImageCandidate& candidate) { return IsRegularFile(candidate.path); });
        return bAnyFile ? FoundAs::Undecodable : FoundAs::Missing;
    }
    for (const ThemeImageCandidate& candidate : candidates) {
        if (candidate.path == file && candidate.bFallback)
            return FoundAs::DefaultIcons;
    }
    return FoundByLetterCase(file) ? FoundAs::LetterCase : FoundAs::Found;
}

PaintedElement Describe(const CLumvexView& view, const DrawnElement& drawn)
{
    PaintedElement element;
    element.drawn = drawn;
    element.rect = drawn.rect;
    switch (drawn.kind) {
    case DrawnElement::Kind::Picture:
        element.file = drawn.picture.Source();
        element.width = int(drawn.picture.GetWidth());
        element.height = int(drawn.picture.GetHeight());
        // Without a theme id the picture is one of the program's own: its path serves as its name,
        // and the table sizes stay 0.
        if (drawn.themeId.empty()) {
            element.name = element.file;
            element.found = FoundByLetterCase(element.file) ? FoundAs::LetterCase : FoundAs::Found;
            break;
        }
        element.name = drawn.themeId;
        element.found = ThemePictureFound(view, drawn.themeId, element.file);
        if (const ThemePicture* row = FindThemePicture(drawn.themeId)) {
            element.tableWidth = row->width;
            element.tableHeight = row->height;
        }
        // Where the caller took a side from the picture, a missing one would have had the table's.
        if (drawn.picture.IsEmpty()) {
            // Each side is filled in separately, so one that the caller fixed is kept. With left
            // 10, right 10 and a table width of 48, right becomes 58. An id absent from the table
            // has size 0 and the rectangle stays empty.
            if (element.rect.right == element.rect.left)
                element.rect.right = WrapAdd(element.rect.left, element.tableWidth);
            if (element.rect.bottom == element.rect.top)
                element.rect.bottom = WrapAdd(element.rect.top, element.tableHeight);
        }
        break;
    case DrawnElement::Kind::Text:
        element.name = drawn.text;
        break;
    case DrawnElement::Kind::Fill:
        element.name = ColourText(drawn.colour);
        break;
    }
    return element;
}

} // namespace

Rect PaintedElement::Visible() const
{
    // With no overlap the result is inverted, not zero-sized: a rectangle from 0 to 10 under a
    // clip from 20 to 30 gets left 20 and right 10. Callers must test for emptiness or compare
    // both sides.
    if (!drawn.clip)
        return rect;
    return Rect{std::max(rect.left, drawn.clip->left), std::max(rect.top, drawn.clip->top),
                std::min(rect.right, drawn.clip->right), std::min(rect.bottom, drawn.clip->bottom)};
}

bool PaintedElement::Covers(int x, int y) const
{
    const Rect visible = Visible();
    // Right and bottom are exclusive, so two elements that share an edge never both claim the
    // point on it.
    if (visible.IsEmpty() || x < visible.left || y < visible.top || x >= visible.right || y >= visible.bottom)
        return false;
    // The full rectangle is passed, not the visible part, because the clip hides pixels without
    // moving the picture's origin.
    if (IsPicture())
        return drawn.picture.CoversAt(rect, x, y);
    return true;
}

std::vector<PaintedElement> DescribeElements(const CLumvexView& view, const ElementLog& log)
{
    std::vector<PaintedElement> elements;
    elements.reserve(log.size());
    for (const DrawnElement& drawn : log)
        elements.push_back(Describe(view, drawn));
    return elements;
}

std::vector<std::size_t> ElementsAt(const std::vector<PaintedElement>& elements, int x, int y)
{
    std::vector<std::size_t> found;
    // Testing before decrementing lets the unsigned index stop after 0 and makes an empty list
    // skip the loop.
    for (std::size_t i = elements.size(); i-- > 0;) {
        if (elements[i].Covers(x, y))
            found.push_back(i);
    }
    return found;
}

namespace {

// A missing picture has no pixels to test, so its visible rectangle decides. Only theme pictures
// qualify, and the topmost one is returned.
std::optional<std::size_t> MissingPictureAt(const std::vector<PaintedElement>& elements, int x, int y)
{
    for (std::size_t i = elements.size(); i-- > 0;) {
        const PaintedElement& element = elements[i];
        const Rect seen = element.Visible();
        if (element.IsPicture() && element.drawn.picture.IsEmpty() && !element.drawn.themeId.empty()
            && x >= seen.left && y >= seen.top && x < seen.right && y < seen.bottom)
            return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> ElementUnder(const std::vector<PaintedElement>& elements, int x, int y)
{
    const std::vector<std::size_t> covering = ElementsAt(elements, x, y);
    if (!covering.empty())
        return covering.front();
    return MissingPictureAt(elements, x, y);
}

std::optional<std::size_t> ThemePictureUnder(const std::vector<PaintedElement>& elements, int x, int y)
{
    // Texts, fills and the program's own pictures are passed over here, so a theme picture beneath
    // them can still be chosen.
    for (std::size_t index : ElementsAt(elements, x, y)) {
        if (elements[index].IsPicture() && !elements[index].drawn.themeId.empty())
            return index;
    }
    return MissingPictureAt(elements, x, y);
}

const char* FoundAsText(FoundAs found)
{
    switch (found) {
    case FoundAs::Found:
        return "found";
    case FoundAs::LetterCase:
        return "letter-case fallback";
    case FoundAs::DefaultIcons:
        return "default_icons fallback";
    case FoundAs::Missing:
        return "missing";
    case FoundAs::Undecodable:
        return "undecodable";
    }
    return "";
}

std::string ColourText(Colour colour)
{
    // Seven characters and the terminating null fill the array exactly. Red is the lowest byte:
    // 0x00CC00FF gives "#FF00CC".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(colour & 0xFF), unsigned((colour >> 8) & 0xFF),
                  unsigned((colour >> 16) & 0xFF));
    return text;
}
