/*
 * Applies one unit conversion to arrays, ranges and relative values, each built on the
 * single-value Convert that a derived class supplies. Values are overwritten in place, and the
 * transaction is only handed through.
 */
#include "CUnitConvFunction.h"

namespace BtCommon {

CUnitConvFunction::~CUnitConvFunction() = default;

void CUnitConvFunction::ConvertArray(IBTDatabaseTransaction* transaction, double* values, long count) {
    for (long i = 0; i < count; ++i) Convert(transaction, &values[i]);
}

void CUnitConvFunction::ConvertRange(IBTDatabaseTransaction* transaction, double* minimum, double* maximum) {
    Convert(transaction, minimum);
    Convert(transaction, maximum);
}

void CUnitConvFunction::ConvertArrayRange(IBTDatabaseTransaction* transaction, double* minimums, double* maximums,
                                          long count) {
    for (long i = 0; i < count; ++i) ConvertRange(transaction, &minimums[i], &maximums[i]);
}

// A difference can't go through Convert directly, because an offset would be counted in. Celsius
// to Fahrenheit, value 10 at reference 20: 30 gives 86, 20 gives 68, so the result is 18, not 50.
void CUnitConvFunction::ConvertRelative(IBTDatabaseTransaction* transaction, double* value, double reference) {
    double end = reference + *value;
    double start = reference;
    Convert(transaction, &end);
    Convert(transaction, &start);
    *value = end - start;
}

void CUnitConvFunction::ConvertArrayRelative(IBTDatabaseTransaction* transaction, double* values, long count,
                                             double reference) {
    for (long i = 0; i < count; ++i) ConvertRelative(transaction, &values[i], reference);
}

}  // namespace BtCommon
