#pragma once
// A control registered under the ZoSpectralGraph class id that writes down every call of the spectral
// display: its dispatch id, the array it was handed (as many values as the count says) and the scalars.

#include <vector>

namespace varo20test {

struct SpectralGraphCall {
    long id = 0;
    std::vector<float> values;
    std::vector<long> scalars;  // count, colour, active flag, as far as the call has them
};

std::vector<SpectralGraphCall>& spectralGraphCalls();
std::vector<long> idsOf(const std::vector<SpectralGraphCall>& calls);

}  // namespace varo20test
