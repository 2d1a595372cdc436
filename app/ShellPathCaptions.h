#pragma once

#include "PathCaptions.h"

// The captions beside the phone in the shell's language.
PathCaptions ShellPathCaptions();
