#pragma once

#include "CommandSyntax.h"

#include <ostream>

// `orvanta-theme replace [-C DIR] ID FILE [--scale]` and `orvanta-theme undo [-C DIR]`.
CommandSyntax ReplaceSyntax();
CommandSyntax UndoSyntax();

// Return 0 when done, 1 when refused or failed (with a message on `err`).
int RunReplace(const GivenCommand& given, std::ostream& out, std::ostream& err);
int RunUndo(const GivenCommand& given, std::ostream& out, std::ostream& err);
