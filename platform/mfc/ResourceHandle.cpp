#include "mfc/ResourceHandle.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "win32/Module.h"
#include "win32/StringTable.h"

namespace {

// What the main thread has made current; null until it sets one.
std::atomic<HINSTANCE> g_mainThreadResource{nullptr};
std::atomic<bool> g_mainThreadResourceSet{false};

struct ThreadResource {
    bool set = false;
    HINSTANCE resource = nullptr;
};
thread_local ThreadResource t_resource;

// Whether this thread is the process's main thread, asked of the kernel once per thread: the answer is
// wanted on every dispatch call. A forked child's only thread is its main thread.
enum class MainThread : unsigned char { Unknown, Yes, No };
thread_local MainThread t_mainThread = MainThread::Unknown;

void forgetThreadAfterFork() { t_mainThread = MainThread::Unknown; }

bool onMainThread() {
    if (t_mainThread == MainThread::Unknown) {
        static const int registered = pthread_atfork(nullptr, nullptr, &forgetThreadAfterFork);
        (void)registered;
        t_mainThread = static_cast<pid_t>(syscall(SYS_gettid)) == getpid() ? MainThread::Yes : MainThread::No;
    }
    return t_mainThread == MainThread::Yes;
}

HINSTANCE mainThreadResource() {
    return g_mainThreadResourceSet ? g_mainThreadResource.load() : AfxGetInstanceHandle();
}

}  // namespace

HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandle(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    if (onMainThread()) {
        return mainThreadResource();
    }
    if (!t_resource.set) {
        t_resource.resource = mainThreadResource();
        t_resource.set = true;
    }
    return t_resource.resource;
}

void AfxSetResourceHandle(HINSTANCE resource) {
    if (onMainThread()) {
        g_mainThreadResource = resource;
        g_mainThreadResourceSet = true;
        return;
    }
    t_resource.resource = resource;
    t_resource.set = true;
}

int LoadString(HINSTANCE instance, UINT id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const char* text = findModuleString(instance, id);
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    const std::size_t copied = length < static_cast<std::size_t>(size) ? length : static_cast<std::size_t>(size) - 1;
    if (copied > 0) {
        std::memcpy(buffer, text, copied);
    }
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

void AfxFormatStrings(CString& result, LPCTSTR format, LPCTSTR const* texts, int count) {
    std::string out;
    for (const char* p = format != nullptr ? format : ""; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
            const int index = p[1] - '1';
            if (index >= count) {
                out += '?';
            } else if (texts[index] != nullptr) {
                out += texts[index];
            }
            ++p;
            continue;
        }
        out += *p;
    }
    result = CString(std::move(out));
}

namespace {

void formatLoaded(CString& result, UINT id, const LPCTSTR* texts, int count) {
    CString format;
    if (!format.LoadString(id)) {
        result.Empty();
        return;
    }
    AfxFormatStrings(result, format, texts, count);
}

}  // namespace

void AfxFormatString1(CString& result, UINT id, LPCTSTR text1) {
    formatLoaded(result, id, &text1, 1);
}

void AfxFormatString2(CString& result, UINT id, LPCTSTR text1, LPCTSTR text2) {
    const LPCTSTR texts[] = {text1, text2};
    formatLoaded(result, id, texts, 2);
}
