#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What `orvanta-theme check` is asked to do.
struct CheckArguments {
    std::string workDir;     // empty: the current folder
    std::string iconFolder;  // empty: the one cfg\cfg.ini names
    std::string iniFolder;   // empty: the one cfg\cfg.ini names
    bool json = false;
    bool everyPicture = false;
};

extern const char* const kCheckUsage;

// The arguments after "check". On failure `error` names the bad argument.
std::optional<CheckArguments> ParseCheckArguments(const std::vector<std::string>& args, std::string& error);

// Checks the theme and writes the report to `out`. Returns 0 when nothing is missing or
// broken, 1 when something is or the report cannot be written, 2 when a folder named on
// the command line does not exist.
int RunCheck(const CheckArguments& args, std::ostream& out, std::ostream& err);
