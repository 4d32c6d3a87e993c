/*
 * Builds type information from plain descriptions and reads it back through ITypeInfo. describe()
 * supplies one dispatch interface that the tests share, and the coclass test wraps it together
 * with an event interface. Whatever ITypeInfo hands out goes back to it or is freed: attributes
 * and descriptors through their Release calls, names through SysFreeString.
 */
#include <gtest/gtest.h>

#include "com/TypeInfoBuilder.h"

namespace {

constexpr IID kDispatchIid = com::guid("{3C0D5F6A-1B2C-4D3E-8F40-5A6B7C8D9E01}");
constexpr CLSID kClass = com::guid("{3C0D5F6A-1B2C-4D3E-8F40-5A6B7C8D9E02}");

// Properties and functions alternate here on purpose. ITypeInfo numbers the two kinds separately,
// so addData, the second row, is function 0 and Version, the third row, is variable 1.
com::InterfaceDescription describe() {
    using Kind = com::MemberDescription::Kind;
    com::InterfaceDescription d;
    d.iid = kDispatchIid;
    d.name = "_DTest";
    d.members = {
        {Kind::Property, "BkColor", 1, INVOKE_FUNC, VT_UI4, {}, 0},
        {Kind::Function, "addData", 2, INVOKE_FUNC, VT_EMPTY, {{"values", VT_BYREF | VT_R4}, {"count", VT_I4}}, 0},
        {Kind::Property, "Version", 3, INVOKE_FUNC, VT_I4, {}, VARFLAG_FREADONLY},
        {Kind::Function, "hidden", 4, INVOKE_FUNC, VT_BOOL, {}, FUNCFLAG_FRESTRICTED},
    };
    return d;
}

TEST(TypeInfoBuilder, DescribesFunctionsAndPropertiesEachInTableOrder) {
    com::ComPtr<ITypeInfo> info = com::createDispatchTypeInfo(describe());
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, kDispatchIid);
    EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
    EXPECT_EQ(attr->cFuncs, 2);
    EXPECT_EQ(attr->cVars, 2);
    info->ReleaseTypeAttr(attr);

    FUNCDESC* f = nullptr;
    ASSERT_EQ(info->GetFuncDesc(0, &f), S_OK);
    EXPECT_EQ(f->memid, 2);
    EXPECT_EQ(f->funckind, FUNC_DISPATCH);
    EXPECT_EQ(f->invkind, INVOKE_FUNC);
    ASSERT_EQ(f->cParams, 2);
    EXPECT_EQ(f->lprgelemdescParam[0].tdesc.vt, VT_BYREF | VT_R4);
    EXPECT_EQ(f->lprgelemdescParam[1].tdesc.vt, VT_I4);
    info->ReleaseFuncDesc(f);
    ASSERT_EQ(info->GetFuncDesc(1, &f), S_OK);
    EXPECT_EQ(f->wFuncFlags & FUNCFLAG_FRESTRICTED, FUNCFLAG_FRESTRICTED);
    info->ReleaseFuncDesc(f);
    // Only two functions exist, so index 2 is the first one past the end.
    EXPECT_EQ(info->GetFuncDesc(2, &f), TYPE_E_ELEMENTNOTFOUND);

    VARDESC* v = nullptr;
    ASSERT_EQ(info->GetVarDesc(1, &v), S_OK);
    EXPECT_EQ(v->memid, 3);
    EXPECT_EQ(v->varkind, VAR_DISPATCH);
    EXPECT_EQ(v->elemdescVar.tdesc.vt, VT_I4);
    EXPECT_EQ(v->wVarFlags & VARFLAG_FREADONLY, VARFLAG_FREADONLY);
    info->ReleaseVarDesc(v);

    BSTR names[3] = {};
    UINT count = 0;
    // The member's own name comes first and its parameters follow, so addData with two parameters
    // fills all three slots. The caller owns each string.
    ASSERT_EQ(info->GetNames(2, names, 3, &count), S_OK);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(com::utf8FromBstr(names[0]), "addData");
    EXPECT_EQ(com::utf8FromBstr(names[2]), "count");
    for (UINT i = 0; i < count; ++i) SysFreeString(names[i]);
}

TEST(TypeInfoBuilder, FindsMembersAndParametersByNameWithoutRegardToCase) {
    com::ComPtr<ITypeInfo> info = com::createDispatchTypeInfo(describe());
    // LPOLESTR points to writable characters, so the names live in strings rather than literals.
    std::u16string method = u"ADDDATA";
    std::u16string param = u"Count";
    LPOLESTR names[] = {method.data(), param.data()};
    MEMBERID ids[2] = {};
    ASSERT_EQ(info->GetIDsOfNames(names, 2, ids), S_OK);
    EXPECT_EQ(ids[0], 2);
    // A member name yields its dispatch id, but a parameter name yields its zero-based position:
    // count is the second parameter, hence 1.
    EXPECT_EQ(ids[1], 1);
    std::u16string missing = u"nothing";
    LPOLESTR missingNames[] = {missing.data()};
    EXPECT_EQ(info->GetIDsOfNames(missingNames, 1, ids), DISP_E_UNKNOWNNAME);
}

TEST(TypeInfoBuilder, CoclassListsItsInterfacesWithTheirFlags) {
    com::CoclassDescription c;
    c.clsid = kClass;
    c.name = "Test";
    c.interfaces = {{com::createDispatchTypeInfo(describe()), IMPLTYPEFLAG_FDEFAULT},
                    {com::createDispatchTypeInfo({kClass, "_DTestEvents", 1, 0, {}}),
                     IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    com::ComPtr<ITypeInfo> info = com::createCoclassTypeInfo(std::move(c));
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_COCLASS);
    EXPECT_EQ(attr->cImplTypes, 2);
    info->ReleaseTypeAttr(attr);
    INT flags = 0;
    ASSERT_EQ(info->GetImplTypeFlags(1, &flags), S_OK);
    // Both flags of the event interface together: IMPLTYPEFLAG_FDEFAULT (1) and
    // IMPLTYPEFLAG_FSOURCE (2).
    EXPECT_EQ(flags, 3);
    // The coclass gives a reference handle, not the interface itself; GetRefTypeInfo on the same
    // info turns it into type information.
    HREFTYPE ref = 0;
    ASSERT_EQ(info->GetRefTypeOfImplType(0, &ref), S_OK);
    com::ComPtr<ITypeInfo> dispatch;
    ASSERT_EQ(info->GetRefTypeInfo(ref, dispatch.put()), S_OK);
    BSTR name = nullptr;
    // MEMBERID_NIL asks for the name of the type itself instead of a member, and the null outputs
    // are not wanted.
    ASSERT_EQ(dispatch->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(com::utf8FromBstr(name), "_DTest");
    SysFreeString(name);
    EXPECT_EQ(info->GetImplTypeFlags(2, &flags), TYPE_E_ELEMENTNOTFOUND);
}

}  // namespace
