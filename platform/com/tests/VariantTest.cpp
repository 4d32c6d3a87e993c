/*
 * Checks the VARIANT functions: clearing, copying, converting between types and fetching call
 * arguments. The conversion tests run tables of cases through VariantChangeType, and separate
 * tests cover references, objects and the process locale. DispGetParam is tested last; it combines
 * the lookup of an argument with the same kind of conversion. Ownership matters throughout, since
 * a VARIANT filled by hand has to be cleared by hand.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "com/Dispatch.h"
#include "com/Variant.h"
#include "TestObjects.h"

namespace {

// Reads bstrVal without looking at vt, so the caller must know that v holds a string.
std::string textOf(const VARIANT& v) { return com::utf8FromBstr(v.bstrVal); }

TEST(Variant, ClearFreesTheStringAndReleasesTheObject) {
    auto* object = new comtest::CountedDispatch;
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    // Assigning pdispVal does not count a reference, so v gets its own here. VariantClear gives
    // that one back, and the creator's reference remains for the Release below.
    object->AddRef();
    EXPECT_EQ(object->refCount(), 2u);
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
    EXPECT_EQ(object->refCount(), 1u);
    object->Release();

    // A type the functions do not know is reported and the VARIANT stays as it was, tag included.
    VARIANT bad;
    VariantInit(&bad);
    bad.vt = 0x0FFE;
    EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);
    EXPECT_EQ(bad.vt, 0x0FFE);
}

TEST(Variant, CopyDuplicatesStringsAndCopiesReferencesAsReferences) {
    com::VariantHolder source(com::makeVariantUtf8("value"));
    com::VariantHolder copy;
    ASSERT_EQ(VariantCopy(copy.get(), source.get()), S_OK);
    // Different pointers show that the copy has its own string, so each side can be cleared on its
    // own.
    EXPECT_NE(copy->bstrVal, source->bstrVal);
    EXPECT_EQ(textOf(*copy.get()), "value");

    float values[3] = {1.5f, 2.5f, 3.5f};
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_R4;
    byRef.pfltVal = values;
    com::VariantHolder refCopy;
    ASSERT_EQ(VariantCopy(refCopy.get(), &byRef), S_OK);
    EXPECT_EQ(refCopy->pfltVal, values);   // still the caller's array

    // VariantCopyInd follows the reference and takes the single float it points to, which is the
    // first of the array, 1.5.
    com::VariantHolder value;
    ASSERT_EQ(VariantCopyInd(value.get(), &byRef), S_OK);
    EXPECT_EQ(value->vt, VT_R4);
    EXPECT_EQ(value->fltVal, 1.5f);
}

// Integer targets round to the nearest, halves to even (Python's round() gives 2, 4, -2, 0 for these).
TEST(VariantChangeType, ConvertsBetweenTheAutomationTypes) {
    struct Case {
        const char* name;
        VARIANT source;
        VARTYPE target;
        HRESULT hr;
        double expected;   // numeric targets
    };
    // An expected VARIANT_TRUE is -1, the same number that BOOL true gives as an integer. The
    // overflow rows lie just outside what the target can hold or far beyond it: 40000 is above the
    // I2 maximum of 32767, and -1 has no unsigned counterpart.
    const Case cases[] = {
        {"R8 2.5 to I4", com::makeVariantR8(2.5), VT_I4, S_OK, 2},
        {"R8 3.5 to I4", com::makeVariantR8(3.5), VT_I4, S_OK, 4},
        {"R8 -2.5 to I2", com::makeVariantR8(-2.5), VT_I2, S_OK, -2},
        {"R4 0.5 to INT", com::makeVariantR4(0.5f), VT_INT, S_OK, 0},
        {"I4 40000 to I2", com::makeVariantI4(40000), VT_I2, DISP_E_OVERFLOW, 0},
        {"I4 -1 to UI4", com::makeVariantI4(-1), VT_UI4, DISP_E_OVERFLOW, 0},
        {"I4 7 to UINT", com::makeVariantI4(7), VT_UINT, S_OK, 7},
        {"R8 1e40 to R4", com::makeVariantR8(1e40), VT_R4, DISP_E_OVERFLOW, 0},
        {"BOOL true to I4", com::makeVariantBool(true), VT_I4, S_OK, -1},
        {"I4 1 to BOOL", com::makeVariantI4(1), VT_BOOL, S_OK, VARIANT_TRUE},
        {"I4 0 to BOOL", com::makeVariantI4(0), VT_BOOL, S_OK, VARIANT_FALSE},
        {"text 1.5 to R8", com::makeVariantUtf8(" 1.5 "), VT_R8, S_OK, 1.5},
        {"text 12 to I4", com::makeVariantUtf8("12"), VT_I4, S_OK, 12},
        {"text 12abc to I4", com::makeVariantUtf8("12abc"), VT_I4, DISP_E_TYPEMISMATCH, 0},
        {"empty text to I4", com::makeVariantUtf8(""), VT_I4, DISP_E_TYPEMISMATCH, 0},
        {"text True to BOOL", com::makeVariantUtf8("True"), VT_BOOL, S_OK, VARIANT_TRUE},
        {"empty to I4", VARIANT{}, VT_I4, S_OK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        com::VariantHolder source(c.source);
        com::VariantHolder result;
        EXPECT_EQ(VariantChangeType(result.get(), source.get(), 0, c.target), c.hr);
        if (c.hr != S_OK) {
            // A failed conversion must leave the destination empty, with no half-written value of
            // the target type.
            EXPECT_EQ(result->vt, VT_EMPTY);
            continue;
        }
        ASSERT_EQ(result->vt, c.target);
        // Converting each result on to R8 lets one expected field serve all numeric targets. A
        // BOOL result of VARIANT_TRUE, for example, is compared as -1.0.
        com::VariantHolder asDouble;
        ASSERT_EQ(VariantChangeType(asDouble.get(), result.get(), 0, VT_R8), S_OK);
        EXPECT_EQ(asDouble->dblVal, c.expected);
    }
}

TEST(VariantChangeType, FormatsNumbersAndBooleansAsText) {
    struct Case {
        const char* name;
        VARIANT source;
        USHORT flags;
        const char* text;
    };
    // The float 0.1f widened to double is about 0.10000000149, so "0.1" appears only if an R4 is
    // formatted with float precision. BOOL gives the number -1 unless VARIANT_ALPHABOOL asks for
    // the word.
    const Case cases[] = {
        {"R8", com::makeVariantR8(0.1), 0, "0.1"},
        {"R8 large", com::makeVariantR8(1e20), 0, "1E+20"},
        {"R4 keeps seven digits", com::makeVariantR4(0.1f), 0, "0.1"},
        {"I4", com::makeVariantI4(-42), 0, "-42"},
        {"BOOL", com::makeVariantBool(true), 0, "-1"},
        {"BOOL alpha", com::makeVariantBool(false), VARIANT_ALPHABOOL, "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        com::VariantHolder source(c.source);
        com::VariantHolder result;
        ASSERT_EQ(VariantChangeType(result.get(), source.get(), c.flags, VT_BSTR), S_OK);
        EXPECT_EQ(textOf(*result.get()), c.text);
    }
}

TEST(VariantChangeType, ReadsThroughReferencesAndConvertsInPlace) {
    SHORT value = 12;
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_I2;
    byRef.piVal = &value;
    com::VariantHolder result;
    ASSERT_EQ(VariantChangeType(result.get(), &byRef, 0, VT_I4), S_OK);
    EXPECT_EQ(result->lVal, 12);

    // Source and destination are the same VARIANT, so the text has to be read before the
    // destination is cleared or overwritten.
    com::VariantHolder inPlace(com::makeVariantUtf8("3.25"));
    ASSERT_EQ(VariantChangeType(inPlace.get(), inPlace.get(), 0, VT_R4), S_OK);
    EXPECT_EQ(inPlace->fltVal, 3.25f);

    // VT_NULL is not VT_EMPTY: the table above converts an empty VARIANT to 0, whereas null is a
    // type mismatch.
    VARIANT null;
    VariantInit(&null);
    null.vt = VT_NULL;
    EXPECT_EQ(VariantChangeType(result.get(), &null, 0, VT_I4), DISP_E_TYPEMISMATCH);
}

TEST(VariantChangeType, AnObjectGivesItsValueProperty) {
    auto* object = new comtest::CountedDispatch;
    object->m_value = 17;
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    // No AddRef here: v takes over the creator's reference, and the VariantClear at the end
    // releases it.
    v.pdispVal = object;
    com::VariantHolder result;
    ASSERT_EQ(VariantChangeType(result.get(), &v, 0, VT_I4), S_OK);
    EXPECT_EQ(result->lVal, 17);
    // With VARIANT_NOVALUEPROP the object may not be asked for DISPID_VALUE, so nothing is left to
    // convert.
    EXPECT_EQ(VariantChangeType(result.get(), &v, VARIANT_NOVALUEPROP, VT_I4), DISP_E_TYPEMISMATCH);
    VariantClear(&v);
}

// Texts keep the "C" conventions under a comma-decimal locale.
TEST(VariantChangeType, NumbersInTextIgnoreTheProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer it returns.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    com::VariantHolder text(com::makeVariantUtf8("2.5"));
    com::VariantHolder number;
    const HRESULT parsed = VariantChangeType(number.get(), text.get(), 0, VT_R8);
    com::VariantHolder back;
    const HRESULT formatted = VariantChangeType(back.get(), number.get(), 0, VT_BSTR);
    // Restored before the first assertion, since a failing ASSERT leaves the test at once and
    // later tests would run under the German locale.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_EQ(parsed, S_OK);
    EXPECT_EQ(number->dblVal, 2.5);
    ASSERT_EQ(formatted, S_OK);
    EXPECT_EQ(textOf(*back.get()), "2.5");
}

TEST(DispGetParam, ReadsDeclaredPositionsFromTheReversedArgumentsAndNamedOnes) {
    // Position p is found at rgvarg[cArgs - 1 - p]. With three arguments, position 0 reads args[2]
    // (1.0, converted to 1) and position 1 reads args[1] (the text "2"). Position 3 is past the
    // end.
    VARIANT args[3] = {com::makeVariantI4(3), com::makeVariantUtf8("2"), com::makeVariantR8(1.0)};   // third, second, first
    DISPPARAMS params{args, nullptr, 3, 0};
    com::VariantHolder value;
    ASSERT_EQ(DispGetParam(&params, 0, VT_I4, value.get(), nullptr), S_OK);
    EXPECT_EQ(value->lVal, 1);
    ASSERT_EQ(DispGetParam(&params, 1, VT_I4, value.get(), nullptr), S_OK);
    EXPECT_EQ(value->lVal, 2);
    EXPECT_EQ(DispGetParam(&params, 3, VT_I4, value.get(), nullptr), DISP_E_PARAMNOTFOUND);

    // Starts at 99 so that the 0 can only come from DispGetParam, which reports the argument that
    // failed to convert.
    UINT argErr = 99;
    VARIANT bad[1] = {com::makeVariantUtf8("x")};
    DISPPARAMS badParams{bad, nullptr, 1, 0};
    EXPECT_EQ(DispGetParam(&badParams, 0, VT_I4, value.get(), &argErr), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argErr, 0u);

    // A named argument is matched by its id, not its place: id 5 is found although the call has
    // one argument.
    DISPID named = 5;
    VARIANT namedArg[1] = {com::makeVariantI4(55)};
    DISPPARAMS namedParams{namedArg, &named, 1, 1};
    ASSERT_EQ(DispGetParam(&namedParams, 5, VT_I4, value.get(), nullptr), S_OK);
    EXPECT_EQ(value->lVal, 55);
    for (VARIANT& v : args) VariantClear(&v);
    VariantClear(&bad[0]);
}

}  // namespace
