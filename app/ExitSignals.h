#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM and SIGINT run a handler in the event loop (closing the main window
// the normal way), not in the signal handler.
class ExitSignals final : public QObject {
public:
    explicit ExitSignals(std::function<void()> onSignal);
    ~ExitSignals() override;
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

private:
    std::function<void()> m_onSignal;
    QSocketNotifier* m_pNotifier = nullptr;
};
