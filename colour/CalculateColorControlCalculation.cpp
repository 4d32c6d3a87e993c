// calculateColor: fills in the requested items of a record from the engine.

#include "CalculateColorControl.h"

#include <cfloat>

#include "ColorCalculator.h"
#include "ItemCode.h"

namespace {

// FLT_MIN widened to a double, compared exactly, is the request; any other value (0, FLT_MAX, an
// earlier result) is kept.
bool isRequested(const ItemValue& item) {
    return item.value == static_cast<double>(FLT_MIN) && tintoric::ItemCode::isColourItemCode(item.code);
}

}  // namespace

bool CalculateColorControl::calculateColor(int kind, int key, std::vector<ItemValue>& items) {
    for (ItemValue& item : items) {
        if (!isRequested(item))
            continue;
        m_engine->evaluateItem(kind, key, item.code, item.value);
    }
    return true;
}

bool CalculateColorControl::calculateColor(const int& kind, std::vector<ItemValue>& items) {
    // Groups are computed for every record key at once; key 1 needs no request of its own.
    return calculateColor(kind, 0, items);
}

bool CalculateColorControl::calculateColor(const int& kind, std::vector<ItemValue>& items0,
                                           std::vector<ItemValue>& items1) {
    for (std::size_t i = 0; i < items0.size(); ++i) {
        if (!isRequested(items0[i]))
            continue;
        const int code = items0[i].code;
        m_engine->evaluateItem(kind, 0, code, items0[i].value);
        // A shorter second table takes what fits.
        double second = 0.0;
        if (m_engine->evaluateItem(kind, 1, code, second) && i < items1.size())
            items1[i].value = second;
    }
    return true;
}
