#include "ApplicationValues.h"

#include <atomic>

namespace {

constexpr int kDefaultMaxNumberOfData = 5000;

std::atomic<int> g_maxNumberOfData{kDefaultMaxNumberOfData};
std::atomic<int> g_readFileVersion{0};

}  // namespace

int GetMaxNumberOfData() { return g_maxNumberOfData.load(); }
void SetMaxNumberOfData(int maximum) { g_maxNumberOfData.store(maximum); }

int GetReadFileVersion() { return g_readFileVersion.load(); }
void SetReadFileVersion(int version) { g_readFileVersion.store(version); }
