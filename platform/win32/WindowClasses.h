#pragma once
// Inside the platform only: looking up a registered window class (kernel lock held).

#include <memory>

#include "win32/WindowObject.h"

namespace win32::detail {

std::shared_ptr<WindowClassEntry> findClassLocked(LPCSTR name);

}  // namespace win32::detail
