/*
 * Passes a descriptor from owner to owner by move only, with -1 for none, so that one object at a
 * time closes it.
 */
#pragma once
// Owns one POSIX file descriptor (a socket or an event counter) and closes it.

#include <unistd.h>

#include <utility>

class CScpiFileDescriptor {
public:
    CScpiFileDescriptor() = default;
    explicit CScpiFileDescriptor(int fd) : m_fd(fd) {}
    CScpiFileDescriptor(CScpiFileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    CScpiFileDescriptor& operator=(CScpiFileDescriptor&& other) noexcept {
        // The source is left with -1, so its destructor closes nothing; the descriptor held here
        // before is closed by reset.
        if (this != &other) reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    CScpiFileDescriptor(const CScpiFileDescriptor&) = delete;
    CScpiFileDescriptor& operator=(const CScpiFileDescriptor&) = delete;
    ~CScpiFileDescriptor() { reset(); }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};
