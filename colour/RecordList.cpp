#include "RecordList.h"

namespace tintoric {

const CalculationRecord* RecordList::find(int key) const
{
    const auto found = records.find(key);
    return found != records.end() ? &found->second : nullptr;
}

int RecordList::typeOf(int key) const
{
    const auto found = typeByKey.find(key);
    return found != typeByKey.end() ? found->second : kNothing;
}

void RecordList::clear()
{
    *this = RecordList();
}

} // namespace tintoric
