#pragma once
// The transport-stream player's error service: errors are current until Reset and written to the error log.

#include <vector>

namespace Tsrelocommon {

void SetError(int iError);
std::vector<int> GetErrors();
void Reset();

}  // namespace Tsrelocommon
