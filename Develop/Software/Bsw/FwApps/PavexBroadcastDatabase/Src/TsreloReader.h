#pragma once
// A reader of play files for one calculation: made on construction, given back on every way out.


#include "generator/media/Tsrelo.h"

class TsreloReader {
public:
    // Raises the platform error (E_POINTER, naming the caller's source line) when no reader can be made.
    explicit TsreloReader(const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE());
    ~TsreloReader();
    TsreloReader(const TsreloReader&) = delete;
    TsreloReader& operator=(const TsreloReader&) = delete;

    ITsrelo* operator->() const { return m_pITsrelo; }

private:
    ITsrelo* m_pITsrelo = nullptr;
};
