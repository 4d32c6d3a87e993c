#include "ScpiMessageFuzz.h"

#include "ScpiTestInstrument.h"

namespace {

// One instrument for the whole run, as a generator has; each input is a new client.
scpitest::ScpiTestInstrument& instrument() {
    static scpitest::ScpiTestInstrument* the = [] {
        auto* made = new scpitest::ScpiTestInstrument();  // never destroyed: the fuzzer ends the process
        made->Start();
        // A block answer, so that responses hold what a block holds.
        made->m_component->m_answers[68] = std::string("#14a\n\0\xFF", 7);
        return made;
    }();
    return *the;
}

}  // namespace

int fuzzMessages(const std::uint8_t* data, std::size_t size) {
    if (size > (std::size_t{1} << 20)) return 0;
    scpitest::ScpiTestInstrument& generator = instrument();
    CSmartPtr<IBTScpiClientContext> context;
    if (FAILED(generator.m_service->CreateClientContext(&context))) return 0;
    scpitest::FeedInPieces(context, data, size);
    generator.m_component->m_calls.clear();
    generator.m_component->m_deviceCalls.clear();
    return 0;
}
