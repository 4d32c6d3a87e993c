#pragma once

#include <cstdint>
#include <string>

// The output-interface records of the AV settings record. Each Update copies and marks the record
// changed only when its content differs, and answers whether it did.

struct HdmiInterfaceRecord {
    static constexpr std::size_t kMaxText = 255;

    bool dataChannel = false;
    bool dvi = true;
    std::int32_t deepColourBits = 8;
    std::uint8_t spare = 0;
    std::string text;  // at most kMaxText characters
    bool changed = false;

    bool Update(const HdmiInterfaceRecord& other);
    bool operator==(const HdmiInterfaceRecord&) const = default;
};

struct ComponentColourRecord {
    std::int32_t value = 0;
    bool changed = false;

    bool Update(const ComponentColourRecord& other);
    bool operator==(const ComponentColourRecord&) const = default;
};

struct ScartRecord {
    bool firstFlag = false;
    bool secondFlag = false;
    std::int32_t formatCode = 0;
    bool changed = false;

    // The monitor flags from "InterfaceSettings:Scart:MonitorInputSelect" alone (1 component: the second,
    // 2 Y/C: the first, anything else neither), the same for both applications whether the value was read
    // at activation or on a notification. Leaves the changed flag to Update.
    void SetMonitorInput(std::int32_t select);
    bool Update(const ScartRecord& other);
    bool operator==(const ScartRecord&) const = default;
};

// The AV player's transport-stream settings.
struct TransportStreamRecord {
    std::int32_t packetLength = 188;
    bool firstFlag = true;
    bool secondFlag = true;
    std::int32_t value = 1;
    bool changed = false;

    bool operator==(const TransportStreamRecord&) const = default;
};

struct SwitchRecord {
    bool value = false;
    bool changed = false;

    bool Update(const SwitchRecord& other);
    bool operator==(const SwitchRecord&) const = default;
};
