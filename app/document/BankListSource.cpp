#include "BankListSource.h"

namespace {

// Set and read on the user-interface thread only, like every document object.
BankListFunction& Source() {
    static BankListFunction source;
    return source;
}

}  // namespace

void SetBankListSource(BankListFunction source) { Source() = std::move(source); }

bool GetBankList(int measurementType, std::vector<ItemMap>& banks) {
    banks.clear();
    const BankListFunction& source = Source();
    if (!source) return false;
    banks = source(measurementType);
    return true;
}
