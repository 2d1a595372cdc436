#pragma once

#include <cstddef>
#include <string_view>

// The columns a UTF-8 text takes in a terminal: Chinese characters and full-width
// punctuation take two, combining marks none, everything else one. Tables and indents of the
// console programs line up by it, whatever the language.
std::size_t TerminalColumns(std::string_view utf8);
