#include "Snapshot.h"

#include "ContactSheet.h"
#include "ThemeTexts.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString PictureFile(const std::string& variant) { return Text(variant) + QStringLiteral(".png"); }

QJsonObject ManifestOf(const ThemeCapture& capture, const char* version)
{
    QJsonArray variants;
    for (const CapturedVariant& variant : capture.variants)
        variants.append(QJsonObject{{"name", Text(variant.name)},
                                    {"label", variant.label},
                                    {"screen", variant.nScreen},
                                    {"optionMenu", variant.bOptionMenu},
                                    {"thumbnails", variant.bThumbnails},
                                    {"file", PictureFile(variant.name)}});
    QJsonObject pictures;
    for (const auto& [id, use] : capture.pictures) {
        QJsonArray drawnIn;
        for (const std::string& name : use.variants)
            drawnIn.append(Text(name));
        pictures.insert(Text(id), QJsonObject{{"file", Text(use.file)}, {"sha256", Text(use.hash)}, {"variants", drawnIn}});
    }
    QJsonArray ini;
    for (const auto& [joined, value] : capture.ini) {
        std::string file, section, key;
        SplitIniValueKey(joined, file, section, key);
        ini.append(QJsonObject{{"file", Text(file)}, {"section", Text(value.section)}, {"key", Text(value.key)},
                               {"value", Text(value.value)}});
    }
    QJsonObject files;
    for (const auto& [path, hash] : capture.files)
        files.insert(Text(path), Text(hash));
    return QJsonObject{{"program", "orvanta-theme"}, {"version", QString::fromLatin1(version)},
                       {"variants", variants},       {"pictures", pictures},
                       {"ini", ini},                 {"files", files}};
}

std::set<QString> ListedPictures(const QString& manifestPath)
{
    std::set<QString> listed;
    QFile file(manifestPath);
    if (!file.open(QIODevice::ReadOnly))
        return listed;
    for (const QJsonValue& variant : QJsonDocument::fromJson(file.readAll()).object().value("variants").toArray()) {
        const QString name = variant.toObject().value("file").toString();
        // Only plain names inside the folder: the old manifest is not trusted to name other files.
        if (!name.isEmpty() && QFileInfo(name).fileName() == name && name.endsWith(QStringLiteral(".png")))
            listed.insert(name);
    }
    return listed;
}

bool IsString(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).isString(); }

} // namespace

QString WriteSnapshot(const ThemeCapture& capture, const QString& folder, const char* version)
{
    if (!QDir().mkpath(folder))
        return Said(ProgramTexts::translate("orvanta-theme", "cannot create \"%1\"")).arg(folder);
    const QDir dir(folder);
    std::set<QString> stale = ListedPictures(dir.filePath(kManifestName));
    for (const CapturedVariant& variant : capture.variants) {
        const QString path = dir.filePath(PictureFile(variant.name));
        if (!SavePng(variant.display, path))
            return Said(ProgramTexts::translate("orvanta-theme", "cannot write \"%1\"")).arg(path);
        stale.erase(PictureFile(variant.name));
    }
    const QByteArray manifest = QJsonDocument(ManifestOf(capture, version)).toJson(QJsonDocument::Indented);
    QString error;
    if (!WriteWholeFile(dir.filePath(kManifestName), [&manifest](QIODevice& out) {
            return out.write(manifest) == manifest.size();
        }, &error))
        return Said(ProgramTexts::translate("orvanta-theme", "cannot write \"%1\": %2"))
            .arg(dir.filePath(kManifestName), error);
    for (const QString& name : stale)
        QFile::remove(dir.filePath(name));
    return QString();
}

ThemeCapture ReadSnapshot(const QString& folder, QString& error)
{
    ThemeCapture capture;
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir()) {
        error = Said(ProgramTexts::translate("orvanta-theme", "no snapshot folder \"%1\"")).arg(folder);
        return capture;
    }
    QFile file(dir.filePath(kManifestName));
    if (!file.open(QIODevice::ReadOnly)) {
        error =
            Said(ProgramTexts::translate("orvanta-theme", "no %1 in \"%2\"")).arg(QLatin1String(kManifestName), folder);
        return capture;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    const QJsonObject manifest = document.object();
    if (parse.error != QJsonParseError::NoError || !manifest.value("variants").isArray()) {
        error =
            Said(ProgramTexts::translate("orvanta-theme", "\"%1\" is not a snapshot manifest")).arg(file.fileName());
        return capture;
    }
    for (const QJsonValue& item : manifest.value("variants").toArray()) {
        const QJsonObject variant = item.toObject();
        const QString name = variant.value("name").toString();
        if (!IsString(variant, "name") || name.isEmpty() || QFileInfo(name).fileName() != name) {
            error = Said(ProgramTexts::translate("orvanta-theme", "\"%1\" lists a variant without a plain name"))
                        .arg(file.fileName());
            return capture;
        }
        const QString picturePath = dir.filePath(PictureFile(name.toStdString()));
        QImageReader reader(picturePath);
        QImage display = reader.read();
        if (display.isNull()) {
            error = Said(ProgramTexts::translate("orvanta-theme", "cannot read \"%1\": %2"))
                        .arg(picturePath, reader.errorString());
            return capture;
        }
        capture.variants.push_back({name.toStdString(), variant.value("label").toString(), variant.value("screen").toInt(),
                                    variant.value("optionMenu").toBool(), variant.value("thumbnails").toBool(),
                                    std::move(display)});
    }
    const QJsonObject pictures = manifest.value("pictures").toObject();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QJsonObject use = it.value().toObject();
        PictureUse& picture = capture.pictures[it.key().toStdString()];
        picture.file = use.value("file").toString().toStdString();
        picture.hash = use.value("sha256").toString().toStdString();
        for (const QJsonValue& name : use.value("variants").toArray())
            picture.variants.insert(name.toString().toStdString());
    }
    for (const QJsonValue& item : manifest.value("ini").toArray()) {
        const QJsonObject value = item.toObject();
        const std::string section = value.value("section").toString().toStdString();
        const std::string key = value.value("key").toString().toStdString();
        capture.ini.try_emplace(IniValueKey(value.value("file").toString().toStdString(), section, key),
                                IniValue{value.value("value").toString().toStdString(), key, section});
    }
    const QJsonObject files = manifest.value("files").toObject();
    for (auto it = files.begin(); it != files.end(); ++it)
        capture.files[it.key().toStdString()] = it.value().toString().toStdString();
    return capture;
}
