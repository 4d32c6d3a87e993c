#pragma once
// HRESULTs of the generator's component platform, beside the standard ones of com/HResults.h.

#include "com/HResults.h"

// An interface method caught an exception that is not a platform error object.
constexpr HRESULT BT_E_UNEXPECTED_EXCEPTION = static_cast<HRESULT>(0x80001003u);
// A value broke a rule of its interface (a parameter of the wrong type, for example).
constexpr HRESULT BT_E_CONSTRAINT_VIOLATED = static_cast<HRESULT>(0x80001007u);
// A platform service that should be there is not.
constexpr HRESULT BT_E_SERVICE_NOT_AVAILABLE = static_cast<HRESULT>(0x80001008u);
