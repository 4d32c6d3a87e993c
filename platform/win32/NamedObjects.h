#pragma once
// Inside the platform only: names of kernel objects.

#include <memory>
#include <string>

#include "win32/Handles.h"

namespace win32::detail {

// The process's namespace; lock held. A name whose objects are all closed is free again.
std::shared_ptr<KernelObject> findNamedLocked(const std::string& name);
void addNamedLocked(const std::string& name, const std::shared_ptr<KernelObject>& object);

// Holds name for this process among all processes of the user and tells whether another process held it
// already. Returns the descriptor that keeps the claim (close it to give the name up), or -1 when no
// runtime folder can be used, in which case the name lives in this process only.
int claimProcessName(const std::string& name, bool& heldElsewhere);

}  // namespace win32::detail
