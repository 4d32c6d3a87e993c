#pragma once
// A reader of play files for one calculation: made on construction, given back on every way out.

#include <source_location>

#include "generator/media/Tsrelo.h"

class TsreloReader {
public:
    // Raises the platform error (E_POINTER, naming the caller's source line) when no reader can be made.
    explicit TsreloReader(std::source_location where = std::source_location::current());
    ~TsreloReader();
    TsreloReader(const TsreloReader&) = delete;
    TsreloReader& operator=(const TsreloReader&) = delete;

    ITsrelo* operator->() const { return m_pITsrelo; }

private:
    ITsrelo* m_pITsrelo = nullptr;
};
