// Program messages a second through one client context of the SCPI parser service, in process, on one
// core, no I/O: *IDN?, SYSTem:ERRor? and a header that lies in no tree (the error path).

#include <benchmark/benchmark.h>

#include <string_view>

#include "ScpiTestInstrument.h"

namespace {

class Instrument {
public:
    Instrument() {
        m_instrument.Start();
        m_instrument.m_service->CreateClientContext(&m_context);
        const CBtString identification("Brantel,PAVEX,0,02.00.00.00");
        m_instrument.m_service->SetIdentification(identification);
    }

    // Sends the message and reads its response; the bytes read.
    ULONG exchange(std::string_view message) {
        m_context->Input(static_cast<ULONG>(message.size()), reinterpret_cast<const BYTE*>(message.data()));
        ULONG read = 0;
        m_context->ReadResponse(sizeof m_response, m_response, &read);
        return read;
    }
    CScpiParserManagement& service() { return *m_instrument.m_service; }

private:
    scpitest::ScpiTestInstrument m_instrument;
    CSmartPtr<IBTScpiClientContext> m_context;
    BYTE m_response[4096];
};

void BM_Identification(benchmark::State& state) {
    Instrument instrument;
    for (auto _ : state) benchmark::DoNotOptimize(instrument.exchange("*IDN?\n"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Identification);

void BM_SystemError(benchmark::State& state) {
    Instrument instrument;
    for (auto _ : state) benchmark::DoNotOptimize(instrument.exchange("SYST:ERR?\n"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SystemError);

void BM_UndefinedHeader(benchmark::State& state) {
    Instrument instrument;
    int sent = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(instrument.exchange("SOUR:VOLT 5\n"));
        // The queue is emptied before it is full, so that every error is queued as itself.
        if (++sent % 30 == 0) instrument.service().GetStatus().Clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UndefinedHeader);

}  // namespace

BENCHMARK_MAIN();
