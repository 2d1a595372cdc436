/*
 * Points descriptor 2, which the whole process shares, at the null device until the destructor
 * puts the saved one back.
 */
#include "QuietStandardError.h"

#include <cstdio>
#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define open _open
[[maybe_unused]] constexpr const char* kNowhere = "NUL";
#else
#include <unistd.h>
[[maybe_unused]] constexpr const char* kNowhere = "/dev/null";
#endif

QuietStandardError::QuietStandardError()
{
#ifndef ORVANTA_SANITIZE
    // Text buffered so far must still reach the old target.
    std::fflush(stderr);
    const int nowhere = open(kNowhere, O_WRONLY);
    if (nowhere < 0)
        return;
    m_saved = dup(2);
    if (m_saved >= 0)
        dup2(nowhere, 2);
    close(nowhere);
#endif
}

QuietStandardError::~QuietStandardError()
{
    // Still -1 when nothing was redirected.
    if (m_saved < 0)
        return;
    std::fflush(stderr);
    dup2(m_saved, 2);
    close(m_saved);
}
