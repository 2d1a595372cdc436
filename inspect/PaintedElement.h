#pragma once

#include "DrawnElement.h"
#include "Rect.h"

#include <optional>
#include <string>
#include <vector>

class CLumvexView;

// How the file of a picture was found.
enum class FoundAs { Found, LetterCase, DefaultIcons, Missing, Undecodable };

// One element of a paint, named as a designer looks for it: shared by the
// inspector, the element list, the renderer's --at and --elements, the check
// panel's outline and the missing-picture marks.
struct PaintedElement {
    DrawnElement drawn;
    std::string name;      // theme id, the program picture's path, or #RRGGBB for a fill
    std::string file;      // as the lookup built it; empty when no file loaded
    FoundAs found = FoundAs::Found;
    Rect rect;             // where it was drawn; a missing picture at its own size takes the table's size
    int width = 0;         // the picture's own size
    int height = 0;
    int tableWidth = 0;    // the size the picture table gives; 0 when the table has no such id
    int tableHeight = 0;

    bool IsPicture() const { return drawn.kind == DrawnElement::Kind::Picture; }
    // Missing, or a default_icons\ placeholder: worth a designer's eye.
    bool NeedsMark() const { return found == FoundAs::Missing || found == FoundAs::DefaultIcons; }
    // The part of `rect` the surface let through.
    Rect Visible() const;
    // Whether what was drawn covers pane point (x, y): a picture where its pixel is not
    // fully transparent, a text's lines, a fill.
    bool Covers(int x, int y) const;
};

// The elements of the paint just made into `log`, in drawing order.
std::vector<PaintedElement> DescribeElements(const CLumvexView& view, const ElementLog& log);

// Indexes of the elements covering (x, y), topmost first.
std::vector<std::size_t> ElementsAt(const std::vector<PaintedElement>& elements, int x, int y);

// What a designer points at: the topmost element covering (x, y), or else the topmost missing
// picture whose rectangle holds it.
std::optional<std::size_t> ElementUnder(const std::vector<PaintedElement>& elements, int x, int y);
// The theme picture a dropped file would replace at (x, y): the topmost covering theme picture
// (a label over its background gives way to it), or else a missing one there.
std::optional<std::size_t> ThemePictureUnder(const std::vector<PaintedElement>& elements, int x, int y);

const char* FoundAsText(FoundAs found);
// "#RRGGBB" for a surface colour.
std::string ColourText(Colour colour);
