#pragma once

#include <ostream>
#include <string>
#include <vector>

extern const char* const kReplaceUsage;

// `orvanta-theme replace [-C DIR] ID FILE [--scale]` and `orvanta-theme undo [-C DIR]`, the
// arguments after the command's name. Returns 0 when done, 1 when refused or failed (with a
// message on `err`), 2 on bad usage.
int RunReplace(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunUndo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
