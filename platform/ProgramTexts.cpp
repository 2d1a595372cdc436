/*
 * Looks messages up in one shared QTranslator and fills in their placeholders, falling back to the
 * source text when no catalogue is loaded or the lookup comes back empty.
 */
#include "ProgramTexts.h"

#include <QString>
#include <QTranslator>

#include <vector>

namespace {

QTranslator& Catalogue()
{
    static QTranslator catalogue;
    return catalogue;
}

bool bLoaded = false;

} // namespace

namespace ProgramTexts {

bool Load(const std::string& catalogue)
{
    // A failed load clears the flag even after an earlier success, so translate goes back to the
    // source texts.
    bLoaded = Catalogue().load(QString::fromStdString(catalogue));
    return bLoaded;
}

std::string translate(const char* context, const char* source)
{
    if (!bLoaded)
        return source;
    const QString text = Catalogue().translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

} // namespace ProgramTexts

std::string Filled(const std::string& pattern, std::initializer_list<std::string> values)
{
    const std::vector<std::string> given(values);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = std::size_t(next - '1');
        // A placeholder without a value stays: "%1 of %3" with {"a", "b"} gives "a of %3".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < given.size()) {
            text += given[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
