#pragma once
// Inputs through the readers of the application's files and of the user formulas. Only a crash or a sanitizer report is a
// finding; both always answer 0.

#include <cstddef>
#include <cstdint>
#include <functional>

class CLumetraDocBase;

// A document file: the header with its preview, the conditions, the bank and every block after them.
int fuzzDocument(const std::uint8_t* data, std::size_t size);
// The same read, then afterwards called with the document as far as it was read.
void readFuzzDocument(const std::uint8_t* data, std::size_t size, const std::function<void(CLumetraDocBase&)>& afterwards);
// A document package, unpacked into a folder of its own.
int fuzzPackage(const std::uint8_t* data, std::size_t size);
// A user formula: a form byte (even: formula text, odd: grid formula), then the formula.
int fuzzUserFormula(const std::uint8_t* data, std::size_t size);
