#pragma once
// One requested colour item and its value, as callers hand them to calculateColor. The value FLT_MIN
// (widened to a double, compared bit for bit) asks for the item; FLT_MAX means the item has no value;
// anything else is a value and is left alone.

struct ItemValue {
    int code = 0;
    double value = 0.0;
};
