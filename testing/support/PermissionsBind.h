#pragma once
// While it lives, file permissions bind the calling thread even when it runs as the superuser (the usual
// user of a container): the two rights that pass over them are taken out of the thread's effective set and
// given back afterwards. A test of a refused read or write holds one, so that it runs alike for every user.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

class PermissionsBind {
public:
    PermissionsBind() {
        if (::geteuid() != 0) {
            m_binding = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
        m_binding = m_lowered;
    }
    ~PermissionsBind() {
        if (m_lowered) ::syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

    // False only where the rights could not be given up (a superuser the system keeps from changing them).
    bool binding() const { return m_binding; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
    bool m_binding = false;
};

}  // namespace testing_support
