#pragma once
// The three item values of one display colour, and one point of a plane. FLT_MAX means "no value".

#include <cfloat>

namespace zovaroxy {

class CColorValue {
public:
    virtual ~CColorValue() = default;
    float GetFirst() const { return first; }
    float GetSecond() const { return second; }
    float GetThird() const { return third; }

    float first = FLT_MAX;
    float second = FLT_MAX;
    float third = FLT_MAX;
};

class CPointValue {
public:
    virtual ~CPointValue() = default;

    float x = FLT_MAX;
    float y = FLT_MAX;
};

}  // namespace zovaroxy
