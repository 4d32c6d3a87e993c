#pragma once
// What the tests' stand-in ActiveX controls share: their registration under a class id, and the reading of
// the arguments they are handed, as the variants the caller made.

#include <string>

#include "com/ui/COleControl.h"

namespace testing_support {

// A factory's UpdateRegistry for a stand-in control: registered as an apartment-threaded control of one
// type library version 1.0, removed again on unregistering.
BOOL updateTestControlRegistry(BOOL bRegister, HINSTANCE module, REFCLSID clsid, LPCTSTR progId);

// The number a variant holds (an integer, a float or VARIANT_BOOL's -1/0); 0 for anything else.
double variantNumber(const VARIANT& value);

// The text a string variant holds (ANSI); empty for anything else.
std::string variantText(const VARIANT& value);

}  // namespace testing_support

// The creation and registration of a stand-in control class.
#define IMPLEMENT_TEST_CONTROL(cls, progId, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)                      \
    IMPLEMENT_DYNCREATE(cls, COleControl)                                                                    \
    IMPLEMENT_OLECREATE_EX(cls, progId, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)                           \
    BOOL cls::cls##Factory::UpdateRegistry(BOOL bRegister) {                                                 \
        return testing_support::updateTestControlRegistry(bRegister, m_hModule, m_clsid, GetProgID());      \
    }
