#pragma once
// Reached by different relative paths from the controls' tests, where #pragma once alone is not enough.
#ifndef CONTROLS_FRAMEWORK_TESTS_SPECTRAL_GRAPH_CLIENT_H
#define CONTROLS_FRAMEWORK_TESTS_SPECTRAL_GRAPH_CLIENT_H
// A spectral graph control (either of the two) as its containers hold it: created by class id and called
// through IDispatch by name, spectra passed as VT_BYREF|VT_R4 to the first value with a count, as the layout
// passes them.

#include <gtest/gtest.h>

#include <vector>

#include "DispatchControlClient.h"
#include "VariantValues.h"

namespace graph_test {

class SpectralGraphClient : public DispatchControlClient {
public:
    explicit SpectralGraphClient(const CLSID& clsid) : DispatchControlClient(clsid) {}

    // setTarget, addData and setWaveLength take the first value by reference and a count.
    HRESULT callWithValues(const char* name, std::vector<float>& values, std::vector<VARIANT> more = {}) {
        std::vector<VARIANT> args(2);
        args[0].vt = VT_BYREF | VT_R4;
        args[0].pfltVal = values.data();
        args[1].vt = VT_I4;
        args[1].lVal = static_cast<LONG>(values.size());
        args.insert(args.end(), more.begin(), more.end());
        return call(name, args);
    }
    // The colour given is one the control does not use.
    HRESULT setTarget(std::vector<float>& values) { return callWithValues("setTarget", values, {colour(0x123456)}); }
    HRESULT addData(std::vector<float>& values, bool active) {
        return callWithValues("addData", values, {colour(0x0000FF), flag(active)});
    }

    HRESULT putText(const char* name, const char16_t* text) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocString(text);
        const HRESULT hr = put(name, v);
        VariantClear(&v);
        return hr;
    }

    static VARIANT colour(LONG value) { return i4(value); }
    static VARIANT shortValue(SHORT value) { return i2(value); }
};

}  // namespace graph_test

#endif  // CONTROLS_FRAMEWORK_TESTS_SPECTRAL_GRAPH_CLIENT_H
