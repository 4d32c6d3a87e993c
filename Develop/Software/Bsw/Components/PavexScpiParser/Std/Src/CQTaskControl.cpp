#include "CQTaskControl.h"

#include <QMetaType>

namespace {

// Registered when the library is loaded.
[[maybe_unused]] const int kTaskControlType = qRegisterMetaType<CQTaskControl*>("CQTaskControl*");

}  // namespace
