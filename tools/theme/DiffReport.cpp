#include "DiffReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Found(const std::string& file) { return file.empty() ? "(none found)" : file; }

std::string Value(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "(absent)"; }

QJsonValue JsonValue(const std::optional<std::string>& value) { return value ? QJsonValue(Text(*value)) : QJsonValue(); }

// null when no file loaded.
QJsonValue JsonFile(const std::string& file) { return file.empty() ? QJsonValue() : QJsonValue(Text(file)); }

} // namespace

std::string VariantSummary(const VariantChange& change)
{
    if (!change.inBefore)
        return "only in the second theme";
    if (!change.inAfter)
        return "only in the first theme";
    if (change.changedPixels == 0)
        return "identical";
    const QRect& box = change.box;
    return std::to_string(change.changedPixels) + " pixels changed in " + std::to_string(box.width()) + " x "
           + std::to_string(box.height()) + " at " + std::to_string(box.x()) + ", " + std::to_string(box.y())
           + (change.failed ? "" : " (within the limits)");
}

std::string DiffReportText(const ThemeDiff& diff)
{
    std::string out;
    for (const VariantChange& change : diff.variants) {
        std::string name = change.name;
        name.resize(std::max<std::size_t>(name.size() + 2, 30), ' ');
        out += name + VariantSummary(change) + "\n";
    }
    if (!diff.pictures.empty())
        out += "\nPictures whose files differ:\n";
    for (const PictureChange& picture : diff.pictures)
        out += "  " + picture.id + "  " + Found(picture.beforeFile) + " -> " + Found(picture.afterFile) + "\n";
    if (!diff.ini.empty())
        out += "\nIni values that differ:\n";
    for (const IniChange& change : diff.ini)
        out += "  " + change.file + " [" + change.section + "] " + change.key + ": " + Value(change.before) + " -> "
               + Value(change.after) + "\n";
    out += diff.Failed() ? "\nChanged.\n" : "\nNo change beyond the limits.\n";
    return out;
}

std::string DiffReportJson(const ThemeDiff& diff)
{
    QJsonArray variants;
    for (const VariantChange& change : diff.variants) {
        QJsonObject variant{{"name", Text(change.name)},       {"label", change.label},
                            {"inBefore", change.inBefore},      {"inAfter", change.inAfter},
                            {"changedPixels", qint64(change.changedPixels)}, {"failed", change.failed}};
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
    const QJsonObject report{{"changed", diff.Failed()}, {"variants", variants}, {"pictures", pictures}, {"ini", ini}};
    return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}
