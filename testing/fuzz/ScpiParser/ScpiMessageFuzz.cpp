#include "ScpiMessageFuzz.h"

#include <algorithm>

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
    const std::size_t piece = size > 0 ? std::size_t{1} + data[0] % 64 : 1;
    for (std::size_t offset = 0; offset < size; offset += piece) {
        const std::size_t length = std::min(piece, size - offset);
        context->Input(static_cast<ULONG>(length), data + offset);
        ULONG waiting = 0;
        context->GetResponseLength(&waiting);
        std::string response(waiting, '\0');
        ULONG read = 0;
        context->ReadResponse(waiting, reinterpret_cast<BYTE*>(response.data()), &read);
    }
    generator.m_component->m_calls.clear();
    generator.m_component->m_deviceCalls.clear();
    return 0;
}
