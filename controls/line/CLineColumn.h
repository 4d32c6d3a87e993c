#pragma once
// One column of the line graph: its name, drawn under it, and the limits of its alarm zone (FLT_MAX: not
// set).

#include <cfloat>

#include "framework/GraphTitle.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

namespace zolinegraph {

class CLineColumn : public CObject {
public:
    explicit CLineColumn(const CString& name = CString());

    void SetName(const CString& name);
    const CString& GetName() const { return name; }
    void SetAlarmZone(float lower, float upper);
    bool HasAlarmZone() const { return alarmLower != FLT_MAX && alarmUpper != FLT_MAX; }

    CString name;
    float alarmLower = FLT_MAX;
    float alarmUpper = FLT_MAX;
    graphfw::CGraphTitle label;
};

}  // namespace zolinegraph
