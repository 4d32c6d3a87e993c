#include "ScpiMessageFuzz.h"

#include <algorithm>

#include "ScpiTestComponent.h"
#include "ScpiTestTree.h"
#include "generator/BtLogSink.h"
#include "generator/CBtRootObject.h"
#include "generator/scpi/ScpiServiceInstall.h"

namespace {

// One instrument for the whole run, as a generator has; each input is a new client.
struct Instrument {
    CSmartPtr<CBtRootObject> root;
    CSmartPtr<CScpiParserManagement> service;
    CSmartPtr<scpitest::ScpiTestComponent> component;

    Instrument() {
        BtErrorLog().UseMemory();
        BtTraceLog().UseMemory();
        root.Attach(CBtRootObject::Create());
        BtInstallScpiParserManagement(static_cast<IBTInterfaceRegistration*>(root), &service);
        component.Attach(scpitest::ScpiTestComponent::Create());
        component->Activate(service, scpitest::TestTreeBytes());
        // A block answer, so that responses hold what a block holds.
        component->m_answers[68] = std::string("#14a\n\0\xFF", 7);
    }
};

Instrument& instrument() {
    static Instrument* the = new Instrument();  // never destroyed: the fuzzer ends the process
    return *the;
}

}  // namespace

int fuzzScpiMessages(const std::uint8_t* data, std::size_t size) {
    if (size > (std::size_t{1} << 20)) return 0;
    Instrument& generator = instrument();
    CSmartPtr<IBTScpiClientContext> context;
    if (FAILED(generator.service->CreateClientContext(&context))) return 0;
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
    generator.component->m_calls.clear();
    generator.component->m_deviceCalls.clear();
    return 0;
}
