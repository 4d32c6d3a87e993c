// Write transactions of one double with one rule and one sink.

#include <benchmark/benchmark.h>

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

const char* const kDescription = R"({
  "name": "Bench",
  "parameters": [
    {"path": "Rule:In", "type": "double", "initial": 0},
    {"path": "Rule:Out", "type": "double", "initial": 0}
  ],
  "rules": [{"plugin": "PavexDbTestRules", "export": "DepTestHalf", "references": ["Rule:In", "Rule:Out"]}]
})";

void WriteOneDouble(benchmark::State& state) {
    CDatabaseDescription description;
    std::string error;
    if (!ParseDatabaseDescription(kDescription, description, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    navigation.Attach(CParameterDatabase::Create(description, error));
    if (navigation == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    CSmartPtr<CCountingSink> sink;
    sink.Attach(new CCountingSink);
    navigation->GetDatabase()->Advise(sink, 1);
    CSmartPtr<IBTTransactionControl> control = navigation->GetDatabase()->WriteControl();
    double value = 0;
    for (auto _ : state) {
        CDbTaWrite write(control);
        CDbParNumScalar<double>(write, CBtString("Rule:In"), 0).SetVal(value += 1);
        write.Finish();
    }
    navigation->GetDatabase()->Unadvise(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WriteOneDouble);

}  // namespace

BENCHMARK_MAIN();
