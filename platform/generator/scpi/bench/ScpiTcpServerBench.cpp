// Queries a second through the SCPI TCP server: one loopback connection, the benchmark's thread as the
// client, pipelining *IDN? in writes of range(0) queries and reading the answers back. Wall-clock time,
// since the work is done on the server thread.
//
// A setting followed by a query, as a client library writes them: two sends on a socket that keeps Nagle's
// algorithm on, so the query leaves only once the setting is acknowledged. Target: a median of at most
// 2 ms per setting and query (the "median_ms" counter); a server that delays its acknowledgements makes it
// about 40 ms.
//
// A question beside a flood: one client asks *IDN? and waits for the answer, again and again, while
// another sends without pause either *OPC? lines whose answers it never reads (range(0) 1) or lines of
// 1,000 commands (range(0) 2); range(0) 0 asks alone. The counters median_ms and p95_ms are the asking
// client's round trips: served in turns, it waits for one of the flooding client's lines at most.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ScpiTcpClient.h"
#include "ScpiTestInstrument.h"
#include "generator/CBtString.h"
#include "generator/scpi/ScpiTcpServer.h"

namespace {

// The test instrument, identified as the generator, served on a free port of the loopback address.
struct ServedInstrument {
    scpitest::ScpiTestInstrument instrument;
    std::unique_ptr<ScpiTcpServer> server;

    // False, with the benchmark skipped, when either does not start.
    bool start(benchmark::State& state) {
        if (FAILED(instrument.Start())) {
            state.SkipWithError("the test instrument did not start");
            return false;
        }
        const CBtString identification("Brantel,PAVEX,0,02.00.00.00");
        instrument.m_service->SetIdentification(identification);
        server = std::make_unique<ScpiTcpServer>(instrument.m_service);
        if (FAILED(server->start({ScpiTcpServer::kDefaultBindAddress, 0}))) {
            state.SkipWithError(server->getLastError().c_str());
            return false;
        }
        return true;
    }
    std::uint16_t port() const { return server->getPort(); }
};

void BM_TcpPipelinedIdentification(benchmark::State& state) {
    ServedInstrument served;
    if (!served.start(state)) return;
    scpitest::ScpiTcpClient client(served.port());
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

// The value below which the given share of the sorted values lie.
double quantile(std::vector<double> values, double share) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void BM_TcpSettingThenQueryWithNagle(benchmark::State& state) {
    ServedInstrument served;
    if (!served.start(state)) return;
    scpitest::ScpiTcpClient client(served.port());  // Nagle's algorithm stays on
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
    state.counters["median_ms"] = quantile(milliseconds, 0.5);
    state.SetLabel("target: median_ms <= 2");
}
BENCHMARK(BM_TcpSettingThenQueryWithNagle)->UseRealTime();

void BM_TcpQuestionBesideAFlood(benchmark::State& state) {
    ServedInstrument served;
    if (!served.start(state)) return;
    std::string flood;
    if (state.range(0) == 1) {
        for (int i = 0; i < 1000; ++i) flood += "*OPC?\n";
    } else if (state.range(0) == 2) {
        flood = "*ESE 0";
        for (int i = 1; i < 1000; ++i) flood += ";*ESE 0";
        flood += '\n';
    }
    scpitest::ScpiTcpClient flooding(served.port());
    std::atomic<bool> bStop{false};
    std::thread flooder([&] {
        while (!flood.empty() && !bStop && flooding.sendAll(flood)) {
        }
    });
    scpitest::ScpiTcpClient asking(served.port());
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!asking.sendAll("*IDN?\n") || !asking.readLine()) {
            state.SkipWithError("the server did not answer the question");
            break;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    bStop = true;
    flooding.shutdownSending();  // ends a send the server holds back
    flooder.join();
    if (milliseconds.empty()) return;
    state.counters["median_ms"] = quantile(milliseconds, 0.5);
    state.counters["p95_ms"] = quantile(milliseconds, 0.95);
    static const char* const kLabels[] = {"alone", "beside unread *OPC? lines", "beside 1,000-command lines"};
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_TcpQuestionBesideAFlood)->Arg(0)->Arg(1)->Arg(2)->UseRealTime();

}  // namespace
