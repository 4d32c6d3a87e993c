/*
 * Owns up to five heap-allocated colour values: each is allocated when its colour is first given,
 * overwritten in place by later values, and freed with the others by Clear, which the destructor
 * also runs.
 */
#include "chromaticity/DisplayColorData.h"

#include <initializer_list>

namespace zovaroxy {

IMPLEMENT_DYNAMIC(CDisplayColorData, CObject)

namespace {

void store(CColorValue*& slot, const float* values) {
    if (!values) return;
    // Reusing the slot keeps pointers from the getters valid across later calls of Set, until
    // Clear.
    if (!slot) slot = new CColorValue;
    slot->first = values[0];
    slot->second = values[1];
    slot->third = values[2];
}

}  // namespace

CDisplayColorData::~CDisplayColorData() { Clear(); }

void CDisplayColorData::Set(const float* whiteIn, const float* blackIn, const float* redIn, const float* greenIn,
                            const float* blueIn, BOOL activeIn) {
    active = activeIn;
    store(white, whiteIn);
    store(black, blackIn);
    store(red, redIn);
    store(green, greenIn);
    store(blue, blueIn);
}

void CDisplayColorData::Clear() {
    for (CColorValue** slot : {&white, &black, &red, &green, &blue}) {
        delete *slot;
        *slot = nullptr;
    }
    active = 0;
}

}  // namespace zovaroxy
