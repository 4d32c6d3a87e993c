#pragma once
// Where the list manager gets the bank entries (id and name) of a measurement type: the application's
// instrument control, which the application hands over once it has created it. Without it no bank texts
// are refreshed.

#include <functional>
#include <vector>

#include "ItemMap.h"

using BankListFunction = std::function<std::vector<ItemMap>(int measurementType)>;

void SetBankListSource(BankListFunction source);
// False without a source; banks is emptied then.
bool GetBankList(int measurementType, std::vector<ItemMap>& banks);
