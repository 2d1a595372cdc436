/*
 * Formats painted elements as text, either one tab-separated line for a single element or a JSON
 * array for a whole list. Both forms take their values from a PaintedElement that is already
 * described, and neither looks at files or at the view. Values that do not apply become "-" in the
 * line form and null in JSON, so the columns and keys stay the same for each kind.
 */
#include "ElementReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

std::string RectText(const Rect& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + ","
           + std::to_string(rect.bottom);
}

// A text's line breaks would break the line format.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\t')
            line += "\\t";
        else
            line += c;
    }
    return line;
}

std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

QJsonValue Text(const std::string& text) { return QString::fromStdString(text); }

// A default-constructed QJsonValue is null, which keeps "no file" distinct from an empty string.
QJsonValue TextOrNull(const std::string& text) { return text.empty() ? QJsonValue() : Text(text); }

QJsonArray Pair(int a, int b) { return QJsonArray{a, b}; }

const char* KindText(DrawnElement::Kind kind)
{
    switch (kind) {
    case DrawnElement::Kind::Picture:
        return "picture";
    case DrawnElement::Kind::Text:
        return "text";
    case DrawnElement::Kind::Fill:
        return "fill";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about a kind without a case.
    return "";
}

} // namespace

std::string ElementLine(const PaintedElement& element)
{
    const std::string rect = RectText(element.rect);
    switch (element.drawn.kind) {
    case DrawnElement::Kind::Picture:
        return "picture\t" + element.name + "\t" + OrDash(element.file) + "\t" + rect;
    case DrawnElement::Kind::Text:
        // The drawn text is the one field escaped here, since a tab or line break in it would
        // shift the columns or split the line.
        return "text\t" + OneLine(element.drawn.text) + "\t"
               + (element.drawn.fontSection ? element.drawn.fontSection : "-") + "\t" + rect;
    case DrawnElement::Kind::Fill:
        return "fill\t" + element.name + "\t-\t" + rect;
    }
    return {};
}

std::string ElementsJson(const std::vector<PaintedElement>& elements)
{
    // One element a line, so a script can pick lines out as well as parse the whole.
    std::string json = "[";
    // The separator goes before each object and changes after the first, so no comma trails the
    // last one. An empty list gives "[", a line break and "]".
    const char* separator = "\n";
    for (const PaintedElement& element : elements) {
        // The picture-only values are written as null for texts and fills instead of being left
        // out. A picture whose id is not in the table has tableWidth 0 and gets a null tableSize
        // too.
        const bool bPicture = element.IsPicture();
        QJsonObject object{
            {"kind", KindText(element.drawn.kind)},
            {"name", Text(element.name)},
            {"file", bPicture ? TextOrNull(element.file) : QJsonValue()},
            {"found", bPicture ? QJsonValue(FoundAsText(element.found)) : QJsonValue()},
            {"rect", QJsonArray{element.rect.left, element.rect.top, element.rect.right, element.rect.bottom}},
            {"size", bPicture ? QJsonValue(Pair(element.width, element.height)) : QJsonValue()},
            {"tableSize", bPicture && element.tableWidth > 0 ? QJsonValue(Pair(element.tableWidth, element.tableHeight))
                                                             : QJsonValue()},
            {"text", element.drawn.kind == DrawnElement::Kind::Text ? Text(element.drawn.text) : QJsonValue()},
            {"fontSection", element.drawn.fontSection ? QJsonValue(element.drawn.fontSection) : QJsonValue()},
        };
        // The compact form has no line breaks of its own and JSON escapes those inside strings,
        // which is what keeps an object on one line. QJsonObject orders its keys by name, so the
        // output does not follow the order written above.
        json += separator + QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
        separator = ",\n";
    }
    return json + "\n]\n";
}
