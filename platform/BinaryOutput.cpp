/*
 * Switches standard output to binary on Windows and does nothing elsewhere.
 */
#include "BinaryOutput.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

void UseBinaryStandardOutput()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}
