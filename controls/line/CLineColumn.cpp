/*
 * Keeps the column's name and its drawn label in step, and stores alarm limits without ordering or
 * checking them.
 */
#include "CLineColumn.h"

namespace zolinegraph {

CLineColumn::CLineColumn(const CString& columnName) { SetName(columnName); }

void CLineColumn::SetName(const CString& columnName) {
    name = columnName;
    label.text = name.GetString();
}

void CLineColumn::SetAlarmZone(float lower, float upper) {
    alarmLower = lower;
    alarmUpper = upper;
}

}  // namespace zolinegraph
