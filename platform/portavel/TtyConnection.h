#pragma once
// What both kinds of connection share: a terminal device in raw mode, its time-out, the exchange of lines
// and the cancellation. Each kind opens its own device and throws its own exception.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "portavel/HostConnection.h"

namespace portavel {
class TtyChannel;
}

class TtyConnection : public HostConnection {
public:
    ~TtyConnection() override;

    void close() override;
    bool isOpen() const override;
    int setTimeout(int seconds) override;
    int getTimeout() const override;
    int sendString(const char* text, int length) override;
    int recvString(CString& line) override;
    void cancel() override;

    bool isCanceled() const;

protected:
    TtyConnection();

    // Runs one step on the device; a failure leaves as this connection's own exception.
    void guarded(const std::function<void()>& step);
    [[noreturn]] virtual void raise(const std::string& message) const = 0;

    portavel::TtyChannel& channel() { return *m_channel; }
    std::chrono::seconds timeout() const { return std::chrono::seconds(m_timeoutSeconds); }

private:
    std::unique_ptr<portavel::TtyChannel> m_channel;
    int m_timeoutSeconds;
};
