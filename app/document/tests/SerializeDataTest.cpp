/*
 * Checks the defaults of CSerializeData, then its user formulas, which are looked up by id or by
 * position.
 */
#include <gtest/gtest.h>

#include "CSerializeData.h"
#include "ModelTestSupport.h"

using SerializeDataTest = model_test::ResourceTest;

TEST_F(SerializeDataTest, JudgeTextsComeFromTheResourceLibrary) {
    const CSerializeData settings;
    EXPECT_EQ(settings.GetPassText(), text(11508));
    EXPECT_EQ(settings.GetFailText(), text(11509));
    EXPECT_FALSE(settings.GetPassText().IsEmpty());
    EXPECT_TRUE(settings.IsWarningOn());
    EXPECT_EQ(settings.GetWarningLevel(), 80);
}

TEST_F(SerializeDataTest, UserFormulaLookups) {
    CSerializeData settings;
    // With no formula there is no first one to fall back on, so the name is empty and the id is 0.
    EXPECT_EQ(settings.GetFormulaName(42501), "");
    EXPECT_EQ(settings.GetFormulaId(0), 0);

    settings.AddFormula(42502, "Gloss", "Y/2");
    settings.AddFormula(42503, "Tint", "x-y");
    struct Case { int id; const char* name; };
    for (const Case c : {Case{42503, "Tint"}, Case{42502, "Gloss"}, Case{42501, "Gloss"}, Case{0, "Gloss"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(settings.GetFormulaName(c.id), c.name);  // unknown ids name the first formula
    }
    // Positions count from 0 in the order of adding, so 1 is Tint; positions 2 and -1 are out of
    // range and give 0.
    EXPECT_EQ(settings.GetFormulaId(1), 42503);
    EXPECT_EQ(settings.GetFormulaId(2), 0);
    EXPECT_EQ(settings.GetFormulaId(-1), 0);
    EXPECT_EQ(settings.GetFormulaText(1), "x-y");
    EXPECT_EQ(settings.GetFormulaText(2), "");

    settings.ClearFormulas();
    EXPECT_EQ(settings.GetFormulaCount(), 0);
}
