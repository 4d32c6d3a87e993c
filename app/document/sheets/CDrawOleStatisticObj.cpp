/*
 * Reuses the trend object's whole behaviour and sets only its own kind after construction.
 */
#include "CDrawOleStatisticObj.h"

IMPLEMENT_SERIAL(CDrawOleStatisticObj, CDrawOleTrendObj, 0)

CDrawOleStatisticObj::CDrawOleStatisticObj() : CDrawOleStatisticObj(CRect(0, 0, 0, 0)) {}

CDrawOleStatisticObj::CDrawOleStatisticObj(const CRect& position) : CDrawOleTrendObj(position) { m_kind = kKind; }
