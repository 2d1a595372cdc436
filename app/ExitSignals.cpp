/*
 * Turns SIGTERM and SIGINT into a plain callback through a pipe: the handler writes a byte, the
 * notifier sees the read end become readable, and the event loop calls m_onSignal. The pipe and
 * the saved handlers are shared by the whole process, so one instance at a time may exist.
 */
#include "ExitSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The signal handler only writes a byte here; the event loop reads it.
int s_signalPipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT};
struct sigaction s_previous[2];

void OnSignal(int)
{
    // write can change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(s_signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

ExitSignals::ExitSignals(std::function<void()> onSignal) : m_onSignal(std::move(onSignal))
{
    if (pipe(s_signalPipe) != 0)
        return;
    for (int fd : s_signalPipe) {
        fcntl(fd, F_SETFD, FD_CLOEXEC);
        // Non-blocking, so the drain loop ends on an empty pipe and a full one cannot hang the
        // handler.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    m_pNotifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (read(s_signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        m_onSignal();
    });

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &s_previous[i]);
}

ExitSignals::~ExitSignals()
{
    if (!m_pNotifier)
        return;
    // Restored before the pipe closes, or a late signal would write to a closed descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &s_previous[i], nullptr);
    delete m_pNotifier;
    for (int& fd : s_signalPipe) {
        close(fd);
        fd = -1;
    }
}

#else

// Elsewhere the window's close box is the way out.
ExitSignals::ExitSignals(std::function<void()> onSignal) : m_onSignal(std::move(onSignal)) {}
ExitSignals::~ExitSignals() = default;

#endif
