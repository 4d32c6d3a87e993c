// The chromaticity graph's colour-difference plot, a variant registered beside it, driven through IDispatch
// by name as the layout's colour-difference objects drive it: it takes their calls with their argument
// types, and draws what they sent, as its drawing record tells.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "XYGraphClient.h"
#include "com/TypeInfo.h"
#include "gdi/FigureRecording.h"

namespace xy_diff_graph_test_file {

using namespace xygraph_test;

namespace {

// The parameter types the control's type information gives a member; empty when it has none of the name.
std::vector<VARTYPE> parameterTypes(IDispatch* control, const std::string& name) {
    com::ComPtr<ITypeInfo> info;
    if (control->GetTypeInfo(0, 0, info.put()) != S_OK) return {};
    TYPEATTR* attributes = nullptr;
    info->GetTypeAttr(&attributes);
    std::vector<VARTYPE> types;
    for (UINT i = 0; i < attributes->cFuncs && types.empty(); ++i) {
        FUNCDESC* function = nullptr;
        info->GetFuncDesc(i, &function);
        BSTR names[1] = {nullptr};
        UINT count = 0;
        info->GetNames(function->memid, names, 1, &count);
        if (count == 1 && com::utf8FromBstr(names[0]) == name) {
            for (SHORT p = 0; p < function->cParams; ++p) types.push_back(function->lprgelemdescParam[p].tdesc.vt);
            if (function->cParams == 0) types.push_back(VT_EMPTY);
        }
        SysFreeString(names[0]);
        info->ReleaseFuncDesc(function);
    }
    info->ReleaseTypeAttr(attributes);
    return types;
}

}  // namespace

TEST(XYDiffGraphDispatch, TakesTheColourDifferenceCallsWithTheirArgumentTypes) {
    DiffGraph graph;
    const std::vector<VARTYPE> point = {VT_R4, VT_R4, VT_R4, VT_UINT, VT_BOOL, VT_I2};
    const std::vector<VARTYPE> array(5, static_cast<VARTYPE>(VT_BYREF | VT_R4));
    struct Member {
        const char* name;
        std::vector<VARTYPE> types;  // VT_EMPTY alone: none
    };
    const std::vector<Member> members = {
        {"setTarget", point},
        {"setMstTarget", point},
        {"addData", point},
        {"enablePassFail", {VT_BOOL}},
        {"setLabMode", {VT_BOOL}},
        {"enableShowTolerance", {VT_BOOL}},
        {"getHasTolerance", {VT_EMPTY}},
        {"setWarningLevel", {VT_I4}},
        {"setDeltaE", {VT_R4}},
        {"setMstDeltaE", {VT_R4}},
        {"setDeltaE94", std::vector<VARTYPE>(4, VT_R4)},
        {"setCMC", std::vector<VARTYPE>(3, VT_R4)},
        {"setMstCMC", std::vector<VARTYPE>(3, VT_R4)},
        {"setDeltaE00", std::vector<VARTYPE>(7, VT_R4)},
        {"setBoxTolerance", std::vector<VARTYPE>(6, VT_R4)},
        {"setMstBoxTolerance", std::vector<VARTYPE>(6, VT_R4)},
        {"setDeltaC", {VT_R4, VT_R4}},
        {"setMstDeltaH", {VT_R4, VT_R4}},
        {"setFreeEllipse", array},
        {"setMstFreeEllipse", array},
        // The graph's own calls that every object makes.
        {"clearAll", {VT_EMPTY}},
        {"Invalidate", {VT_EMPTY}},
        {"setItemNames", {VT_BSTR, VT_BSTR, VT_BSTR}},
        {"settingGraphMode", {VT_EMPTY}},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(parameterTypes(graph.get(), m.name), m.types);
    }
    // The graph itself keeps its colour sets.
    XYGraph plain;
    EXPECT_EQ(parameterTypes(plain.get(), "setTarget"),
              (std::vector<VARTYPE>{VT_BYREF | VT_R4, VT_BYREF | VT_R4, VT_BYREF | VT_R4, VT_BYREF | VT_R4, VT_BYREF | VT_R4, VT_BOOL}));
}

// Outside L*a*b* too the plane shows differences from the target, centred on it; the tolerance display
// follows enableShowTolerance and clearAll takes everything away.
TEST(XYDiffGraphPicture, AnotherSpaceCentresThePlaneOnTheTargetAndTolerancesShowOnlyWhenAsked) {
    DiffGraph graph;
    graph.call("setLabMode", {boolean(false)});
    graph.point("setTarget", {40.0f, 0.31f, 0.33f}, 0, true);
    graph.call("setDeltaE", {r4(0.01f)});
    graph.point("addData", {42.0f, 0.32f, 0.335f}, RGB(0, 128, 0), true);
    graph.call("Invalidate");
    struct Step {
        const char* what;
        std::function<void()> change;
        std::size_t tolerances;
        std::size_t points;
    };
    const Step steps[] = {
        {"shown", [] {}, 1, 2},
        {"hidden", [&] { graph.call("enableShowTolerance", {boolean(false)}); }, 0, 2},
        {"shown again", [&] { graph.call("enableShowTolerance", {boolean(true)}); }, 1, 2},
        {"cleared", [&] { graph.call("clearAll"); }, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        gdi_test::Canvas canvas(480, 360);
        gdi::FigureRecording record;
        graph.draw(canvas, 480, 360);
        EXPECT_EQ(record.named("tolerance").size(), s.tolerances);
        EXPECT_EQ(record.named("target").size() + record.named("sample").size(), s.points);
        const std::vector<gdi::DrawnFigure> plane = record.named("plane");
        ASSERT_EQ(plane.size(), 1u);
        if (s.points == 0) continue;
        // The target, no difference, in the middle of the plane; the sample by its difference.
        EXPECT_FLOAT_EQ(static_cast<float>(plane[0].values[0].first + plane[0].values[1].first), 0.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(plane[0].values[0].second + plane[0].values[1].second), 0.0f);
        const gdi::DrawnFigure target = record.named("target").at(0);
        EXPECT_EQ(target.values[0], (std::pair<double, double>{0.0, 0.0}));
        const gdi::DrawnFigure sample = record.named("sample").at(0);
        EXPECT_NEAR(sample.values[0].first, 0.01, 1e-6);
        EXPECT_NEAR(sample.values[0].second, 0.005, 1e-6);
        EXPECT_NEAR(sample.values[1].first, 2.0, 1e-6);
    }
    VARIANT shown;
    VariantInit(&shown);
    ASSERT_EQ(com::invokeByName(graph.get(), "getHasTolerance", DISPATCH_METHOD, nullptr, 0, &shown), S_OK);
    ASSERT_EQ(VariantChangeType(&shown, &shown, 0, VT_I4), S_OK);
    EXPECT_EQ(shown.lVal, 1) << "the display stays asked for after clearAll";
}

}  // namespace xy_diff_graph_test_file
