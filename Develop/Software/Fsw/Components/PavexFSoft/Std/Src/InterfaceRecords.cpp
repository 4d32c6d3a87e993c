#include "InterfaceRecords.h"

bool HdmiInterfaceRecord::Update(const HdmiInterfaceRecord& other) {
    const std::string text2 = other.text.substr(0, kMaxText);
    if (dataChannel == other.dataChannel && dvi == other.dvi && deepColourBits == other.deepColourBits &&
        spare == other.spare && text == text2) {
        return false;
    }
    dataChannel = other.dataChannel;
    dvi = other.dvi;
    deepColourBits = other.deepColourBits;
    spare = other.spare;
    text = text2;
    changed = true;
    return true;
}

bool ComponentColourRecord::Update(const ComponentColourRecord& other) {
    if (value == other.value) {
        return false;
    }
    value = other.value;
    changed = true;
    return true;
}

void ScartRecord::SetMonitorInput(std::int32_t select) {
    secondFlag = select == 1;
    firstFlag = select == 2;
}

bool ScartRecord::Update(const ScartRecord& other) {
    if (firstFlag == other.firstFlag && secondFlag == other.secondFlag && formatCode == other.formatCode) {
        return false;
    }
    firstFlag = other.firstFlag;
    secondFlag = other.secondFlag;
    formatCode = other.formatCode;
    changed = true;
    return true;
}

bool SwitchRecord::Update(const SwitchRecord& other) {
    if (value == other.value) {
        return false;
    }
    *this = other;
    changed = true;
    return true;
}
