#pragma once

// While one lives, what is written to standard error goes nowhere. libpng's
// default error handler prints "libpng error: ..." with fprintf(stderr), and
// Qt's reader gives no way to replace it, so a broken picture would print once
// per paint. Sanitizer builds keep standard error so no report is ever lost.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;
};
