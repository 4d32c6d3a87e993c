/*
 * Resets a settings record to its defaults while carrying two measured values across.
 */
#include "SetupStatus.h"

SetupStatus::~SetupStatus() = default;

void SetupStatus::clearStatus() {
    // Both values are saved first, because the assignment below overwrites every member.
    const CTime time = m_measurementTime;
    const float integralTime = m_integralTime;
    *this = SetupStatus();
    m_measurementTime = time;
    m_integralTime = integralTime;
}
