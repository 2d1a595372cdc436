#include "ThemeKit.h"

#include "IniTable.h"
#include "PictureTable.h"
#include "Public.h"
#include "SampleStyle.h"
#include "TemplateStyle.h"
#include "ThemeFolder.h"

#include <QByteArray>

namespace {

QString Path(const char* folder, const std::string& name) { return QString::fromLatin1(folder) + QString::fromStdString(name); }

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

void WritePlaceholders(ThemeFolder& folder, const char* into)
{
    for (const PictureId& entry : ExpandedThemePictures())
        folder.WriteImage(Path(into, entry.id + ".png"),
                          PaintPlaceholder(entry.id, entry.picture->width, entry.picture->height), "PNG");
}

void WriteIniFiles(ThemeFolder& folder, const char* into, IniValues values)
{
    for (IniFile file : {IniFile::Common, IniFile::MainMenu})
        folder.WriteFile(Path(into, IniFileName(file)), Bytes(IniText(file, values)));
}

void WriteProgramPictures(ThemeFolder& folder)
{
    for (const ProgramPicture& picture : ProgramPictures())
        folder.WriteImage(QString::fromLatin1(picture.file), PaintSampleProgramPicture(picture), picture.format);
}

std::string CfgIniText()
{
    std::string text;
    for (const PathSetting& setting : {kIconPathSetting, kIniPathSetting, kWallpaperSetting})
        text += std::string("[") + setting.section + "]\r\n" + setting.key + "=" + setting.defaultValue + "\r\n";
    return text;
}

} // namespace

QString WriteSampleFolder(const QString& root)
{
    ThemeFolder folder(root);
    WriteProgramPictures(folder);
    folder.WriteFile(QString::fromLatin1(kCfgIni), Bytes(CfgIniText()));
    for (const PictureId& entry : ExpandedThemePictures())
        folder.WriteImage(Path("icons\\", entry.id + ".png"), PaintSamplePicture(entry), "PNG");
    WriteIniFiles(folder, "ini\\", IniValues::Sample);
    WritePlaceholders(folder, "default_icons\\");
    return folder.Error();
}

QString WriteTemplateTheme(const QString& root)
{
    ThemeFolder folder(root);
    // A working folder as it stands: Orvanta started in it shows the whole phone.
    WriteProgramPictures(folder);
    WritePlaceholders(folder, "icons\\");
    WriteIniFiles(folder, "ini\\", IniValues::Defaults);
    WritePlaceholders(folder, "default_icons\\");
    folder.WriteFile(QStringLiteral("pictures.txt"), Bytes(PictureListText()));
    return folder.Error();
}
