/*
 * Sends each input as the bytes of a new client to one component that is started on the first
 * input and kept for the whole run. The component works on the fixed parameter description below.
 * Because it outlives the inputs, what one client changes in it can still be there for the next,
 * so a finding may depend on the inputs before it.
 */
#include "ScpiCommandFuzz.h"

#include <string>

#include "ScpiComponentHost.h"
#include "ScpiTestComponent.h"
#include "TempHome.h"
#include "generator/BtLogSink.h"

namespace {

// Colons separate the levels of a path. The initial values include awkward ones: ServiceList has
// an empty name between two others, and EdidBinary holds -1, which is the byte 0xFF. Some
// parameters, such as BoardData, give no initial value.
const char* const kDescription = R"({"name": "ScpiCommandFuzz", "parameters": [
  {"path": "DBRemoteGroup:Command", "type": "enum", "values": ["Stop", "Play", "Pause"]},
  {"path": "DBRemoteGroup:CurrentApplication", "type": "string", "initial": "AV PLAYER"},
  {"path": "DBRemoteGroup:AVPlayer:AbsoluteFileName", "type": "string"},
  {"path": "DBRemoteGroup:AVPlayer:Timing:WindowStartTime", "type": "double", "unit": "s", "min": 0, "max": 100},
  {"path": "DBRemoteGroup:AVPlayer:Source:ServiceSelect", "type": "int32", "min": 0, "max": 98},
  {"path": "DBRemoteGroup:AVPlayer:Source:ServiceList", "type": "stringArray", "initial": ["a", "", "c"]},
  {"path": "DBRemoteGroup:DisplayData:Hdmi:EdidString", "type": "string", "initial": "00"},
  {"path": "DBRemoteGroup:DisplayData:Hdmi:EdidBinary", "type": "int8Array", "initial": [0, -1, 10]},
  {"path": "DBRemoteGroup:InterfaceSettings:Scart:Format", "type": "enum", "values": ["Off", "4_3", "16_9"]},
  {"path": "DBRemoteGroup:AVGenerator:Audio:Ch1", "type": "double", "unit": "Hz", "min": 10, "max": 20000},
  {"path": "DBRemoteGroup:AVGenerator:Timing:AudioSamplingRate", "type": "enum",
   "values": ["None", "32kHz", "44.1kHz", "48kHz"]},
  {"path": "DBRemoteGroup:AVGenerator:Timing:VideoFrameRate", "type": "enum",
   "values": ["23_97Hz", "24Hz", "25Hz", "29_97Hz", "30Hz", "50Hz", "59_94Hz", "60Hz", "100Hz", "119_88Hz", "120Hz"]},
  {"path": "DBRemoteGroup:AVGenerator:VideoFormat", "type": "string", "initial": "1920x1080i 25Hz"},
  {"path": "DBRemoteGroup:AVGenerator:Timing:PixelshiftHorizontal", "type": "double", "min": -100, "max": 100},
  {"path": "DBRemoteGroup:Setup:Service:Hardware:Command", "type": "enum", "values": ["Set", "Query"]},
  {"path": "DBRemoteGroup:Setup:Service:Hardware:Board", "type": "enum", "values": ["GBB", "HDD"]},
  {"path": "DBRemoteGroup:Setup:Service:Hardware:BoardId", "type": "int32", "min": 0, "max": 255},
  {"path": "DBRemoteGroup:Setup:Service:Hardware:BoardData", "type": "int8Array"},
  {"path": "DBRemoteGroup:Setup:Service:Hardware:ScpiError", "type": "int32"},
  {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirType", "type": "enum", "values": ["Set", "Query"]},
  {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirParam1", "type": "int32"},
  {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirParam2", "type": "int32"},
  {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirParam3", "type": "string"},
  {"path": "DBRemoteGroup:Setup:Service:TestReport:TestDirData", "type": "string"}
]})";

// One generator for the whole run, in a data folder of its own; each input is a new client.
scpicomponent::ScpiComponentHost& host() {
    // Stands ahead of the component because function statics are initialised in the order they are
    // reached, and the component is to start with its folder in place.
    static testing_support::TempHome home("pavex-scpi-fuzz");
    static scpicomponent::ScpiComponentHost* the = [] {
        // In memory, where the oldest lines go: a long run writes no growing log file.
        BtErrorLog().UseMemory();
        BtTraceLog().UseMemory();
        auto* made = new scpicomponent::ScpiComponentHost();  // never destroyed: the fuzzer ends the process
        std::string error;
        // The error text is not passed on; fuzzCommands looks at m_service before it uses the
        // generator.
        made->Start(kDescription, error);
        return made;
    }();
    return *the;
}

}  // namespace

int fuzzCommands(const std::uint8_t* data, std::size_t size) {
    // Inputs up to and including 1,048,576 bytes are run; one byte more is skipped, which bounds
    // the time of a single input.
    if (size > (std::size_t{1} << 20)) return 0;
    scpicomponent::ScpiComponentHost& generator = host();
    if (generator.m_service == nullptr) return 0;
    // Local to the call, so that no input goes on with the context of the one before it.
    CSmartPtr<IBTScpiClientContext> context;
    if (FAILED(generator.m_service->CreateClientContext(&context))) return 0;
    scpitest::FeedInPieces(context, data, size);
    return 0;
}
