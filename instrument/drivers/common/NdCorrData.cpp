/*
 * Adds nothing to TextCorrData except a distinct type for ND factors.
 */
#include "NdCorrData.h"

NdCorrData::NdCorrData() = default;

NdCorrData::~NdCorrData() = default;
