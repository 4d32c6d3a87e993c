/*
 * Exercises a dispatch map from the outside, through IDispatch and ITypeInfo: names are turned
 * into ids, arguments are converted, members are called and failures come back as HRESULTs. The
 * members of the test class store what they received, so a test compares the object's state with
 * the values it sent. The fixture makes one object per test and wraps Invoke; the tests for a
 * derived class and for reference counts make their own. Some tests use member ids as plain
 * numbers, so they depend on the order of the map's entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/ui/AfxDispatch.h"
#include "com/ui/COleDispatchException.h"
#include "com/ui/DispatchMap.h"

namespace {

constexpr IID IID_DTestAutomation = com::guid("{5E1B7C2A-3D4F-4A6B-8C9D-0E1F2A3B4C01}");

// Set by the destructor, because a deleted object cannot be asked. The constructor clears it, so
// it speaks for the object made last.
bool g_deleted = false;

class CTestAutomation : public CCmdTarget {
    DECLARE_DYNAMIC(CTestAutomation)
public:
    CTestAutomation() {
        // GetIDispatch has no interface to give out unless automation was enabled first.
        EnableAutomation();
        g_deleted = false;
    }
    ~CTestAutomation() override { g_deleted = true; }
    // The type information reports this id as its own; the first test reads it back from TYPEATTR.
    BOOL GetDispatchIID(GUID* iid) override {
        *iid = IID_DTestAutomation;
        return TRUE;
    }

    // values points at the caller's own floats, not at a copy, so the array must hold at least
    // count of them. A count of 0 gives a sum of 0.
    long addData(float* values, long count, BOOL active) {
        m_active = active;
        float sum = 0;
        for (long i = 0; i < count; ++i) sum += values[i];
        m_sum = sum;
        return count;
    }
    BSTR setCaption(LPCTSTR text) {
        m_caption = text;
        // A new string that passes to the caller inside the result VARIANT and is freed when that
        // is cleared.
        return com::bstrFromAnsi(text);
    }
    void fail() { AfxThrowOleDispatchException(1001, "the member failed"); }
    OLE_COLOR GetBkColor() { return m_bkColor; }
    void SetBkColor(OLE_COLOR colour) { m_bkColor = colour; }
    long GetVersion() { return 14; }
    void OnGridChanged() { ++m_gridChanges; }

    // Starts as neither TRUE nor FALSE, so a check for TRUE can pass only if the call wrote it.
    BOOL m_active = -5;
    float m_sum = 0;
    std::string m_caption;
    short m_hasGrid = 0;
    int m_gridChanges = 0;
    OLE_COLOR m_bkColor = 0xFFFFFF;

    DECLARE_DISPATCH_MAP()
};

// In the map below, an entry without an id of its own takes its position, counted from 1: HasGrid
// is 1, addData 2, BkColor 3 and Version 5. setCaption has the id 20 but still fills the fourth
// place. Inserting or moving an entry changes the ids that the tests write as numbers.
IMPLEMENT_DYNAMIC(CTestAutomation, CCmdTarget)

BEGIN_DISPATCH_MAP(CTestAutomation, CCmdTarget)
    DISP_PROPERTY_NOTIFY(CTestAutomation, "HasGrid", m_hasGrid, OnGridChanged, VT_I2)
    DISP_FUNCTION(CTestAutomation, "addData", addData, VT_I4, VTS_PR4 VTS_I4 VTS_BOOL)
    DISP_PROPERTY_EX(CTestAutomation, "BkColor", GetBkColor, SetBkColor, VT_COLOR)
    DISP_FUNCTION_ID(CTestAutomation, "setCaption", 20, setCaption, VT_BSTR, VTS_BSTR)
    DISP_PROPERTY_EX(CTestAutomation, "Version", GetVersion, SetNotSupported, VT_I4)
    DISP_FUNCTION_ID_FLAGS(CTestAutomation, "fail", 21, fail, VT_EMPTY, VTS_NONE, FUNCFLAG_FRESTRICTED, nullptr)
END_DISPATCH_MAP()

// What a container reads from the type information to call members by name: every non-restricted
// function in order, then per property a get and, unless read-only, a put.
std::vector<std::string> describedMembers(ITypeInfo* info) {
    std::vector<std::string> out;
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return out;
    // GetNames hands over a BSTR that the caller must free, so the text is copied out first.
    auto nameOf = [&](MEMBERID id) {
        BSTR name = nullptr;
        UINT count = 0;
        info->GetNames(id, &name, 1, &count);
        std::string text = com::utf8FromBstr(name);
        SysFreeString(name);
        return text;
    };
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* f = nullptr;
        info->GetFuncDesc(i, &f);
        // The member "fail" carries the restricted flag and so is missing from the expected lists,
        // although it can still be called by its id, 21.
        if ((f->wFuncFlags & FUNCFLAG_FRESTRICTED) == 0) out.push_back(nameOf(f->memid) + "()");
        info->ReleaseFuncDesc(f);
    }
    for (UINT i = 0; i < attr->cVars; ++i) {
        VARDESC* v = nullptr;
        info->GetVarDesc(i, &v);
        out.push_back("get " + nameOf(v->memid));
        // Version is declared with SetNotSupported in place of a setter, which makes it read-only:
        // it gives a get and no put.
        if ((v->wVarFlags & VARFLAG_FREADONLY) == 0) out.push_back("put " + nameOf(v->memid));
        info->ReleaseVarDesc(v);
    }
    info->ReleaseTypeAttr(attr);
    return out;
}

// The name is copied because GetIDsOfNames takes pointers to writable text. A failed lookup is
// recorded, but the test goes on with the id it got.
DISPID idOf(IDispatch* dispatch, const char16_t* name) {
    std::u16string text = name;
    LPOLESTR names[] = {text.data()};
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    return id;
}

class DispatchMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_object = new CTestAutomation;
        m_dispatch = m_object->GetIDispatch(FALSE);
    }
    // GetIDispatch(FALSE) added no reference, so the creator's is the only one to give back.
    // m_dispatch must not be released or used after this.
    void TearDown() override { m_object->ExternalRelease(); }

    // The arguments are listed last first, as DISPPARAMS wants them. The call also uses them up:
    // clearing them frees strings shared with the caller's VARIANTs, which must therefore not be
    // cleared again.
    HRESULT call(DISPID id, WORD flags, std::vector<VARIANT> reversed, VARIANT* result, EXCEPINFO* info = nullptr,
                 UINT* argErr = nullptr) {
        DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
        DISPID put = DISPID_PROPERTYPUT;
        if (flags == DISPATCH_PROPERTYPUT) {
            // By the rules of IDispatch, the new value in a property put is a named argument with
            // the id DISPID_PROPERTYPUT.
            params.rgdispidNamedArgs = &put;
            params.cNamedArgs = 1;
        }
        const HRESULT hr = m_dispatch->Invoke(id, IID_NULL, 0, flags, &params, result, info, argErr);
        // VariantClear does not free what a VT_BYREF variant points to, so a float array passed by
        // pointer stays with the test.
        for (VARIANT& v : reversed) VariantClear(&v);
        return hr;
    }

    CTestAutomation* m_object = nullptr;
    IDispatch* m_dispatch = nullptr;
};

TEST_F(DispatchMapTest, TypeInformationListsFunctionsThenGetAndPutPerProperty) {
    ITypeInfo* info = nullptr;
    ASSERT_EQ(m_dispatch->GetTypeInfo(0, 0, &info), S_OK);
    EXPECT_EQ(describedMembers(info), (std::vector<std::string>{"addData()", "setCaption()", "get HasGrid",
                                                                "put HasGrid", "get BkColor", "put BkColor",
                                                                "get Version"}));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, IID_DTestAutomation);
    info->ReleaseTypeAttr(attr);
    FUNCDESC* f = nullptr;
    // Index 0 counts functions only. addData is the first function even though a property stands
    // before it in the map.
    ASSERT_EQ(info->GetFuncDesc(0, &f), S_OK);
    ASSERT_EQ(f->cParams, 3);
    EXPECT_EQ(f->lprgelemdescParam[0].tdesc.vt, VT_BYREF | VT_R4);
    EXPECT_EQ(f->lprgelemdescParam[1].tdesc.vt, VT_I4);
    EXPECT_EQ(f->lprgelemdescParam[2].tdesc.vt, VT_BOOL);
    EXPECT_EQ(f->elemdescFunc.tdesc.vt, VT_I4);
    EXPECT_EQ(f->memid, 2);   // second entry of the class's map
    info->ReleaseFuncDesc(f);
    info->Release();
}

TEST_F(DispatchMapTest, InvokesByNameWithArgumentsInReverseOrder) {
    float values[3] = {1.5f, 2.0f, 4.0f};
    VARIANT array;
    VariantInit(&array);
    array.vt = VT_BYREF | VT_R4;
    array.pfltVal = values;
    VARIANT active;
    VariantInit(&active);
    active.vt = VT_BOOL;
    active.boolVal = 1;   // not VARIANT_TRUE, and still true
    com::VariantHolder result;
    // The name is found whatever its case, and the text "3" is converted to the long count. The
    // sum 1.5 + 2.0 + 4.0 = 7.5 is exact in a float, so it can be compared for equality.
    ASSERT_EQ(call(idOf(m_dispatch, u"ADDDATA"), DISPATCH_METHOD, {active, com::makeVariantUtf8("3"), array},
                   result.get()),
              S_OK);
    EXPECT_EQ(m_object->m_active, TRUE);
    EXPECT_EQ(m_object->m_sum, 7.5f);
    EXPECT_EQ(result->vt, VT_I4);
    EXPECT_EQ(result->lVal, 3);
}

// "表" is 95 5C in code page 932 (Python: "表".encode("cp932")), U+8868 as UTF-16.
TEST_F(DispatchMapTest, StringArgumentsArriveInCodePage932) {
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    const char16_t wide[] = {u'A', 0x8868};
    text.bstrVal = SysAllocStringLen(wide, 2);
    com::VariantHolder result;
    ASSERT_EQ(call(idOf(m_dispatch, u"setCaption"), DISPATCH_METHOD, {text}, result.get()), S_OK);
    // The second byte, 5C, is also the ASCII backslash, so this shows that the pair is kept whole
    // and the trail byte is not treated as a character of its own.
    EXPECT_EQ(m_object->m_caption, "A\x95\x5C");
    ASSERT_EQ(result->vt, VT_BSTR);
    EXPECT_EQ(com::bstrView(result->bstrVal), std::u16string_view(wide, 2));
}

TEST_F(DispatchMapTest, WrongArgumentsAreRefusedBeforeTheCall) {
    struct Case {
        const char* name;
        DISPID id;
        WORD flags;
        std::vector<VARIANT> args;
        HRESULT hr;
    };
    const DISPID addData = 2;
    // Arguments stand last first here too. In "not a float array" the final entry is therefore the
    // first parameter: a plain VT_R4, where the map asks for a pointer to floats.
    std::vector<Case> cases = {
        {"too few", addData, DISPATCH_METHOD, {com::makeVariantI4(1)}, DISP_E_BADPARAMCOUNT},
        {"property read with an argument", 1, DISPATCH_PROPERTYGET, {com::makeVariantI4(1)}, DISP_E_BADPARAMCOUNT},
        {"not a float array", addData, DISPATCH_METHOD,
         {com::makeVariantBool(true), com::makeVariantI4(1), com::makeVariantR4(1)}, DISP_E_TYPEMISMATCH},
        {"put on a read-only property", 5, DISPATCH_PROPERTYPUT, {com::makeVariantI4(1)}, DISP_E_MEMBERNOTFOUND},
        {"unknown member", 99, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        com::VariantHolder result;
        EXPECT_EQ(call(c.id, c.flags, c.args, result.get()), c.hr);
    }
    // Still at its starting value, which shows that addData did not run with arguments that were
    // refused.
    EXPECT_EQ(m_object->m_sum, 0.0f);
}

TEST_F(DispatchMapTest, PropertiesAreWrittenAndReadAlsoAsAMethodWithoutArguments) {
    com::VariantHolder none;
    // The text is converted to the property's type, VT_I2, before it is stored, and the
    // notification then runs once for this one write.
    ASSERT_EQ(call(1, DISPATCH_PROPERTYPUT, {com::makeVariantUtf8("7")}, none.get()), S_OK);
    EXPECT_EQ(m_object->m_hasGrid, 7);
    EXPECT_EQ(m_object->m_gridChanges, 1);
    com::VariantHolder read;
    ASSERT_EQ(call(1, DISPATCH_METHOD, {}, read.get()), S_OK);
    EXPECT_EQ(read->vt, VT_I2);
    EXPECT_EQ(read->iVal, 7);

    ASSERT_EQ(call(idOf(m_dispatch, u"BkColor"), DISPATCH_PROPERTYPUT, {com::makeVariantI4(0x0000FF)}, none.get()), S_OK);
    EXPECT_EQ(m_object->m_bkColor, 0x0000FFu);
    ASSERT_EQ(call(5, DISPATCH_PROPERTYGET, {}, read.get()), S_OK);
    EXPECT_EQ(read->lVal, 14);
}

TEST_F(DispatchMapTest, AnExceptionInAMemberBecomesDispExceptionAndStaysInside) {
    EXCEPINFO info;
    com::VariantHolder result;
    EXPECT_EQ(call(21, DISPATCH_METHOD, {}, result.get(), &info), DISP_E_EXCEPTION);
    EXPECT_EQ(info.wCode, 1001);
    EXPECT_EQ(com::utf8FromBstr(info.bstrDescription), "the member failed");
    // After Invoke the strings in EXCEPINFO belong to the caller, so they have to be freed here.
    clearExcepInfo(&info);
}

// A derived class whose map names a member of its base's again (with other arguments) and one of its own.
class CDerivedAutomation : public CTestAutomation {
    DECLARE_DYNAMIC(CDerivedAutomation)
public:
    long addOne(float value, BOOL active) {
        m_sum = value;
        m_active = active;
        return 1;
    }
    void clear() { m_sum = -1; }
    DECLARE_DISPATCH_MAP()
};

// The ids 30 and 31 in the map below are not used by the base's map, so a test can tell from the
// id which class's addData was found.
IMPLEMENT_DYNAMIC(CDerivedAutomation, CTestAutomation)

BEGIN_DISPATCH_MAP(CDerivedAutomation, CTestAutomation)
    DISP_FUNCTION_ID(CDerivedAutomation, "addData", 30, addOne, VT_I4, VTS_R4 VTS_BOOL)
    DISP_FUNCTION_ID(CDerivedAutomation, "clear", 31, clear, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

// As MFC looks members up from the most derived class, a derived class's member replaces its base's of the
// same name, in the names, the calls and the type information; the base's other members stay.
TEST(DispatchMapDerived, ADerivedMemberReplacesTheBasesOfTheSameName) {
    auto* object = new CDerivedAutomation;
    IDispatch* dispatch = object->GetIDispatch(FALSE);
    EXPECT_EQ(idOf(dispatch, u"addData"), 30);
    EXPECT_EQ(idOf(dispatch, u"setCaption"), 20);
    VARIANT args[2];
    // Last argument first: args[0] is active and args[1] is value.
    args[0] = com::makeVariantBool(true);
    args[1] = com::makeVariantR4(2.5f);
    DISPPARAMS params{args, nullptr, 2, 0};
    com::VariantHolder result;
    ASSERT_EQ(dispatch->Invoke(30, IID_NULL, 0, DISPATCH_METHOD, &params, result.get(), nullptr, nullptr), S_OK);
    EXPECT_EQ(object->m_sum, 2.5f);
    EXPECT_EQ(object->m_active, TRUE);
    // The base's addData, by its old id, is gone.
    EXPECT_EQ(dispatch->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, result.get(), nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
    ITypeInfo* info = nullptr;
    ASSERT_EQ(dispatch->GetTypeInfo(0, 0, &info), S_OK);
    // The base's functions come before the derived class's own. addData stands after setCaption
    // because only the derived entry is left.
    EXPECT_EQ(describedMembers(info), (std::vector<std::string>{"setCaption()", "addData()", "clear()", "get HasGrid",
                                                                "put HasGrid", "get BkColor", "put BkColor",
                                                                "get Version"}));
    info->Release();
    object->ExternalRelease();
}

TEST(DispatchObject, TheLastReleaseDeletesTheObject) {
    auto* object = new CTestAutomation;
    // TRUE adds a reference to the creator's, making two, and QueryInterface below makes three.
    // The releases then count down 2, 1, 0, and only the last one may delete the object.
    IDispatch* dispatch = object->GetIDispatch(TRUE);
    IUnknown* unknown = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    EXPECT_EQ(unknown->Release(), 2u);
    EXPECT_EQ(object->ExternalRelease(), 1u);   // the creator's reference
    EXPECT_FALSE(g_deleted);
    EXPECT_EQ(dispatch->Release(), 0u);
    EXPECT_TRUE(g_deleted);
}

}  // namespace
