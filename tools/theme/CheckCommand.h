#pragma once

#include "CommandSyntax.h"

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
    bool strict = false;  // warnings count as problems
};

CommandSyntax CheckSyntax();

// What a command line that fits CheckSyntax() asks for.
CheckArguments CheckArgumentsOf(const GivenCommand& given);

// Checks the theme and writes the report to `out`. Returns 0 when nothing is missing or
// broken (notes and warnings aside, unless strict), 1 when something is or the report cannot
// be written, 2 when a folder named on the command line does not exist.
int RunCheck(const CheckArguments& args, std::ostream& out, std::ostream& err);
