#pragma once

#include <optional>
#include <string>
#include <vector>

// A section or key line as the profile operations read it; key is empty on a section line.
struct IniLine {
    int number;  // from 1
    std::string section;
    std::string key;
    std::string value;
};

// The text of one ini file, line by line, as the profile operations see it.
// Lines keep their raw bytes (and line ends) so a rewrite changes only one line.
class IniText {
public:
    // `raw` is the file's bytes; a file that is not valid UTF-8 is read as GBK.
    explicit IniText(std::string raw);

    std::optional<std::string> Find(const std::string& section, const std::string& key) const;

    // Sets the key, replacing its first occurrence, appending it to its section
    // or appending the section; returns the file's new bytes.
    std::string WithValue(const std::string& section, const std::string& key, const std::string& value) const;

    // Every section and key line in file order, for reports on a theme's files.
    std::vector<IniLine> Outline() const;
    bool IsGbk() const { return m_bGbk; }

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string raw;     // bytes including the line end
        Kind kind = Kind::Other;
        std::string name;    // section or key name, trimmed
        std::string value;   // key value, trimmed and unquoted
        bool blank = false;
    };

    std::string Encode(const std::string& utf8) const;
    std::optional<std::size_t> FindSection(const std::string& section) const;

    std::vector<Line> m_lines;
    bool m_bGbk = false;
    std::string m_eol;
};

// Integer read of a profile value: optional white space and sign, then the
// leading decimal digits ("0x" reads hexadecimal); no digits read as 0.
int ParseProfileInt(const std::string& value);

bool EqualsIgnoringCase(const std::string& a, const std::string& b);
