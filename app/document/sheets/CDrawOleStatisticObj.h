#pragma once
// The statistic object: a trend object whose control shows statistics only.

#include "CDrawOleTrendObj.h"

class CDrawOleStatisticObj : public CDrawOleTrendObj {
    DECLARE_SERIAL(CDrawOleStatisticObj)
public:
    static constexpr int kKind = 9;

    CDrawOleStatisticObj();
    explicit CDrawOleStatisticObj(const CRect& position);
};
