// Formula cells: computed values and the error texts of what cannot be computed.

#include <gtest/gtest.h>

#include "GridHost.h"

namespace {

class FormulaCellTest : public GridHost {
protected:
    void SetUp() override {
        GridHost::SetUp();
        m_grid.SetRowCount(6);
        m_grid.SetColCount(4);
        // Column A: 2, 3, 4; B1 a text, B2 empty, B3 a number typed as text; A5 a division by zero.
        m_grid.SetValueRange(CGXRange(1, 1), 2.0);
        m_grid.SetValueRange(CGXRange(2, 1), 3.0);
        m_grid.SetValueRange(CGXRange(3, 1), 4.0);
        m_grid.SetValueRange(CGXRange(1, 2), "Lamp");
        m_grid.SetValueRange(CGXRange(3, 2), "1.5");
        m_grid.SetExpressionRowCol(5, 1, "=1/0");
        // C4 and C5 refer to each other; C6 to itself.
        m_grid.SetExpressionRowCol(4, 3, "=C5+1");
        m_grid.SetExpressionRowCol(5, 3, "=C4");
        m_grid.SetExpressionRowCol(6, 3, "=C6");
    }

    CString computed(const char* formula) {
        m_grid.SetExpressionRowCol(1, 4, formula);
        return m_grid.GetValueRowCol(1, 4);
    }
};

}  // namespace

TEST_F(FormulaCellTest, ValuesAndErrors) {
    struct Case {
        const char* formula;
        const char* value;  // worked out by hand
    };
    const Case cases[] = {
        {"=A1+A2*A3", "14"},
        {"=(A1+A2)*A3", "20"},
        {"=$A$1^A2", "8"},
        {"=A$1^A2^0", "2"},  // right-associative: 2^(3^0)
        {"=-A1+(A2-A3)", "-3"},
        {"=a1*-2", "-4"},
        {"=@SUM(A1..A3)", "9"},
        {"=@SUM(A3..A1, 1, B3)", "11.5"},  // a number typed as text counts
        {"=@AVG(A1..A3)", "3"},
        {"=@MIN(A3..A1)", "2"},
        {"=@MAX(A1..A3, 10)", "10"},
        {"=@SUM(A1..B3)", "10.5"},  // the text in B1 and the empty B2 are left out
        {"=@ABS(-A2)+@SQRT(A3)", "5"},
        {"=@EXP(0)+@LN(1)+@LOG(1000)", "4"},
        {"=B2+1", "1"},  // an empty cell counts as 0
        {"=A1/B2", "#DIV/0!"},
        {"=@AVG(B2..B2)", "#DIV/0!"},
        {"=A7", "#REF!"},  // beyond the six rows
        {"=E1", "#REF!"},  // beyond the four columns
        {"=@SUM(A1..A9)", "#REF!"},
        {"=B1*2", "#VALUE!"},
        {"=A5*2", "#DIV/0!"},  // the error of the cell referred to
        {"=C4", "#CYCLE!"},
        {"=@SQRT(-1)", "#NUM!"},
        {"=1e308*10", "#NUM!"},
        {"=1+", "#ERROR!"},
        {"=@FOO(1)", "#ERROR!"},
        {"=SUM(A1..A3)", "#ERROR!"},  // functions are called with "@"
        {"=@SUM(A1..A3*2)", "#ERROR!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(computed(c.formula), c.value);
    }
}

TEST_F(FormulaCellTest, CyclesShowTheirErrorInEveryCellOfTheCycle) {
    EXPECT_EQ(m_grid.GetValueRowCol(4, 3), "#CYCLE!");
    EXPECT_EQ(m_grid.GetValueRowCol(5, 3), "#CYCLE!");
    EXPECT_EQ(m_grid.GetShownText(6, 3), "#CYCLE!");
    // Breaking the cycle computes the others again.
    m_grid.SetValueRange(CGXRange(5, 3), 1.0);
    EXPECT_EQ(m_grid.GetValueRowCol(4, 3), "2");
}

TEST_F(FormulaCellTest, ShowsTheResultInTheCellsFormatAndKeepsTheFormula) {
    m_grid.SetStyleRange(CGXRange(1, 4), CGXStyle().SetFormat(GX_FMT_FIXED).SetPlaces(2));
    m_grid.SetExpressionRowCol(1, 4, "=A1/A2");
    EXPECT_EQ(m_grid.GetShownText(1, 4), "0.67");
    EXPECT_EQ(m_grid.GetValueRowCol(1, 4), "0.6666666666667");
    EXPECT_EQ(m_grid.GetExpressionRowCol(1, 4), "=A1/A2");
    // A formula follows the cells it refers to.
    m_grid.SetValueRange(CGXRange(1, 1), 3.0);
    EXPECT_EQ(m_grid.GetShownText(1, 4), "1.00");
}
