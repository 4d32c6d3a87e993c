#pragma once
// The result grid of the multi-point and the attribute measurement: one row per bank position (row k for
// position k - 1) with the bank's name, the time it was measured and three colour values, and the three
// colour spaces both dialogs offer for those values.

#include <array>
#include <vector>

#include "BankResult.h"
#include "CMeasureGrid.h"
#include "ItemMap.h"
#include "ItemValue.h"
#include "mfc/CString.h"

class CalculateColorControl;

// Entries of the colour-space combo, in combo order: 0 Lv x y, 1 Lv u' v', 2 X Y Z.
struct BankColorSpace {
    UINT textId = 0;
    // The code the choice is kept under in the profile.
    int profileCode = 0;
    std::array<const char*, 3> headers{};
    // The same headers as words of the word library.
    std::array<UINT, 3> wordIds{};
    std::array<int, 3> items{};
    // Of the second and third value; the first always shows two decimals.
    const char* format = "";
};

inline constexpr int kBankColorSpaceCount = 3;
// Any entry other than 1 and 2 is entry 0.
const BankColorSpace& bankColorSpace(int entry);
// 1000 is X Y Z, 1500 Lv u' v', any other code Lv x y.
int bankColorSpaceOfProfileCode(int profileCode);

// How a bank's data reach the calculator. The multi-point and the attribute measurement feed a whole
// point's banks one way and a freshly measured bank another.
struct BankSampleFeed {
    // Through addSampleData with key 0 (else setSampleData), then calculateColor with key 0.
    bool addWithKey = false;
    // The attribute a spectrum gets: -1 for the bank's position, else the value itself.
    int spectrumAttribute = 0;
    // The same for colour values.
    int colourAttribute = 0;
    // The illuminant is the first property 2023 and the observer the last 2022 before it (else the last
    // of each).
    bool illuminantStopsAtFirst = false;
};

// The three values of the items for one bank; each item is back at FLT_MIN afterwards.
std::array<double, 3> calculateBankValues(CalculateColorControl* calculator, const BankResult& result, int position,
                                          std::vector<ItemValue>& items, const BankSampleFeed& feed);

class BankResultGrid : public CMeasureGrid {
public:
    static constexpr int kRows = 5;

    // Attaches to the dialog's control: five rows and four value columns, read-only, the default GUI font.
    // A row height of 0 gives the rows one pixel more than the grid's own first row.
    void Layout(CWnd* dialog, int controlId, int rowHeight);
    void ShadeRows(const std::vector<int>& rows);
    // Column 0 of rows 1 to 5: the names of the bank list, as far as it goes.
    void ShowBankNames(const std::vector<ItemMap>& banks);
    void ShowHeaders(const std::array<CString, 3>& headers);
    // Empties the time and value cells of every bank row.
    void ClearBankRows();
    // The row of the bank position: the display text of its first property 2005 and the values in the
    // colour space's format, a missing value as `noValue`.
    void ShowBankRow(int position, const MeasData& data, const std::array<double, 3>& values, const BankColorSpace& space,
                     const CString& noValue);
    void FitTimeColumn();
};
