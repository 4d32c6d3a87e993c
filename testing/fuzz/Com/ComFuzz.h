#pragma once
// Inputs through the readers of the COM stand-in's stored data and of the parameter database's
// description files. Only a crash or a sanitizer report is a finding; every entry always answers 0.

#include <cstddef>
#include <cstdint>

// A control's binary property stream, loaded into each of the harness's controls.
int fuzzControlStream(const std::uint8_t* data, std::size_t size);
// A property bag, loaded into each of the harness's controls. The input is a list of entries: name
// (length byte, UTF-8 bytes), value kind (a byte, see BagInput in ControlFuzz.cpp) and the value.
int fuzzPropertyBag(const std::uint8_t* data, std::size_t size);
// A client item's stored data: draw aspect, class id, length and the object's stream.
int fuzzClientItem(const std::uint8_t* data, std::size_t size);
// An OLE document's archive: item count and the items as archive objects.
int fuzzOleDocument(const std::uint8_t* data, std::size_t size);
// A parameter database description (JSON text).
int fuzzDatabaseDescription(const std::uint8_t* data, std::size_t size);
