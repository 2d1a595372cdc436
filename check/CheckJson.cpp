/*
 * Turns a finished ThemeReport into indented JSON text without changing the report.
 * CheckReportJson walks the report's lists, lets one helper build the object for each entry, and
 * hangs the resulting arrays under one root object. States, roles, screen names and ini kinds go
 * out in their built-in English, so scripts can match them whatever language is loaded. Optional
 * members are mostly left out when they have no value, so a reader must test for the key.
 */
#include "CheckJson.h"

#include "ScreenId.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// fromStdString decodes the bytes as UTF-8, so the report's strings must be in that encoding to
// come out unchanged.
QString Text(const std::string& text) { return QString::fromStdString(text); }

QJsonArray Strings(const std::vector<std::string>& items)
{
    QJsonArray array;
    for (const std::string& item : items)
        array.append(Text(item));
    return array;
}

// Tests the usage bits screen by screen, so bits that stand for no screen add nothing to this
// array.
QJsonArray ScreensOf(Usage usage)
{
    QJsonArray screens;
    for (int screen = 0; screen < kScreenCount; ++screen)
        if (usage & On(screen))
            screens.append(QString::fromLatin1(kScreenNames[screen]));
    return screens;
}

// The finding's picture pointer is followed without a test, so it must point to a living table
// entry even when no file was found.
QJsonObject PictureObject(const PictureFinding& finding)
{
    // An empty file name becomes JSON null rather than a missing key, so "file" can be read on
    // every picture.
    QJsonObject object{
        {"id", Text(finding.id)},
        {"state", QString::fromLatin1(PictureStateName(finding.state))},
        {"problem", IsProblem(finding.state)},
        {"file", finding.file.empty() ? QJsonValue() : QJsonValue(Text(finding.file))},
        {"standardSize", QJsonArray{finding.picture->width, finding.picture->height}},
        {"role", QString::fromLatin1(finding.picture->role)},
        {"screens", ScreensOf(finding.picture->usage)},
        {"seenOn", Text(UsageText(finding.picture->usage))},
    };
    // The measured size exists only with a file: a missing picture has "standardSize" and a null
    // "file", but no "size".
    if (!finding.file.empty())
        object["size"] = QJsonArray{finding.width, finding.height};
    if (!finding.diskName.empty())
        object["diskName"] = Text(finding.diskName);
    // The reason is written only along with the file it explains; "file" is tested on its own, so
    // an object can name both.
    if (!finding.brokenFile.empty()) {
        object["undecodableFile"] = Text(finding.brokenFile);
        object["undecodableReason"] = Text(finding.brokenReason);
    }
    if (!finding.damage.empty())
        object["damage"] = Text(finding.damage);
    return object;
}

QJsonObject ProgramPictureObject(const ProgramPictureFinding& finding)
{
    QJsonObject object{{"file", Text(finding.file)},
                       {"state", QString::fromLatin1(PictureStateName(finding.state))},
                       {"problem", IsProblem(finding.state)},
                       {"role", QString::fromLatin1(finding.role)}};
    // The width alone decides: 0 means there is no size to give, and the key is left out.
    if (finding.width)
        object["size"] = QJsonArray{finding.width, finding.height};
    if (!finding.note.empty())
        object["note"] = Text(finding.note);
    if (!finding.installedCopy.empty())
        object["installedCopy"] = Text(finding.installedCopy);
    return object;
}

QJsonObject Ini(const IniFileReport& ini)
{
    QJsonArray findings;
    for (const IniFinding& finding : ini.findings) {
        QJsonObject object{{"line", finding.line},
                           {"kind", QString::fromLatin1(IniFindingName(finding.kind))},
                           {"problem", finding.bProblem},
                           {"section", Text(finding.section)}};
        // An empty key marks a finding about the section line itself, which has neither key nor
        // value to show.
        if (!finding.key.empty()) {
            object["key"] = Text(finding.key);
            object["value"] = Text(finding.value);
        }
        if (!finding.nearest.empty())
            object["nearest"] = Text(finding.nearest);
        // For other kinds readsAs carries no result, so it is not written.
        if (finding.kind == IniFindingKind::NotAnInteger)
            object["readsAs"] = finding.readsAs;
        findings.append(object);
    }
    QJsonArray missingKeys;
    for (const MissingKey& missing : ini.missingKeys)
        missingKeys.append(QJsonObject{
            {"section", Text(missing.section)}, {"key", Text(missing.key)}, {"default", missing.defaultValue}});
    // A file that was not found still gets its object: CheckIniFile returns before filling either
    // list, so both arrays are empty and "encoding" is absent.
    QJsonObject object{{"name", Text(ini.name)}, {"path", Text(ini.path)},       {"found", ini.bFound},
                       {"findings", findings},   {"missingKeys", missingKeys}};
    if (ini.bFound)
        object["encoding"] = Text(ini.encoding);
    return object;
}

} // namespace

std::string CheckReportJson(const ThemeReport& report)
{
    // The pictures keep the report's own order here; the worst-first sorting belongs to the text
    // report.
    QJsonArray pictures;
    for (const PictureFinding& finding : report.pictures)
        pictures.append(PictureObject(finding));
    QJsonArray unused;
    for (const UnusedFile& file : report.unusedFiles) {
        QJsonObject object{{"name", Text(file.name)}, {"problem", file.bProblem}};
        if (!file.nearestId.empty())
            object["nearestId"] = Text(file.nearestId);
        if (!file.lookedFor.empty())
            object["lookedFor"] = Strings(file.lookedFor);
        unused.append(object);
    }
    QJsonArray iniFiles;
    for (const IniFileReport& ini : report.iniFiles)
        iniFiles.append(Ini(ini));
    // The screen number indexes kScreenNames directly, so it must lie between 0 and kScreenCount -
    // 1.
    QJsonArray screens;
    for (const ScreenSummary& screen : report.screens)
        screens.append(QJsonObject{{"screen", QString::fromLatin1(kScreenNames[screen.screen])},
                                   {"name", QString::fromLatin1(ReadableScreenName(screen.screen))},
                                   {"complete", screen.Complete()},
                                   {"lacking", Strings(screen.lacking)},
                                   {"wrongSize", Strings(screen.wrongSize)}});
    QJsonArray overflows;
    for (const TextOverflow& overflow : report.overflows)
        overflows.append(QJsonObject{{"screen", QString::fromLatin1(kScreenNames[overflow.screen])},
                                     {"text", Text(overflow.text)},
                                     {"fontSection", Text(overflow.fontSection)},
                                     {"fontSize", overflow.fontSize},
                                     {"boxWidth", overflow.boxWidth},
                                     {"textWidth", overflow.textWidth}});
    QJsonObject root{{"imageFolder", Text(report.imageFolder)},
                     {"imageFolderFound", report.bImageFolderFound},
                     {"iniFolder", Text(report.iniFolder)},
                     {"pictures", pictures},
                     {"unusedFiles", unused},
                     {"iniFiles", iniFiles},
                     {"textOverflows", overflows},
                     {"screens", screens},
                     {"problems", report.ProblemCount()},
                     {"problemsByFolder", QJsonObject{{"image", report.ImageProblemCount()},
                                                      {"program", report.ProgramProblemCount()},
                                                      {"ini", report.IniProblemCount()}}},
                     {"warnings", report.WarningCount()},
                     {"notes", report.NoteCount()}};
    // The key is added only when the check ran, so a script can tell "not checked" (no key) from
    // "checked, nothing listed" (an empty array).
    if (report.bProgramPicturesChecked) {
        QJsonArray program;
        for (const ProgramPictureFinding& finding : report.programPictures)
            program.append(ProgramPictureObject(finding));
        root["programPictures"] = program;
    }
    // QJsonObject keeps its keys sorted, so the members appear in that order and not in the order
    // they are added above. toJson returns UTF-8.
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}
