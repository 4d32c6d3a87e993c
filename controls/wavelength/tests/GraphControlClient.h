#pragma once
// The spectral graph as its containers hold it (the calls of either spectral graph, with this control's class).

#include "../../framework/tests/SpectralGraphClient.h"

namespace {

constexpr CLSID kControlClsid = com::guid("{511363F8-896A-496A-99FF-8DF1AEC19C72}");

class SpectralGraph : public graph_test::SpectralGraphClient {
public:
    SpectralGraph() : SpectralGraphClient(kControlClsid) {}
};

}  // namespace
