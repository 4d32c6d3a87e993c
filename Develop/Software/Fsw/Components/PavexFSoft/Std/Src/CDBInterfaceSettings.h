#pragma once

#include <cstdint>

#include "AvAudioRecord.h"
#include "AvVideoRecord.h"
#include "BoardConfigs.h"
#include "InterfaceRecords.h"

// The AV settings record: what the generator or player plays and through which outputs.
struct CDBInterfaceSettings {
    std::uint8_t m_spare = 0;
    AvVideoRecord m_video;
    AvAudioRecord m_audio;
    HdmiInterfaceRecord m_hdmi;
    ComponentColourRecord m_componentColour;
    ScartRecord m_scart;
    TransportStreamRecord m_transportStream;
    SwitchRecord m_hdcp;
    SwitchRecord m_macrovision;
    SwitchRecord m_ntscPedestal;
    SwitchRecord m_rgbSync;

    void reset() { *this = CDBInterfaceSettings{}; }
    void SetAllChanged(bool flag);
    // Macrovision and NTSC pedestal travel as one composite pair; it changed when either did.
    bool UpdateCompositePair(const SwitchRecord& macrovision, const SwitchRecord& ntscPedestal);
    bool CompositePairChanged() const { return m_macrovision.changed || m_ntscPedestal.changed; }

    void BuildGeneratorConfig(GeneratorConfig& config) const;
    // Both answer whether the board can show the format (PC or video timing).
    bool BuildHdmiConfig(HdmiConfig& config);
    bool BuildAnalogConfig(AnalogConfig& config);

    bool operator==(const CDBInterfaceSettings&) const = default;
};

// The HDMI audio sampling-rate code of a rate in Hz; -1 leaves `current` unchanged.
std::int32_t HdmiSamplingRateCode(std::int32_t rateHz, std::int32_t current);
