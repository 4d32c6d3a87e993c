/*
 * Collects non-zero error codes in one process-wide list behind a mutex and logs each as it
 * arrives.
 */
#include "generator/Tsrelocommon.h"

#include <mutex>
#include <string>

#include "generator/BtLogSink.h"

namespace Tsrelocommon {

namespace {

std::mutex g_lock;
std::vector<int> g_errors;

}  // namespace

void SetError(int iError) {
    if (iError == 0) return;
    {
        std::lock_guard lock(g_lock);
        g_errors.push_back(iError);
    }
    // Outside the lock, so a slow log write does not hold up GetErrors or Reset.
    BtErrorLog().Write(BtLogTimeStamp() + " TSRELO error " + std::to_string(iError));
}

std::vector<int> GetErrors() {
    std::lock_guard lock(g_lock);
    return g_errors;
}

void Reset() {
    std::lock_guard lock(g_lock);
    g_errors.clear();
}

}  // namespace Tsrelocommon
