/*
 * Parses INI text into lines that keep their raw bytes beside the decoded section, key and value,
 * so that look-ups work on decoded text while a write touches only the lines it must. The
 * constructor settles the encoding and line end once; Find and Outline read the parsed lines, and
 * WithValue joins the raw ones into a new text, leaving the object unchanged. ParseProfileInt
 * stands apart and turns a value's text into a number.
 */
#include "IniText.h"

#include "TextEncoding.h"

#include <cstdint>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Takes off one matching pair only: 'a' becomes a, while "a' and a lone quote stay as they are.
// Callers trim first, so spaces inside the quotes survive.
std::string Unquote(const std::string& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Folds ASCII letters only, so the bytes of multi-byte UTF-8 characters pass unchanged and a name
// keeps its length.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// New files end their lines as the handset program's own files do, on every platform:
// a theme is then the same bytes wherever it was made, and the handset's tools read it.
constexpr const char* kNewFileEol = "\r\n";

// The line end a raw line finishes with: CR LF, LF, CR or none at the file's end.
std::string LineEnd(const std::string& raw)
{
    if (raw.size() >= 2 && raw.compare(raw.size() - 2, 2, "\r\n") == 0)
        return "\r\n";
    if (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r'))
        return std::string(1, raw.back());
    return "";
}

// Where the line starting at `begin` ends, after its line end. CR, LF and CR LF
// all end a line, as the Windows profile functions read them.
std::size_t NextLineStart(const std::string& raw, std::size_t begin)
{
    const std::size_t end = raw.find_first_of("\r\n", begin);
    if (end == std::string::npos)
        return raw.size();
    if (raw[end] == '\r' && end + 1 < raw.size() && raw[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    return joined;
}

} // namespace

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    }
    return true;
}

// Reads the leading number and ignores what follows: " 12px" gives 12, "-0x1F" gives -31, and text
// without a number gives 0.
int ParseProfileInt(const std::string& value)
{
    std::size_t i = 0;
    while (i < value.size() && IsSpace(value[i]))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    // Accumulate modulo 2^32, as a 32-bit read would, without signed overflow.
    std::uint32_t result = 0;
    // The prefix counts only with a hex digit behind it; "0xg" is read as decimal and stops after
    // the 0.
    const bool hex = (value.compare(i, 2, "0x") == 0 || value.compare(i, 2, "0X") == 0) && i + 2 < value.size()
                     && HexDigit(value[i + 2]) >= 0;
    if (hex) {
        for (i += 2; i < value.size() && HexDigit(value[i]) >= 0; ++i)
            result = result * 16u + std::uint32_t(HexDigit(value[i]));
        // Negation is done unsigned as well, so a wrapped result such as 4294967295 comes out as
        // -1 and its negative as 1.
        return int(negative ? 0u - result : result);
    }
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        result = result * 10u + std::uint32_t(value[i] - '0');
    return int(negative ? 0u - result : result);
}

IniText::IniText(std::string raw)
{
    // Decided for the whole file, so one invalid sequence makes every line GBK; plain ASCII counts
    // as UTF-8.
    m_bGbk = !IsValidUtf8(raw);
    // A write keeps the file's own line end; a file of one line gets CR LF.
    m_eol = LineEnd(raw.substr(0, NextLineStart(raw, 0)));
    if (m_eol.empty())
        m_eol = kNewFileEol;

    std::size_t begin = 0;
    while (begin < raw.size()) {
        const std::size_t end = NextLineStart(raw, begin);
        Line line;
        // Raw lines keep their line end and any byte order mark, so joining them unchanged gives
        // back the file byte for byte.
        line.raw = raw.substr(begin, end - begin);
        // Decoding comes before the search for brackets, because the second byte of a GBK
        // character can equal ']'. Splitting at CR and LF beforehand does no harm, as neither
        // occurs inside such a character.
        std::string text = m_bGbk ? DecodeGbk(line.raw) : line.raw;
        if (begin == 0 && !m_bGbk && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            text = text.substr(3);
        text = Trim(text);
        line.blank = text.empty();
        if (!text.empty() && text.front() == '[') {
            const std::size_t close = text.find(']');
            line.kind = Kind::Section;
            // Without a closing bracket the name runs to the end of the line; text after the
            // bracket is ignored.
            line.name = Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        } else if (!text.empty() && text.front() != ';') {
            const std::size_t equals = text.find('=');
            // The first '=' divides the line, so "a=b=c" is key a with value b=c. A line with no
            // '=' or no name before it stays Kind::Other but is still written back.
            if (equals != std::string::npos && equals > 0) {
                line.kind = Kind::Key;
                line.name = Trim(text.substr(0, equals));
                line.value = Unquote(Trim(text.substr(equals + 1)));
            }
        }
        m_lines.push_back(std::move(line));
        begin = end;
    }
}

std::optional<std::size_t> IniText::FindSection(const std::string& section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Kind::Section && EqualsIgnoringCase(m_lines[i].name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniText::Find(const std::string& section, const std::string& key) const
{
    const auto start = FindSection(Trim(section));
    if (!start)
        return std::nullopt;
    const std::string wanted = Trim(key);
    // Only the first section of that name is searched, up to the next header, and its first
    // matching key wins; a repeated section further down is not reached.
    for (std::size_t i = *start + 1; i < m_lines.size() && m_lines[i].kind != Kind::Section; ++i) {
        if (m_lines[i].kind == Kind::Key && EqualsIgnoringCase(m_lines[i].name, wanted))
            return m_lines[i].value;
    }
    return std::nullopt;
}

std::vector<IniLine> IniText::Outline() const
{
    std::vector<IniLine> outline;
    std::string section;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Section)
            section = line.name;
        if (line.kind != Kind::Other)
            outline.push_back({int(i + 1), section, line.kind == Kind::Key ? line.name : std::string(), line.value});
    }
    return outline;
}

std::string IniText::Encode(const std::string& utf8) const
{
    if (m_bGbk) {
        if (auto gbk = EncodeGbk(utf8))
            return *gbk;
    }
    return utf8;
}

std::string IniText::WithValue(const std::string& section, const std::string& key, const std::string& value) const
{
    std::vector<std::string> out;
    out.reserve(m_lines.size() + 2);
    for (const Line& line : m_lines)
        out.push_back(line.raw);

    const std::string keyLine = Encode(key + "=" + value);
    // Adds the file's line end where a line has none. Without it, a key added after a final "x=1"
    // would run on as "x=1y=2".
    auto terminate = [&](std::size_t index) {
        std::string& raw = out[index];
        if (LineEnd(raw).empty())
            raw += m_eol;
    };

    if (const auto start = FindSection(Trim(section))) {
        // Tracks the last non-blank line, so a new key goes above the blank lines that separate
        // sections. With [A], x=1, a blank line and [B], it lands right after x=1. Comment lines
        // count as content, and an empty section takes the key directly under its header.
        std::size_t lastContent = *start;
        std::size_t i = *start + 1;
        for (; i < m_lines.size() && m_lines[i].kind != Kind::Section; ++i) {
            const Line& line = m_lines[i];
            if (line.kind == Kind::Key && EqualsIgnoringCase(line.name, Trim(key))) {
                // The replaced line keeps its own line end, even none at the end of the file, so
                // files with mixed line ends stay as they were elsewhere.
                out[i] = keyLine + LineEnd(line.raw);
                return Join(out);
            }
            if (!line.blank)
                lastContent = i;
        }
        terminate(lastContent);
        out.insert(out.begin() + std::ptrdiff_t(lastContent + 1), keyLine + m_eol);
    } else {
        if (!out.empty())
            terminate(out.size() - 1);
        out.push_back(Encode("[" + section + "]") + m_eol);
        out.push_back(keyLine + m_eol);
    }
    return Join(out);
}
