#pragma once
// An optional tolerance: a polygon in the xy chromaticity diagram that a sample passes when its
// chromaticity lies inside. A corner is a free point or a point on the spectrum locus given by its
// wavelength; two consecutive locus corners make the outline follow the locus between them.

#include <vector>

#include "mfc/CString.h"

struct OptionalTolerancePoint {
    double x = 0.0;
    double y = 0.0;
    int wavelength = 0;  // 0 for a free point, otherwise 380 .. 780 nm
};

struct OptionalTolerancePolygon {
    CString name;
    int inUse = 0;       // 0 or 1
    int groupFlags = 0;  // bit k: measurement group 501 + k
    std::vector<OptionalTolerancePoint> points;
};
