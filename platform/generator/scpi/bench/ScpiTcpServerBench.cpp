// Queries a second through the SCPI TCP server: one loopback connection, the benchmark's thread as the
// client, pipelining *IDN? in writes of range(0) queries and reading the answers back. Wall-clock time,
// since the work is done on the server thread.

#include <benchmark/benchmark.h>

#include <string>

#include "ScpiTcpClient.h"
#include "ScpiTestInstrument.h"
#include "generator/CBtString.h"
#include "generator/scpi/ScpiTcpServer.h"

namespace {

void BM_TcpPipelinedIdentification(benchmark::State& state) {
    scpitest::ScpiTestInstrument instrument;
    if (FAILED(instrument.Start())) {
        state.SkipWithError("the test instrument did not start");
        return;
    }
    const CBtString identification("Brantel,PAVEX,0,02.00.00.00");
    instrument.m_service->SetIdentification(identification);
    ScpiTcpServer server(instrument.m_service);
    if (FAILED(server.start({ScpiTcpServer::kDefaultBindAddress, 0}))) {
        state.SkipWithError(server.getLastError().c_str());
        return;
    }
    scpitest::ScpiTcpClient client(server.getPort());
    const auto batch = static_cast<std::size_t>(state.range(0));
    std::string queries;
    for (std::size_t i = 0; i < batch; ++i) queries += "*IDN?\n";
    for (auto _ : state) {
        if (!client.sendAll(queries) || client.readLines(batch).size() != batch) {
            state.SkipWithError("the server did not answer every query");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batch));
}
BENCHMARK(BM_TcpPipelinedIdentification)->Arg(1)->Arg(64)->Arg(1000)->UseRealTime();

}  // namespace
