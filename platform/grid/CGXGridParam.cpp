/*
 * Gives each parameter object its own data and lets nested program changes restore the flag.
 */
#include "grid/CGXGridParam.h"

CGXGridParam::CGXGridParam() : m_pData(std::make_unique<CGXData>()) {}

CGXGridParam::~CGXGridParam() = default;

BOOL CGXGridParam::SetProgramChange(BOOL bChanging) {
    const BOOL previous = m_bProgramChange;
    m_bProgramChange = bChanging ? TRUE : FALSE;
    return previous;
}
