#pragma once

#include <QImage>
#include <QString>

#include <map>
#include <set>
#include <string>
#include <vector>

// One state of one screen as a theme draws it.
struct CapturedVariant {
    std::string name;  // stable file stem: "01-main-menu", "01-main-menu-menu", "08-file-manager-thumbnails"
    QString label;     // as the contact sheet labels it
    int nScreen = 0;
    bool bOptionMenu = false;
    bool bThumbnails = false;
    QImage display;
};

// What a picture id resolved to while the variants were painted.
struct PictureUse {
    std::string file;  // the program path that loaded, empty when none did
    std::string hash;  // SHA-256 of its bytes, empty when none loaded
    std::set<std::string> variants;
};

struct IniValue {
    std::string value;
    std::string key;      // as spelled in the file
    std::string section;  // as spelled in the file
};

// A theme as the program shows it in one start folder: the displays, the pictures looked up and
// the values of its ini files.
struct ThemeCapture {
    std::vector<CapturedVariant> variants;
    std::map<std::string, PictureUse> pictures;  // by id
    // By "file|section|key", the names in lower case since they match regardless of case.
    std::map<std::string, IniValue> ini;
    std::map<std::string, std::string> files;  // every theme file used: program path -> SHA-256
};

// "file|section|key" for the ini map: the file name without its folder.
std::string IniValueKey(const std::string& file, const std::string& section, const std::string& key);
// The parts of an ini map key.
void SplitIniValueKey(const std::string& joined, std::string& file, std::string& section, std::string& key);

// "01-main-menu", ..., from the screen's number and readable name and the state.
std::string VariantName(int nScreen, bool bOptionMenu, bool bThumbnails);

// Enters `startFolder` as the program would start there, paints every variant of the contact
// sheet and comes back. An empty `error` on success; otherwise it says why.
ThemeCapture CaptureTheme(const QString& startFolder, QString& error);
