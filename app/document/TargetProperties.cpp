// The property rows of entered and averaged data.

#include "TargetProperties.h"

#include <algorithm>

#include "Devolux.h"

namespace {

// The pointer goes into the vector and is valid only until rows are added or removed.
PropertyMap* FindRow(std::vector<PropertyMap>& rows, int id) {
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const PropertyMap& row) { return row.id == id; });
    return found != rows.end() ? &*found : nullptr;
}

}  // namespace

std::vector<PropertyMap> EmptyProperties(Devolux* control) {
    std::vector<PropertyMap> rows;
    // Without a control the list stays empty, and the setters below then change nothing.
    if (control != nullptr) control->getPropertyEmpty(rows);
    return rows;
}

void SetPropertyRow(std::vector<PropertyMap>& rows, int id, int value, const CString& text) {
    // A missing row is not added, so the control's list alone decides which properties appear.
    if (PropertyMap* row = FindRow(rows, id)) {
        row->value = value;
        row->text = text;
    }
}

void SetPropertyValue(std::vector<PropertyMap>& rows, int id, int value) {
    // The row keeps its old text; use SetPropertyRow when the text must match the new value.
    if (PropertyMap* row = FindRow(rows, id)) row->value = value;
}

// Expects rows that already exist, as from EmptyProperties. Each of the three is looked up
// separately, so one missing id does not stop the others.
void SetTargetRows(std::vector<PropertyMap>& rows, const std::pair<int, CString>& group,
                   const std::pair<int, CString>& specular, const std::pair<int, CString>& uv) {
    SetPropertyRow(rows, TargetProperties::kGroup, group.first, group.second);
    SetPropertyRow(rows, TargetProperties::kSpecular, specular.first, specular.second);
    SetPropertyRow(rows, TargetProperties::kUv, uv.first, uv.second);
}
