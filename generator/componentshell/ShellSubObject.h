#pragma once
// One sub-object of the component shell, numbered in the order of construction. A thread may watch the
// sub-objects come and go (tests and diagnostics of the shell's order); nobody watches by default.

#include <functional>
#include <utility>

// Called with the sub-object's number and true after it was constructed, false before it is destroyed.
using ShellSubObjectObserver = std::function<void(int iNumber, bool bConstructed)>;

// The calling thread's observer (an empty one: none); the previous one is returned.
ShellSubObjectObserver SetShellSubObjectObserver(ShellSubObjectObserver observer);
void NotifyShellSubObject(int iNumber, bool bConstructed);

template <class Part, int kNumber>
class CShellSubObject : public Part {
public:
    CShellSubObject() { NotifyShellSubObject(kNumber, true); }
    template <class First, class... Rest>
    explicit CShellSubObject(First&& first, Rest&&... rest)
        : Part(std::forward<First>(first), std::forward<Rest>(rest)...) {
        NotifyShellSubObject(kNumber, true);
    }
    ~CShellSubObject() { NotifyShellSubObject(kNumber, false); }
};
