/*
 * Checks one ini file against the sections and keys the program knows. CheckIniFile reads the
 * bytes, names their encoding, builds the known sections from the layout and font tables, and
 * walks the parsed lines while remembering the current section. Each line may yield a finding; the
 * keys seen are collected on the way, and the known keys left over become the missing ones with
 * their defaults.
 */
#include "IniCheck.h"

#include "IniText.h"
#include "NearestName.h"
#include "Paths.h"
#include "TextEncoding.h"

#include <QFile>

#include <cctype>
#include <optional>
#include <set>
#include <string_view>

namespace {

constexpr const char* kFontKeys[] = {"Style", "Size", "Color"};

// The sections the program reads from `file`, each with its keys.
struct KnownSection {
    std::string name;
    // Runs parallel to `defaults`: keys[i] falls back to defaults[i], so both must grow together.
    std::vector<std::string> keys;
    std::vector<int> defaults;  // what the program uses for each key the file lacks
};

std::vector<KnownSection> KnownSections(IniFile file)
{
    std::vector<KnownSection> sections;
    // Merges by section name, so keys of one section may lie apart in the tables and still end up
    // in a single entry.
    auto add = [&sections](const std::string& section, const std::string& key, int defaultValue) {
        for (KnownSection& known : sections)
            if (known.name == section) {
                known.keys.push_back(key);
                known.defaults.push_back(defaultValue);
                return;
            }
        sections.push_back({section, {key}, {defaultValue}});
    };
    for (const IniKey& key : LayoutKeys())
        if (key.file == file)
            add(key.section, key.key, key.defaultValue);
    // Font sections belong to the common file only. Size has a default for each font; Style and
    // Color fall back to 0.
    if (file == IniFile::Common)
        for (const FontStyle& font : FontStyles())
            for (const char* key : kFontKeys)
                add(font.section, key, std::string_view(key) == "Size" ? font.defaultSize : 0);
    return sections;
}

// The result points into `sections` and is valid only while that vector lives unchanged; null
// means no such section.
const KnownSection* FindKnown(const std::vector<KnownSection>& sections, const std::string& name)
{
    for (const KnownSection& section : sections)
        if (EqualsIgnoringCase(section.name, name))
            return &section;
    return nullptr;
}

std::string Lowered(std::string text)
{
    // The cast matters for bytes of 0x80 and above: std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Lower case makes the lookup ignore case like the other comparisons here, and the line break
// keeps the two names apart, as neither can contain one when read from a single line.
std::string KeyName(const std::string& section, const std::string& key) { return Lowered(section) + "\n" + Lowered(key); }

bool IsKnownKey(const KnownSection& section, const std::string& key)
{
    for (const std::string& known : section.keys)
        if (EqualsIgnoringCase(known, key))
            return true;
    return false;
}

// A value the program reads whole: a sign and decimal digits, or 0x and hexadecimal digits.
bool IsWholeInteger(const std::string& value)
{
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        ++i;
    // The length is tested first so that value[i + 1] exists.
    const bool hex = value.size() > i + 1 && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X');
    if (hex)
        i += 2;
    const std::size_t digits = i;
    while (i < value.size() && (hex ? std::isxdigit(static_cast<unsigned char>(value[i]))
                                    : std::isdigit(static_cast<unsigned char>(value[i]))))
        ++i;
    // Needs at least one digit and nothing after the digits. "-12" and "0x1F" pass; "12px" stops
    // at 2 of 4 characters and fails, and "0x" or "+" fail for lack of digits.
    return i > digits && i == value.size();
}

// An empty file gives an empty string, which differs from no value, so it counts as found.
std::optional<std::string> ReadBytes(const std::string& path)
{
    if (!IsRegularFile(path))
        return std::nullopt;
    QFile stream(QString::fromStdString(ResolvePath(path)));
    if (!stream.open(QIODevice::ReadOnly))
        return std::nullopt;
    return stream.readAll().toStdString();
}

// GBK is concluded from the bytes not being valid UTF-8; nothing tests for GBK itself. The BOM
// must be tested before the loop, because its own bytes are above 0x7F and would end in plain
// "UTF-8".
std::string EncodingOf(const std::string& bytes)
{
    if (!IsValidUtf8(bytes))
        return "GBK";
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return "UTF-8 with BOM";
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return "UTF-8";
    return "ASCII";
}

std::vector<std::string> Names(const std::vector<KnownSection>& sections)
{
    std::vector<std::string> names;
    for (const KnownSection& section : sections)
        names.push_back(section.name);
    return names;
}

} // namespace

IniFileReport CheckIniFile(IniFile file, const std::string& path)
{
    IniFileReport report;
    report.name = IniFileName(file);
    report.path = path;
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes)
        return report;
    report.bFound = true;
    report.encoding = EncodingOf(*bytes);

    const std::vector<KnownSection> known = KnownSections(file);
    const std::vector<KnownSection> others = KnownSections(file == IniFile::Common ? IniFile::MainMenu : IniFile::Common);
    // Null before the first section and inside an unknown one, so keys there are skipped and the
    // section is reported just once per heading. Otherwise it points into `known`.
    const KnownSection* current = nullptr;
    std::set<std::string> present;
    // The table's IniText() writes ini files; this is the platform's reader of one.
    const class IniText parsed(*bytes);
    for (const IniLine& line : parsed.Outline()) {
        IniFinding finding;
        finding.line = line.number;
        finding.section = line.section;
        finding.key = line.key;
        finding.value = line.value;
        // An empty key marks the line of a section heading.
        if (line.key.empty()) {
            current = FindKnown(known, line.section);
            if (current)
                continue;
            if (FindKnown(others, line.section)) {
                finding.kind = IniFindingKind::SectionOfOtherFile;
                finding.nearest = IniFileName(file == IniFile::Common ? IniFile::MainMenu : IniFile::Common);
                finding.bProblem = true;
            } else {
                // A section the program does not read is only a typo when it is close to one it does.
                finding.kind = IniFindingKind::UnknownSection;
                finding.nearest = NearestName(line.section, Names(known));
                finding.bProblem = !finding.nearest.empty();
            }
            report.findings.push_back(finding);
            continue;
        }
        if (!current)
            continue;
        // Recorded before the key is judged, so a key with a bad value is not reported as missing
        // too. The table's spelling of the section is used to match the lookup at the end.
        present.insert(KeyName(current->name, line.key));
        if (!IsKnownKey(*current, line.key)) {
            finding.kind = IniFindingKind::UnknownKey;
            finding.nearest = NearestName(line.key, current->keys);
            finding.bProblem = !finding.nearest.empty();
            report.findings.push_back(finding);
        } else if (!line.value.empty() && !IsWholeInteger(line.value)) {
            finding.kind = IniFindingKind::NotAnInteger;
            finding.readsAs = ParseProfileInt(line.value);
            finding.bProblem = true;
            report.findings.push_back(finding);
        }
    }
    // Runs after all lines, since a section may appear more than once and any of its parts can
    // supply a key.
    for (const KnownSection& section : known)
        for (std::size_t i = 0; i < section.keys.size(); ++i)
            if (!present.count(KeyName(section.name, section.keys[i])))
                report.missingKeys.push_back({section.name, section.keys[i], section.defaults[i]});
    return report;
}
