/*
 * Adds no state or behaviour of its own to TextCorrData.
 */
#include "LensCorrData.h"

LensCorrData::LensCorrData() = default;

LensCorrData::~LensCorrData() = default;
