#pragma once
// A rule that cannot get a file reader raises the platform error, naming the rule's source line.

#include <source_location>

[[noreturn]] void RaiseNoReader(std::source_location where);
