/*
 * Holds one observer for each thread, so watching on one thread leaves construction on other
 * threads unobserved.
 */
#include "ShellSubObject.h"

namespace {

thread_local ShellSubObjectObserver t_observer;

}  // namespace

ShellSubObjectObserver SetShellSubObjectObserver(ShellSubObjectObserver observer) {
    return std::exchange(t_observer, std::move(observer));
}

void NotifyShellSubObject(int iNumber, bool bConstructed) {
    if (t_observer) t_observer(iNumber, bConstructed);
}
