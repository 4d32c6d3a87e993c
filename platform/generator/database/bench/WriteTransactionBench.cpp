// Write transactions of one double with one rule and one sink, in a database of the given number of
// further parameters (the commit must not cost in proportion to the database's size).

#include <benchmark/benchmark.h>

#include <string>

#include "CDbParNumScalar.h"
#include "CParameterDatabase.h"
#include "CTaNotification.h"

namespace {

class CCountingSink : public CBTaNotificationSink {
public:
    STDMETHODIMP Execute(long /*clientCookie*/, TaNotificationData* /*data*/) override {
        ++m_count;
        return S_OK;
    }
    long m_count = 0;
};

std::string description(long fillers) {
    std::string json = R"({"name": "Bench", "parameters": [
    {"path": "Rule:In", "type": "double", "initial": 0},
    {"path": "Rule:Out", "type": "double", "initial": 0})";
    for (long i = 0; i < fillers; ++i) {
        json += ",\n    {\"path\": \"Filler:P" + std::to_string(i) + "\", \"type\": \"double\", \"initial\": 0}";
    }
    json += R"(],
  "rules": [{"plugin": "PavexDbTestRules", "export": "DepTestHalf", "references": ["Rule:In", "Rule:Out"]}]
})";
    return json;
}

// sync: every commit waits for its sink; otherwise every 256th does, so the sinks' work is timed too.
void writeOneDouble(benchmark::State& state, bool sync) {
    CDatabaseDescription parsed;
    std::string error;
    if (!ParseDatabaseDescription(description(state.range(0)), parsed, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    navigation.Attach(CParameterDatabase::Create(parsed, error));
    if (navigation == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    CSmartPtr<CCountingSink> sink;
    sink.Attach(new CCountingSink);
    navigation->GetDatabase()->Advise(sink, 1);
    CSmartPtr<IBTTransactionControl> control = navigation->GetDatabase()->WriteControl();
    double value = 0;
    long count = 0;
    for (auto _ : state) {
        CDbTaWrite write(control);
        CDbParNumScalar<double>(write, CBtString("Rule:In"), 0).SetVal(value += 1);
        if (sync || ++count % 256 == 0) {
            write.FinishSync();
        } else {
            write.Finish();
        }
    }
    navigation->GetDatabase()->Unadvise(1);
    state.SetItemsProcessed(state.iterations());
}

void WriteOneDouble(benchmark::State& state) {
    writeOneDouble(state, false);
}
void WriteOneDoubleSync(benchmark::State& state) {
    writeOneDouble(state, true);
}
// Wall time: the notification thread's work counts as well.
BENCHMARK(WriteOneDouble)->Arg(0)->Arg(1000)->UseRealTime();
BENCHMARK(WriteOneDoubleSync)->Arg(0)->Arg(1000)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
