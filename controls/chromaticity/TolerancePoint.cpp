/*
 * Defines the run-time class data that the vertex class declares with DECLARE_DYNAMIC.
 */
#include "chromaticity/TolerancePoint.h"

namespace zovaroxy {

IMPLEMENT_DYNAMIC(CTolerancePoint, CObject)

}  // namespace zovaroxy
