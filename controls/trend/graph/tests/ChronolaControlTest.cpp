// The trend control driven through IDispatch by name, as the layout's trend and statistic objects drive it:
// its state, its automatic value axis and its stored properties. Expected scales are worked out by hand
// from the scale rules in the comments beside them; the statistics behind them come from
// tools/trend_statistics/expected_control.py (Python's statistics module).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChronolaClient.h"
#include "com/Bstr.h"
#include "com/BstrCodePage.h"
#include "com/ui/OleFont.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace chronola_control_test_file {

using namespace chronola_test;

namespace {

// Records the names written, in order.
class RecordingBag final : public IPropertyBag, public com::RefCounted {
public:
    // Both accepted ids hand out the same IPropertyBag pointer, so a caller comparing identities
    // through IUnknown sees one object. Any other id nulls the out pointer before failing, as COM
    // requires.
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_IPropertyBag) {
            *ppv = static_cast<IPropertyBag*>(this);
            // The pointer handed out carries a reference of its own, which the caller gives back
            // with Release.
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()
    HRESULT Read(LPCOLESTR, VARIANT*, IErrorLog*) override { return E_INVALIDARG; }
    // The value is ignored and success reported for each name, so the list shows what a save wrote
    // and in which order, not what it stored.
    HRESULT Write(LPCOLESTR name, VARIANT*) override {
        names.push_back(com::utf8FromUtf16(name));
        return S_OK;
    }
    std::vector<std::string> names;
};

// Hands back Load's own result instead of checking it here, so that the caller can release the bag
// before an assertion ends the test.
HRESULT loadBag(Chronola& control, com::MemoryPropertyBag* bag) {
    com::ComPtr<IPersistPropertyBag> persist;
    EXPECT_EQ(control.get()->QueryInterface(IID_IPersistPropertyBag, persist.putVoid()), S_OK);
    return persist->Load(bag, nullptr);
}

// Takes the VARIANT by value because IPropertyBag::Write wants an address; this lets callers pass
// temporaries such as i4(25).
void write(com::MemoryPropertyBag* bag, const char16_t* name, VARIANT value) {
    bag->Write(name, &value);
}

}  // namespace

// Each row sets the properties, adds the values and only then calls Invalidate, the step that
// recomputes the axis. A new control per row keeps one row's scale out of the next.
TEST(ChronolaAxis, TheStatisticsRunScalesTheValueAxis) {
    struct Case {
        const char* name;
        std::vector<float> values;
        bool sigma;
        LONG divisions;
        float max, min, major, minor;
    };
    const std::vector<Case> cases = {
        // Span 6.8, decade 1: unit 1; max trunc(9.1) + 1 = 10, min trunc(2.3) = 2; q 6.8 > 2: minor 1.
        {"2.3, 4.7, 9.1", {2.3f, 4.7f, 9.1f}, false, 10, 10.0f, 2.0f, 1.0f, 1.0f},
        // Mean 5, sample deviation 1: 5 -+ 3 gives 2 to 8, major 6 x 0.2, minor half of it.
        {"six sigma of 4, 5, 6", {4.0f, 5.0f, 6.0f}, true, 10, 8.0f, 2.0f, 1.2f, 0.6f},
        // All values 0 scale as a span of 1: unit 0.5, minor 0.25, one unit either side of 0.
        {"all values 0", {0.0f, 0.0f}, false, 10, 0.5f, -0.5f, 0.5f, 0.25f},
        // Division counts the run cannot use leave the property as it is and the axis as with 10.
        {"no divisions", {2.3f, 4.7f, 9.1f}, false, 0, 10.0f, 2.0f, 1.0f, 1.0f},
        {"a million divisions", {2.3f, 4.7f, 9.1f}, false, 1000000, 10.0f, 2.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chronola control;
        control.set("IsSigmaInterval", flag(c.sigma));
        control.set("DivCount", i4(c.divisions));
        control.addAll(c.values);
        // No row expects a maximum of 1, so the same property read after Invalidate cannot pass on
        // this starting value.
        EXPECT_FLOAT_EQ(control.real("AxisMax"), 1.0f);  // adding values computes nothing
        EXPECT_EQ(control.call("Invalidate"), S_OK);
        // Steps such as 1.2 and 0.6 have no exact binary form, so the comparisons allow the few
        // units of rounding that EXPECT_FLOAT_EQ does.
        EXPECT_FLOAT_EQ(control.real("AxisMax"), c.max);
        EXPECT_FLOAT_EQ(control.real("AxisMin"), c.min);
        EXPECT_FLOAT_EQ(control.real("AxisMajorUnit"), c.major);
        EXPECT_FLOAT_EQ(control.real("AxisMinorUnit"), c.minor);
        // Reads back the count as given: 0 and 1000000 stay in the property although the axis came
        // out as with 10.
        EXPECT_EQ(control.integer("DivCount"), c.divisions);
    }
}

TEST(ChronolaAxis, OnlyTheFirstTargetEntersTheRangeAndNothingLeavesTheAxisUntouched) {
    Chronola control;
    control.target(5.0f);
    control.target(7.0f);
    control.addAll({8.0f, 9.0f});
    control.call("Invalidate");
    // Range 5 to 9 (the first target): span 4, unit 1; max 10, min 5. With the second target it would be 7.
    EXPECT_FLOAT_EQ(control.real("AxisMin"), 5.0f);
    // A maximum lying on a whole unit still gets one unit more: trunc(9) + 1 = 10. The minimum
    // gets no such room and stays at 5.
    EXPECT_FLOAT_EQ(control.real("AxisMax"), 10.0f);

    // clearAll removes the target: the next one counts again.
    control.call("clearAll");
    // The records must be gone as well as the targets: had 8 and 9 survived, the axis would have
    // to reach at least 9 instead of ending at 4.
    control.target(3.0f);
    control.call("Invalidate");
    // A lone target of 3: span 3, q 3: unit 1; max 4, min 3.
    EXPECT_FLOAT_EQ(control.real("AxisMin"), 3.0f);
    EXPECT_FLOAT_EQ(control.real("AxisMax"), 4.0f);

    // Without records and target the run changes nothing, even ends the wrong way round.
    Chronola empty;
    empty.set("AxisMin", r4(3.0f));
    empty.set("AxisMax", r4(1.0f));
    empty.call("Invalidate");
    EXPECT_FLOAT_EQ(empty.real("AxisMin"), 3.0f);
    EXPECT_FLOAT_EQ(empty.real("AxisMax"), 1.0f);
}

TEST(ChronolaDispatch, DecimalDigitsModesAndWhatMarksTheControlModified) {
    // The two routes to the digit count differ. The method cuts 9 down to 6 but lets -1 through,
    // while the property stores 9 as it is.
    struct Digits { const char* how; int given; int stored; };
    for (const Digits& d : {Digits{"method", 9, 6}, Digits{"method", -1, -1}, Digits{"property", 9, 9}}) {
        SCOPED_TRACE(std::string(d.how) + " " + std::to_string(d.given));
        Chronola control;
        if (std::string(d.how) == "method") control.call("setDecimalDigit", {i2(d.given)});
        else control.set("DataDecimalDigit", i2(d.given));
        EXPECT_EQ(control.integer("DataDecimalDigit"), d.stored);
    }

    // The last field is the expected state of the modified flag after the call, not whether the
    // call has an effect.
    struct Call { const char* name; std::vector<VARIANT> args; bool modifies; };
    // The first five calls must mark the control as modified and the rest must not. Do not infer
    // the flag from the stored names: setDataLabel and enableStatisticalOnly leave the control
    // unmodified although DataLabel and StatisticalOnlyMode are among them.
    const std::vector<Call> calls = {
        {"setGraphMode", {flag(false)}, true},
        {"enableGrid", {flag(false)}, true},
        {"enableNormDist", {flag(false)}, true},
        {"enableStatisticalVal", {i2(1)}, true},
        {"setDecimalDigit", {i2(3)}, true},
        {"setDataLabel", {arg<VT_BSTR>(0)}, false},
        {"addData", {r4(1.0f), arg<VT_UINT>(0u), flag(true)}, false},
        {"setTarget", {r4(1.0f), arg<VT_UINT>(0u), flag(true)}, false},
        {"setUpperLimit", {r4(1.0f)}, false},
        {"setWarningLevel", {i4(80)}, false},
        {"setPassFailColor", {i4(0xFF), i4(0xFF00)}, false},
        {"enableStatisticalOnly", {flag(true)}, false},
        {"Invalidate", {}, false},
        {"clearAll", {}, false},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        Chronola control;
        // Clears the flag after construction, so what dirty() reports below comes from this one
        // call.
        control.clean();
        EXPECT_EQ(control.call(c.name, c.args), S_OK);
        EXPECT_EQ(control.dirty(), c.modifies);
    }

    Chronola control;
    VARIANT previous;
    VariantInit(&previous);
    VARIANT histogram = flag(false);
    // Invoked directly because the answer matters here: setGraphMode returns the mode in force
    // before the call. The check below is against 0 because a true VARIANT_BOOL is -1, not 1.
    ASSERT_EQ(com::invokeByName(control.get(), "setGraphMode", DISPATCH_METHOD, &histogram, 1, &previous), S_OK);
    EXPECT_NE(previous.boolVal, 0);  // it was a trend
    VARIANT mode;
    VariantInit(&mode);
    ASSERT_EQ(com::invokeByName(control.get(), "getGraphMode", DISPATCH_METHOD, nullptr, 0, &mode), S_OK);
    // The getter answers with a 16-bit integer, so its result is read from iVal, whereas the
    // setter's was read from boolVal.
    EXPECT_EQ(mode.vt, VT_I2);
    EXPECT_EQ(mode.iVal, 0);
}

TEST(ChronolaDispatch, TheTitleFontPropertyIsAFontObjectOfItsOwn) {
    Chronola control;
    VARIANT font = control.property("TitleFont");
    ASSERT_EQ(font.vt, VT_DISPATCH);
    ASSERT_NE(font.pdispVal, nullptr);
    // The property get handed over a reference along with the pointer; clearing the VARIANT
    // releases it.
    VariantClear(&font);

    FONTDESC desc;
    // The descriptor only borrows the face name, so the holder has to live until the font has been
    // created.
    const com::BstrHolder face(com::bstrFromAnsi("Arial"));
    desc.lpstrName = face.get();
    // The size is a currency value, scaled by 10,000: 18 x 10,000 = 180,000.
    desc.cySize.int64 = 180000;  // 18 points
    desc.sWeight = 700;
    com::ComPtr<IDispatch> given;
    ASSERT_EQ(OleCreateFontIndirect(&desc, IID_IDispatch, given.putVoid()), S_OK);
    control.clean();
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_DISPATCH;
    // Borrowed from the smart pointer without a further reference. This VARIANT is therefore not
    // cleared: that would release the reference the smart pointer still holds.
    value.pdispVal = given.get();
    EXPECT_EQ(control.put("TitleFont", value), S_OK);
    EXPECT_TRUE(control.dirty());

    VARIANT now = control.property("TitleFont");
    ASSERT_EQ(now.vt, VT_DISPATCH);
    VARIANT name;
    VariantInit(&name);
    ASSERT_EQ(com::invokeByName(now.pdispVal, "Name", DISPATCH_PROPERTYGET, nullptr, 0, &name), S_OK);
    EXPECT_EQ(com::utf8FromUtf16(name.bstrVal), "Arial");
    // The control keeps its own object: the one given is copied, not held.
    EXPECT_NE(now.pdispVal, given.get());
    // Frees the name and the font reference only after the pointer comparison, which needs the
    // control's font object still alive.
    VariantClear(&name);
    VariantClear(&now);
}

TEST(ChronolaPersistence, AResetNamesTheCaptionsAndTheStoreKeepsItsOrder) {
    Chronola fresh;
    EXPECT_EQ(fresh.text("GraphTitle"), "Chronola");
    EXPECT_EQ(fresh.text("DataLabel"), "Data label");
    EXPECT_EQ(fresh.text("TrendLabel"), "Data No.");
    EXPECT_EQ(fresh.text("FreqLabel"), "Frequency");
    // Colours hold blue in the high byte and red in the low one: 0xC09E7D is red 0x7D, green 0x9E,
    // blue 0xC0, and 0xFF0000 is pure blue.
    EXPECT_EQ(fresh.integer("BackColor"), 0xC09E7D);
    EXPECT_EQ(fresh.integer("SampleDataColor"), 0xFF0000);

    com::ComPtr<IPersistPropertyBag> persist;
    ASSERT_EQ(fresh.get()->QueryInterface(IID_IPersistPropertyBag, persist.putVoid()), S_OK);
    auto* bag = new RecordingBag;
    // The last TRUE asks for all properties, including those still at their defaults; on a fresh
    // control that is what makes the complete list appear.
    const HRESULT saved = persist->Save(bag, TRUE, TRUE);
    // Copied before the Release, which may destroy the bag, and ahead of the assertion, so that a
    // failed save does not leak it.
    const std::vector<std::string> names = bag->names;
    bag->Release();
    ASSERT_EQ(saved, S_OK);
    const std::vector<std::string> expected = {
        "_Version",          "BackColor",          "PlotAreaColor",      "PlotAreaFrmColor",   "GridColor",
        "DataAxisColor",     "DataLabelColor",     "TrendAxisColor",     "TrendLabelColor",    "GraphTitleColor",
        "HistgramColor",     "HistgramFrmColor",   "TargetDataColor",    "UpLimitDataColor",   "LowLimitDataColor",
        "AutoRangeMax",      "AutoRangeMin",       "AutoRangeMajorUnit", "AutoRangeMinorUnit", "IsTrend",
        "HasNormDist",       "HasGraphTitle",      "HasGrid",            "HasStatisticalVal",  "HasTarget",
        "HasUpperLimit",     "HasLowerLimit",      "GraphTitle",         "DataLabel",          "TrendLabel",
        "FreqLabel",         "AxisMax",            "AxisMin",            "AxisMajorUnit",      "AxisMinorUnit",
        "DivCount",          "IsSigmaInterval",    "SampleDataColor",    "TitleFont",          "DataLabelFont",
        "TrendLabelFont",    "DataDecimalDigit",   "DataMarkSize",       "TitleFontSize",      "DataLabelFontSize",
        "TrendFontSize",     "PlotType",           "ShowAllData",        "StatisticalOnlyMode", "NoneFillBack",
        "NoneFillPlotAreaBack",
    };
    // Compares order and length as well as spelling, so a property added, dropped or moved in the
    // store has to be changed in the list too.
    EXPECT_EQ(names, expected);
}

// Each bag carries the same names and values; only _Version differs. A value absent from the
// result was therefore skipped because of the version, not because the bag lacked it.
TEST(ChronolaPersistence, EachStoredVersionLoadsOnlyWhatItCarries) {
    struct Case { const char* name; LONG version; long plotType; long statisticalOnly; long noneFill; bool sizes; };
    // The version keeps its major number in the high word and its minor in the low: 0x00010003 is
    // 1.3. Font sizes count from 1.1, the plot type from 1.2, the statistics-only mode from 1.3
    // and the unfilled backgrounds from 1.4.
    const std::vector<Case> cases = {
        {"1.0", 0x00010000, 0, 0, 0, false},
        {"1.1", 0x00010001, 0, 0, 0, true},
        {"1.2", 0x00010002, 1, 0, 0, true},
        {"1.3", 0x00010003, 1, 1, 0, true},
        {"1.4", 0x00010004, 1, 1, 1, true},
    };
    // Supplies the default font size for the rows that load none. The stored sizes lie 7 and 9
    // above it, so neither a skipped nor a swapped one goes unnoticed.
    Chronola reference;
    const long guiSize = reference.integer("TitleFontSize");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bag = new com::MemoryPropertyBag;
        write(bag, u"_Version", i4(c.version));
        write(bag, u"PlotType", i2(1));
        // Stored as 0 because the default is on: versions before 1.2 must still show all data,
        // later ones must not.
        write(bag, u"ShowAllData", i2(0));
        write(bag, u"StatisticalOnlyMode", i2(1));
        write(bag, u"NoneFillBack", i2(1));
        write(bag, u"NoneFillPlotAreaBack", i2(1));
        write(bag, u"TitleFontSize", i4(guiSize + 7));
        // The store calls this TrendFontSize, while the dispatch property read back below is
        // TrendLabelFontSize.
        write(bag, u"TrendFontSize", i4(guiSize + 9));
        write(bag, u"DivCount", i4(25));
        Chronola control;
        const HRESULT loaded = loadBag(control, bag);
        bag->Release();
        ASSERT_EQ(loaded, S_OK);
        EXPECT_EQ(control.integer("DivCount"), 25);  // every version carries it
        EXPECT_EQ(control.integer("PlotType"), c.plotType);
        EXPECT_EQ(control.integer("ShowAllData") != 0, c.plotType == 0);
        EXPECT_EQ(control.integer("StatisticalOnlyMode") != 0, c.statisticalOnly != 0);
        EXPECT_EQ(control.integer("NoneFillBack") != 0, c.noneFill != 0);
        EXPECT_EQ(control.integer("NoneFillPlotAreaBack") != 0, c.noneFill != 0);
        EXPECT_EQ(control.integer("TitleFontSize"), c.sizes ? guiSize + 7 : guiSize);
        EXPECT_EQ(control.integer("TrendLabelFontSize"), c.sizes ? guiSize + 9 : guiSize);
        EXPECT_EQ(control.text("GraphTitle"), "");  // a stored state without a title keeps the empty default
    }
}

}  // namespace chronola_control_test_file
