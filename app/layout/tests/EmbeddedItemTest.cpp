// The embedded-control item: the descriptions it reads from its control's type information, its
// late-bound calls with their results as numbers, and its event sink.

#include <gtest/gtest.h>

#include "EmbeddedControlTestSupport.h"

namespace {

using layout_test::CRecordingCtrl;
using layout_test::EmbeddedControlTest;

// One entry of the item's method array as plain values, so that it compares with a table of
// literals. The name is borrowed: for entries read from an item it points into the string of a
// CMethodInfo, so the item's array must outlive the list.
struct Description {
    const char* name;
    DISPID dispid;
    int invokeKind;
    std::vector<VARTYPE> params;
};

std::vector<Description> DescriptionsOf(const CMethodInfoArray& methods) {
    std::vector<Description> out;
    for (int i = 0; i < methods.GetSize(); ++i) {
        const CMethodInfo* info = methods.GetAt(i);
        Description d{info->name.GetString(), info->dispid, info->invokeKind, {}};
        for (const CMethodParamInfo* param : info->params) d.params.push_back(param->type);
        out.push_back(d);
    }
    return out;
}

// A writable property takes two entries under one dispid, a getter without parameters and a setter
// with one. Caption therefore appears twice with dispid 11 and Version once; with the nine
// functions left after the restricted number 3 that makes twelve entries, compared by position.
TEST_F(EmbeddedControlTest, DescriptionsListFunctionsThenPropertiesWithoutRestrictedMembers) {
    CDrawOleObj* object = AddObject();
    const auto v = static_cast<VARTYPE>(VT_VARIANT);
    // The control's map: functions 1 to 10 (3 restricted), then Caption (writable) and Version (read-only).
    const std::vector<Description> expected = {
        {"addData", 1, INVOKE_FUNC, {v, v, v, v, v, v}},
        {"setItemNames", 2, INVOKE_FUNC, {v, v, v}},
        {"setTarget", 4, INVOKE_FUNC, {v}},
        {"enableGrid", 5, INVOKE_FUNC, {v}},
        {"getHasGrid", 6, INVOKE_FUNC, {}},
        {"getTrue", 7, INVOKE_FUNC, {}},
        {"getFortyTwo", 8, INVOKE_FUNC, {}},
        {"getText", 9, INVOKE_FUNC, {}},
        {"fail", 10, INVOKE_FUNC, {}},
        {"Caption", 11, INVOKE_PROPERTYGET, {}},
        {"Caption", 11, INVOKE_PROPERTYPUT, {VT_BSTR}},
        {"Version", 12, INVOKE_PROPERTYGET, {}},
    };
    const std::vector<Description> read = DescriptionsOf(object->m_pClientItem->GetMethodInfoArray());
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(read[i].name, expected[i].name);
        EXPECT_EQ(read[i].dispid, expected[i].dispid);
        EXPECT_EQ(read[i].invokeKind, expected[i].invokeKind);
        EXPECT_EQ(read[i].params, expected[i].params);
    }
    EXPECT_EQ(object->m_pClientItem->GetMethodInfoArray().m_iid, layout_test::IID_DRecordingCtrl);
    EXPECT_NE(object->m_pClientItem->GetControlDispatch(), nullptr);
}

// InvokeMethod turns the control's result into text and takes the leading digits as the number, so
// a true boolean passes through "TRUE" and ends as 0. A failed call and an unknown dispid give 0
// as well, so a caller cannot tell them from a real zero.
TEST_F(EmbeddedControlTest, ResultsBecomeNumbersThroughTheirText) {
    CDrawOleObj* object = AddObject();
    CDrawItem* item = object->m_pClientItem;
    struct Case {
        DISPID dispid;
        int result;
    };
    const Case cases[] = {
        {7, 0},    // getTrue: "TRUE" is no number
        {8, 42},   // getFortyTwo
        {9, 12},   // getText "12ab": the leading digits
        {10, 0},   // fail: the control's exception is swallowed
        {99, 0},   // no such member
    };
    // Both states of the flag are tried, because a call that set it would go unnoticed on a
    // modified document and one that cleared it on an unmodified one.
    for (const BOOL modified : {FALSE, TRUE}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "dispid " << c.dispid << (modified ? ", modified" : ""));
            doc->SetModifiedFlag(modified);
            DISPPARAMS none{};
            EXPECT_EQ(item->InvokeMethod(c.dispid, &none), c.result);
            EXPECT_EQ(doc->IsModified(), modified);
        }
    }
    // The caller's variant keeps the result as the control gave it.
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none{};
    // The return value still goes through the text and is 0 here, while the variant holds VT_BOOL
    // with VARIANT_TRUE. A caller that needs the boolean has to look at the variant, and clears it
    // afterwards.
    EXPECT_EQ(item->InvokeMethodResult(7, &none, &result), 0);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    VariantClear(&result);
}

TEST_F(EmbeddedControlTest, ValuesAsText) {
    struct Case {
        VARIANT value;
        const char* text;
    };
    const Case cases[] = {
        {com::makeVariantBool(true), "TRUE"},
        {com::makeVariantBool(false), "FALSE"},
        {com::makeVariantI4(-17), "-17"},
        {VARIANT{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(VariantToText(c.value).GetString(), c.text);
    }
}

TEST_F(EmbeddedControlTest, DrivingAControlNeverModifiesTheDocument) {
    CDrawOleObj* object = AddObject();
    for (const BOOL modified : {FALSE, TRUE}) {
        SCOPED_TRACE(modified ? "modified" : "unmodified");
        doc->SetModifiedFlag(modified);
        // The control marks itself modified and repaints, which reaches the item as a change.
        object->EnableGrid(!object->GetHasGrid());
        EXPECT_EQ(doc->IsModified(), modified);
    }
    // The argument is evaluated before the call, so each of the two passes asks for the grid and
    // then sets its opposite. AddObject emptied the list, so nothing from creating the control is
    // in it.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"getHasGrid", "enableGrid", "getHasGrid", "enableGrid"}));
}

TEST_F(EmbeddedControlTest, TheEventSinkOnlyRecords) {
    CDrawOleObj* object = AddObject();
    doc->SetModifiedFlag(FALSE);
    VARIANT args[2] = {com::makeVariantR4(0.25f), com::makeVariantUtf8("mark")};
    DISPPARAMS params{args, nullptr, 2, 0};
    IDispatch* sink = object->m_pClientItem->GetEventSink();
    EXPECT_EQ(sink->Invoke(13, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
    // Freed before the recorded arguments are looked at: the text "mark" can be found below only
    // if the sink made its own copy of the string.
    VariantClear(&args[1]);
    EXPECT_EQ(object->m_pClientItem->GetLastEventDispid(), 13);
    const std::vector<VARIANT>& kept = object->m_pClientItem->GetLastEventArgs();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FLOAT_EQ(kept[0].fltVal, 0.25f);
    EXPECT_EQ(com::utf8FromBstr(kept[1].bstrVal), "mark");
    // Starts at 1 so that the 0 expected below shows that the sink wrote the count.
    UINT count = 1;
    EXPECT_EQ(sink->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(CRecordingCtrl::s_calls.empty());
}

}  // namespace
