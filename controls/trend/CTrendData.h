#pragma once
// One value of the trend with its colour and whether it counts as active. It has no run-time class of
// its own: it reports CObject's.

#include <cfloat>
#include <memory>
#include <vector>

#include "mfc/CObject.h"

namespace chronola {

class CTrendData : public CObject {
public:
    CTrendData() = default;
    CTrendData(float valueIn, COLORREF colorIn, bool activeIn) : value(valueIn), color(colorIn), active(activeIn) {}

    float GetValue() const { return value; }
    COLORREF GetColor() const { return color; }
    bool IsActive() const { return active; }

    // Value (4-byte float), colour (4 bytes), active (1 byte), nothing between them.
    void Serialize(CArchive& ar) override;

    float value = FLT_MAX;
    COLORREF color = 0;
    bool active = true;
};

// The owner's records in the order they were added.
using CTrendDataList = std::vector<std::unique_ptr<CTrendData>>;

}  // namespace chronola
