#pragma once
// The Varo-40 reads and writes its command values with the functions every driver shares.

#include "DriverReply.h"

namespace varo40 {

using driver_reply::allFinite;
using driver_reply::beginsWith;
using driver_reply::digitAt;
using driver_reply::fieldDouble;
using driver_reply::fieldInt;
using driver_reply::hexOfValue;
using driver_reply::isSafeField;
using driver_reply::roundedWithin;
using driver_reply::statusNumber;
using driver_reply::valueOfHex;

}  // namespace varo40
