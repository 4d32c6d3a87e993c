// The commands below SYSTem (the network read-outs and the default computer name) and the two service
// commands, DIAGnostic:EEPRom and TEST:DIRect. INSTrument:SELect is the sink's own.

#include "ScpiCommandForms.h"
#include "ScpiParameterAccess.h"
#include "ScpiServiceCommands.h"

namespace {

using namespace scpi_form;

// Takes no parameter: the default name is switched on.
int SetDefaultComputerName(ScpiCommandContext& context) {
    return ::SetEnumMnemonic(context.Mnemonics(), context.partner.control, context.path.c_str(), "ON");
}

constexpr int N = kScpiNoId;

// clang-format off
const ScpiCommandRow kSystemCommands[] = {
    // s, q, path, setting, query, query+
    {53, 161, nullptr, WriteEeprom, nullptr, ReadEeprom},
    {55, 169, nullptr, RequestTest, nullptr, ReadTest},
    {N, 163, "Setup:Communication:FullComputerName", nullptr, GetString, nullptr},
    {N, 164, "Setup:Communication:Gateway", nullptr, GetString, nullptr},
    {N, 165, "Setup:Communication:IpAddress", nullptr, GetString, nullptr},
    {166, N, "Setup:Communication:SetDefaultComputername", SetDefaultComputerName, nullptr, nullptr},
    {N, 167, "Setup:Communication:SubnetMask", nullptr, GetString, nullptr},
    {N, 168, "Setup:Communication:AddressType", nullptr, GetString, nullptr},
};
// clang-format on

}  // namespace

int HandleSystem(CIecSink& sink, const ScpiCommandCall& call) {
    return RunScpiCommandTable(sink, call, eSystemPartner, kSystemCommands);
}
