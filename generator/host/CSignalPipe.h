#pragma once
// SIGINT and SIGTERM brought into the Qt event loop: the handler only writes a byte into a pipe, whose
// reading end wakes a socket notifier on the main thread, which emits stopRequested.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

class CSignalPipe : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object per process.
    CSignalPipe();
    ~CSignalPipe() override;

    // A signal came: also one that came while no event loop ran, which quitting it could not end.
    bool IsStopRequested() const { return m_bStopRequested; }

signals:
    void stopRequested();

private:
    void drain();

    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_bStopRequested = false;
};
