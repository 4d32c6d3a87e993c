#pragma once
// A rule that cannot get a file reader raises the platform error, naming the rule's source line.

// The source line of the caller: `__builtin_FILE` and `__builtin_LINE` as default arguments name the call
// (std::source_location needs a newer clang than Debian's with this C++ library).
struct ReaderCaller {
    const char* file;
    int line;
};

[[noreturn]] void RaiseNoReader(ReaderCaller where);
