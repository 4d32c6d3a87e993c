#pragma once
// The label as the layout's label object holds it: created by class id and called through IDispatch by
// name, with the argument types that object passes.

#include <gtest/gtest.h>

#include <string>

#include "../../framework/tests/DispatchControlClient.h"

namespace label_test {

constexpr CLSID kLabelClsid = com::guid("{97757260-78F4-4B77-A141-B54517D10A55}");

using graph_test::layoutFlag;
using graph_test::i4;

class Label : public graph_test::DispatchControlClient {
public:
    Label() : DispatchControlClient(kLabelClsid) {}

    void callText(const char* name, const std::string& text) {
        const graph_test::TextArg arg(text);
        EXPECT_EQ(call(name, {arg}), S_OK) << name;
    }
    void putText(const char* name, const std::string& text) {
        const graph_test::TextArg arg(text);
        EXPECT_EQ(put(name, arg), S_OK) << name;
    }
    void set(const char* name, VARIANT value) { EXPECT_EQ(put(name, value), S_OK) << name; }
};

}  // namespace label_test
