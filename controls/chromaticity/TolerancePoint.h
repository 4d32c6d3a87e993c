/*
 * Keeps an x, y pair in a value object on the heap, which each vertex creates and deletes itself.
 */
#pragma once
// One vertex of a tolerance polygon.

#include "mfc/CObject.h"
#include "chromaticity/ColorValue.h"

namespace zovaroxy {

class CTolerancePoint : public CObject {
    DECLARE_DYNAMIC(CTolerancePoint)
public:
    CTolerancePoint() : value(new CPointValue) {}
    ~CTolerancePoint() override { delete value; }
    // Copying is off because two vertices sharing one value would both delete it.
    CTolerancePoint(const CTolerancePoint&) = delete;
    CTolerancePoint& operator=(const CTolerancePoint&) = delete;

    void Set(float x, float y) {
        value->x = x;
        value->y = y;
    }
    float GetX() const { return value->x; }
    float GetY() const { return value->y; }

    CPointValue* value;
};

}  // namespace zovaroxy
