#pragma once
// The property rows of entered and averaged data: the instrument control's empty list with the rows the
// document knows filled in.

#include <utility>
#include <vector>

#include "PropertyMap.h"
#include "mfc/CString.h"

class Devolux;

namespace TargetProperties {

constexpr int kTimestamp = 2005;
constexpr int kGroup = 2010;
constexpr int kSpecular = 2013;
constexpr int kUv = 2015;
constexpr int kObserver = 2022;
constexpr int kIlluminant = 2023;
constexpr int kColorSpace = 2050;

}  // namespace TargetProperties

// The instrument control's empty property list; no rows without an instrument control.
std::vector<PropertyMap> EmptyProperties(Devolux* control);
// Value and text of the first row of the id; nothing when the list has no such row.
void SetPropertyRow(std::vector<PropertyMap>& rows, int id, int value, const CString& text);
void SetPropertyValue(std::vector<PropertyMap>& rows, int id, int value);
// Group (2010), specular component (2013) and UV setting (2015) as id and text.
void SetTargetRows(std::vector<PropertyMap>& rows, const std::pair<int, CString>& group,
                   const std::pair<int, CString>& specular, const std::pair<int, CString>& uv);
