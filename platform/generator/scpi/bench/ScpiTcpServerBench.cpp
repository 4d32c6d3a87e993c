// Queries a second through the SCPI TCP server: one loopback connection, the benchmark's thread as the
// client, pipelining *IDN? in writes of range(0) queries and reading the answers back. Wall-clock time,
// since the work is done on the server thread.
//
// A setting followed by a query, as a client library writes them: two sends on a socket that keeps Nagle's
// algorithm on, so the query leaves only once the setting is acknowledged. Target: a median of at most
// 2 ms per setting and query (the "median_ms" counter); a server that delays its acknowledgements makes it
// about 40 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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

void BM_TcpSettingThenQueryWithNagle(benchmark::State& state) {
    scpitest::ScpiTestInstrument instrument;
    if (FAILED(instrument.Start())) {
        state.SkipWithError("the test instrument did not start");
        return;
    }
    ScpiTcpServer server(instrument.m_service);
    if (FAILED(server.start({ScpiTcpServer::kDefaultBindAddress, 0}))) {
        state.SkipWithError(server.getLastError().c_str());
        return;
    }
    scpitest::ScpiTcpClient client(server.getPort());  // Nagle's algorithm stays on
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!client.sendAll("*ESE 0\n") || !client.sendAll("*ESE?\n") || client.readLine() != "0") {
            state.SkipWithError("the server did not answer the query");
            break;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (milliseconds.empty()) return;
    const auto middle = milliseconds.begin() + static_cast<std::ptrdiff_t>(milliseconds.size() / 2);
    std::nth_element(milliseconds.begin(), middle, milliseconds.end());
    state.counters["median_ms"] = *middle;
    state.SetLabel("target: median_ms <= 2");
}
BENCHMARK(BM_TcpSettingThenQueryWithNagle)->UseRealTime();

}  // namespace
