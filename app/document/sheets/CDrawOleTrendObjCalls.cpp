// The late-bound calls of the trend and statistic objects.

#include "CDrawOleTrendObj.h"

// True may arrive as -1, so test for non-zero.
BOOL CDrawOleTrendObj::GetStatisticalMode() { return CallGetter("getStatisticalMode"); }

void CDrawOleTrendObj::EnableStatisticalVal(BOOL bOn) {
    CallMethod("enableStatisticalVal", {LateBoundArgument::Bool(bOn)});
}

// The method here is setDataLabel, while the pseudo-colour object answers the same hook with
// setLabel.
void CDrawOleTrendObj::SetLabelText(const CString& text) { CallMethod("setDataLabel", {LateBoundArgument::Text(text)}); }

void CDrawOleTrendObj::SetDecimalDigit(SHORT decimals) {
    CallMethod("setDecimalDigit", {LateBoundArgument::I2(decimals)});
}

void CDrawOleTrendObj::SetGraphMode(BOOL bTrend) { CallMethod("setGraphMode", {LateBoundArgument::Bool(bTrend)}); }

BOOL CDrawOleTrendObj::GetGraphMode() { return CallGetter("getGraphMode"); }

BOOL CDrawOleTrendObj::GetNormDistMode() { return CallGetter("getNormDistMode"); }

void CDrawOleTrendObj::EnableNormDist(BOOL bOn) { CallMethod("enableNormDist", {LateBoundArgument::Bool(bOn)}); }

void CDrawOleTrendObj::EnableStatisticalOnly(BOOL bOn) {
    CallMethod("enableStatisticalOnly", {LateBoundArgument::Bool(bOn)});
}

// The pass colour comes first in the control's declaration order; CallMethod does the reversing,
// so the arguments must not be swapped here.
void CDrawOleTrendObj::SetPassFailColor(ULONG passColour, ULONG failColour) {
    CallMethod("setPassFailColor", {LateBoundArgument::UI4(passColour), LateBoundArgument::UI4(failColour)});
}

// Three arguments, against six in the base class's SetTargetPoint under the same method name. A
// control declaring another number ignores the call.
void CDrawOleTrendObj::SetTargetValue(float value, UINT colour, BOOL active) {
    CallMethod("setTarget",
               {LateBoundArgument::R4(value), LateBoundArgument::Uint(colour), LateBoundArgument::Bool(active)});
}

// Also carries the placeholder for a measurement without data in the bank, sent with colour 0 and
// inactive.
void CDrawOleTrendObj::AddDataValue(float value, UINT colour, BOOL active) {
    CallMethod("addData", {LateBoundArgument::R4(value), LateBoundArgument::Uint(colour), LateBoundArgument::Bool(active)});
}

// The limits travel in separate calls, and neither is checked against the other.
void CDrawOleTrendObj::SetUpperLimit(float value) { CallMethod("setUpperLimit", {LateBoundArgument::R4(value)}); }

void CDrawOleTrendObj::SetLowerLimit(float value) { CallMethod("setLowerLimit", {LateBoundArgument::R4(value)}); }
