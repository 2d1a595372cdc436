/*
 * Puts the findings of a ThemeDiff into words, as lines of text or as one JSON object. Both forms
 * walk the same three lists, variants, pictures and ini values, and take their verdict from
 * diff.Failed(), which also decides the exit status of RunDiff. VariantSummary is shared with the
 * HTML page, so the two describe a variant in the same words.
 */
#include "DiffReport.h"

#include "ProgramTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using ProgramTexts::translate;

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Found(const std::string& file) { return file.empty() ? translate("orvanta-theme", "(none found)") : file; }

// The quotes keep an empty value apart from a missing one: a key set to nothing shows as "", a key
// that is not there as (absent).
std::string Value(const std::optional<std::string>& value)
{
    return value ? "\"" + *value + "\"" : translate("orvanta-theme", "(absent)");
}

// A missing value becomes JSON null, while an empty one stays an empty string.
QJsonValue JsonValue(const std::optional<std::string>& value) { return value ? QJsonValue(Text(*value)) : QJsonValue(); }

// null when no file loaded.
QJsonValue JsonFile(const std::string& file) { return file.empty() ? QJsonValue() : QJsonValue(Text(file)); }

} // namespace

// The order of the tests matters: a variant that only one theme has is reported as such before its
// pixel count is looked at. Three changed pixels in a 2 x 2 box at 8, 30 that did not fail read "3
// pixels changed in 2 x 2 at 8, 30 (within the limits)".
std::string VariantSummary(const VariantChange& change)
{
    if (!change.inBefore)
        return translate("orvanta-theme", "only in the second theme");
    if (!change.inAfter)
        return translate("orvanta-theme", "only in the first theme");
    if (change.changedPixels == 0)
        return translate("orvanta-theme", "identical");
    const QRect& box = change.box;
    const std::string summary =
        Filled(translate("orvanta-theme", "%1 pixels changed in %2 x %3 at %4, %5"),
               {std::to_string(change.changedPixels), std::to_string(box.width()), std::to_string(box.height()),
                std::to_string(box.x()), std::to_string(box.y())});
    return change.failed ? summary : Filled(translate("orvanta-theme", "%1 (within the limits)"), {summary});
}

std::string DiffReportText(const ThemeDiff& diff)
{
    std::string out;
    for (const VariantChange& change : diff.variants) {
        std::string name = change.name;
        // Pads names to a column of 30 and keeps at least two spaces after longer ones: a name of
        // 12 characters gets 18 spaces, one of 35 gets 2.
        name.resize(std::max<std::size_t>(name.size() + 2, 30), ' ');
        out += name + VariantSummary(change) + "\n";
    }
    if (!diff.pictures.empty())
        out += "\n" + translate("orvanta-theme", "Pictures whose files differ:") + "\n";
    for (const PictureChange& picture : diff.pictures)
        out += "  " + picture.id + "  " + Found(picture.beforeFile) + " -> " + Found(picture.afterFile) + "\n";
    if (!diff.ini.empty())
        out += "\n" + translate("orvanta-theme", "Ini values that differ:") + "\n";
    for (const IniChange& change : diff.ini)
        out += "  " + change.file + " [" + change.section + "] " + change.key + ": " + Value(change.before) + " -> "
               + Value(change.after) + "\n";
    out += "\n"
           + (diff.Failed() ? translate("orvanta-theme", "Changed.")
                            : translate("orvanta-theme", "No change beyond the limits."))
           + "\n";
    return out;
}

std::string DiffReportJson(const ThemeDiff& diff)
{
    QJsonArray variants;
    for (const VariantChange& change : diff.variants) {
        QJsonObject variant{{"name", Text(change.name)},       {"label", change.label},
                            {"inBefore", change.inBefore},      {"inAfter", change.inAfter},
                            {"changedPixels", qint64(change.changedPixels)}, {"failed", change.failed}};
        // The box is left out when it is empty, so a reader must not count on the key being there.
        if (!change.box.isEmpty())
            variant.insert("box", QJsonObject{{"x", change.box.x()}, {"y", change.box.y()},
                                              {"width", change.box.width()}, {"height", change.box.height()}});
        variants.append(variant);
    }
    QJsonArray pictures;
    for (const PictureChange& picture : diff.pictures) {
        QJsonArray drawnIn;
        for (const std::string& name : picture.variants)
            drawnIn.append(Text(name));
        pictures.append(QJsonObject{{"id", Text(picture.id)}, {"before", JsonFile(picture.beforeFile)},
                                    {"after", JsonFile(picture.afterFile)}, {"variants", drawnIn}});
    }
    QJsonArray ini;
    for (const IniChange& change : diff.ini)
        ini.append(QJsonObject{{"file", Text(change.file)}, {"section", Text(change.section)}, {"key", Text(change.key)},
                               {"before", JsonValue(change.before)}, {"after", JsonValue(change.after)}});
    // "changed" is the verdict against the limits, not a sign that the lists hold entries: a
    // variant can have changedPixels above 0 and "failed" false.
    const QJsonObject report{{"changed", diff.Failed()}, {"variants", variants}, {"pictures", pictures}, {"ini", ini}};
    // The indented form ends with a newline, so the caller can print it as it is.
    return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}
