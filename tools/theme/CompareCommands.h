#pragma once

#include "CommandSyntax.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// `orvanta-theme snapshot [-C DIR] --out SNAPDIR`
struct SnapshotArguments {
    std::string workDir;  // empty: the current folder
    std::string outFolder;
};

// `orvanta-theme diff A B` or `orvanta-theme diff A --against SNAPDIR`
struct DiffArguments {
    std::string before;
    std::string after;     // a start folder; empty with `against`
    std::string against;   // a snapshot folder
    double threshold = 0.0;
    long maxDiffPixels = 0;
    std::string reportFolder;
    bool json = false;
};

CommandSyntax SnapshotSyntax();
CommandSyntax DiffSyntax();

// What command lines that fit these syntaxes ask for. Nothing, with `error` naming the bad
// value, when --out is missing, a value is out of range or the folders do not fit the form.
std::optional<SnapshotArguments> SnapshotArgumentsOf(const GivenCommand& given, std::string& error);
std::optional<DiffArguments> DiffArgumentsOf(const GivenCommand& given, std::string& error);

// 0 written, 1 cannot write, 2 no such folder.
int RunSnapshot(const SnapshotArguments& args, const char* version, std::ostream& err);
// 0 nothing changed beyond the limits, 1 something did or the report cannot be written,
// 2 a folder or snapshot that cannot be read.
int RunDiff(const DiffArguments& args, std::ostream& out, std::ostream& err);
