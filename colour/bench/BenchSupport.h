#pragma once
// What the benchmarks of the colour library share: reproducible colours and spectra.

#include <vector>

namespace tintoric_bench {

// n smooth 401-point spectra (380 .. 780 nm at 1 nm) of 5 to 95, each of its own shape.
std::vector<std::vector<double>> spectra(int n);

// n L*, a*, b* triples spread over the object-colour solid, from a fixed seed.
std::vector<double> labTriples(int n);

}  // namespace tintoric_bench
