#pragma once
// The Varo-40 reads and writes its command values with the functions every driver shares, in their strict
// form: a field that holds no number is no value (where the older models read 0), and a value that cannot
// be written whole is not sent.

#include <optional>
#include <string_view>

#include "DriverReply.h"

namespace varo40 {

using driver_reply::allFinite;
using driver_reply::beginsWith;
using driver_reply::digitAt;
using driver_reply::fixedWidthField;
using driver_reply::isSafeField;
using driver_reply::roundedWithin;
using driver_reply::statusNumber;

inline std::optional<int> fieldInt(const CString& field) { return driver_reply::strictFieldInt(field); }
inline std::optional<double> fieldDouble(const CString& field) { return driver_reply::strictFieldDouble(field); }
inline std::optional<double> valueOfHex(std::string_view text) { return driver_reply::strictValueOfHex(text); }
inline std::optional<CString> hexOfValue(double value) { return driver_reply::strictHexOfValue(value); }

}  // namespace varo40
