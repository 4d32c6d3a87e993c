#pragma once
// USB instruments that appear as terminal devices (USB CDC). The bodies of one kind are the configured
// devices that are present (see PortavelConfig.h), numbered from 0 in the configured order. Failures throw
// UnivSerialBusException.

#include <vector>

#include "portavel/PortavelExceptions.h"
#include "portavel/TtyConnection.h"

class UnivSerialBus : public TtyConnection {
public:
    // name: the instrument kind, as its USB driver library is called (e.g. "zeltvaro20.dll").
    explicit UnivSerialBus(const CString& name);
    ~UnivSerialBus() override;

    int setupPort(HWND parent, int flag) override;
    void open() override;

    bool setAvailableMethod(int method);
    void setMethod(int method) { m_method = method; }
    int getMethod() const { return m_method; }
    // Bodies attached now; 0 for none.
    int getConnectTotalNumber() const;
    // 0-based body to open; takes effect at the next open.
    void setUsbIndex(int index) { m_usbIndex = index; }
    int getUsbIndex() const { return m_usbIndex; }

private:
    [[noreturn]] void raise(const std::string& message) const override;

    CString m_name;
    std::vector<int> m_methods;
    int m_method = 1;
    int m_usbIndex = 0;
};
