#pragma once

#include <initializer_list>
#include <string>

// The console programs' messages in the user's language. A catalogue is loaded once at start
// (and again when the desktop program's language changes); without one the English source
// texts stand. It works before any application object exists, so --help is translated too.
namespace ProgramTexts {

// A compiled catalogue (.qm), a file or a resource path; false leaves the source texts.
bool Load(const std::string& catalogue);

// Named as Qt's own, so that lupdate gathers the strings of every call.
std::string translate(const char* context, const char* source);

} // namespace ProgramTexts

// `pattern` with %1, %2, ... replaced by the values in order, as QString::arg does.
std::string Filled(const std::string& pattern, std::initializer_list<std::string> values);
