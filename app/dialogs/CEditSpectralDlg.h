#pragma once
// The spectrum calculator: a new spectrum from the spectrum of the one data entry selected in the document,
// point by point with a second spectrum (another entry or a ".lrv" file) or a typed constant, or by a
// function of the first spectrum alone. The first operand, the second operand and the result are drawn in
// the spectral graph control. Every operation starts again from the first operand.
//
// CEditSpectralDlg.cpp: opening, operands, file operand, graph and OK;
// CEditSpectralDlgArithmetic.cpp: the point-wise operations and their missing-value rules;
// CEditSpectralDlgNumbers.cpp: the characters a typed constant may hold.

#include <string_view>
#include <vector>

#include "CDZovSpectralGraph.h"
#include "FormatMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CLumetraDoc;
class ItemComposite;

class CEditSpectralDlg : public CDialog {
public:
    enum { IDD = 6601 };
    static constexpr int kFirstName = 6604;
    static constexpr int kSecondName = 6605;
    static constexpr int kGraph = 6606;
    static constexpr int kShowFirst = 6607;
    static constexpr int kShowSecond = 6608;
    static constexpr int kOperandCombo = 6609;
    static constexpr int kAddButton = 6610;
    static constexpr int kSubtractButton = 6611;
    static constexpr int kMultiplyButton = 6612;
    static constexpr int kDivideButton = 6613;
    static constexpr int kLog10Button = 6614;
    static constexpr int kExpButton = 6615;
    static constexpr int kSqrtButton = 6616;
    static constexpr int kReciprocalButton = 6617;
    static constexpr int kLoadButton = 1305;
    static constexpr int kClearButton = 1310;
    static constexpr UINT kTextBadFile = 11008;
    static constexpr UINT kTextNoResult = 11012;

    // The graph's dispatch ids.
    static constexpr LONG kDispSetWaveLength = 52;
    static constexpr LONG kDispSetTarget = 54;
    static constexpr LONG kDispAddData = 55;
    static constexpr LONG kDispClearAll = 56;

    // One value per nanometre, 380 .. 780 nm.
    static constexpr int kPointCount = 401;
    static constexpr int kFirstWavelength = 380;
    static constexpr int kLastWavelength = 780;
    // Item data of the targets in the operand combo: record number + this.
    static constexpr int kTargetOffset = 10000;

    enum class Operation { Add, Subtract, Multiply, Divide };
    enum class Function { Log10, Exp, Sqrt, Reciprocal };
    enum class NumberChar { Digit, Minus, Plus, Separator, Exponent, Other };

    CEditSpectralDlg(CLumetraDoc* pDoc, CWnd* pParent = nullptr);

    void SetBank(int bankCount, int measurementType);
    void GetDataFormat(FormatMap& out) const;
    void GetResultSpectrum(std::vector<double>& out) const { out = m_result; }

    // ---- CEditSpectralDlgArithmetic.cpp ----
    // 401 points of first (op) second; the first operand itself where second is empty. A missing value
    // (FLT_MAX) in either operand stays missing, a zero divisor gives 0, a value beyond the float range
    // becomes FLT_MAX. Both operands must hold at least 401 values (the callers see to it).
    static std::vector<double> CombineSpectra(Operation operation, const std::vector<double>& first,
                                              const std::vector<double>& second);
    // 401 points of first (op) constant, the constant always on the right.
    static std::vector<double> CombineConstant(Operation operation, const std::vector<double>& first, double constant);
    // 401 points of the function of first; the reciprocal of 0 is 0, and what has no real value (the
    // logarithm of 0 or of a negative value, the root of a negative value) is FLT_MAX.
    static std::vector<double> ApplyFunction(Function function, const std::vector<double>& first);

    // ---- CEditSpectralDlgNumbers.cpp ----
    // The user's decimal separator, read anew at each call.
    static char UserDecimalSeparator();
    static NumberChar ClassifyNumberChar(char c, char separator);
    // Whether a character of that kind may follow the characters accepted so far.
    static bool IsNumberCharAllowed(NumberChar kind, std::string_view prefix);
    // The text without the characters the number rules refuse, tested from left to right against the
    // characters kept before them; double-byte characters are refused whole.
    static CString FilterNumberText(const CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnAdd() { RunOperation(Operation::Add); }
    void OnSubtract() { RunOperation(Operation::Subtract); }
    void OnMultiply() { RunOperation(Operation::Multiply); }
    void OnDivide() { RunOperation(Operation::Divide); }
    void OnLog10() { RunFunction(Function::Log10); }
    void OnExp() { RunFunction(Function::Exp); }
    void OnSqrt() { RunFunction(Function::Sqrt); }
    void OnReciprocal() { RunFunction(Function::Reciprocal); }
    void OnSelectOperand();
    void OnEditchangeOperand();
    void OnLoadOperand();
    void OnClearOperand();
    void OnClickedShowFirst();

    DECLARE_MESSAGE_MAP()

private:
    void FillOperandList();
    void LoadFirstOperand();
    void SelectSecondOperand();
    void RunOperation(Operation operation);
    void RunFunction(Function function);
    void RedrawGraph();
    void ShowCurve(const std::vector<double>& values, int active);
    void CreateGraph();
    void EnableButton(int id, bool enable);
    // The entry of that item data: a sample by record number, or a target by number + 10000.
    ItemComposite* FindOperandEntry(DWORD_PTR data) const;
    bool LoadSpectrumFile(const CString& path, std::vector<double>& values, bool& opened) const;
    static CString GetAppFolderPath();
    static bool HoldsFullSpectrum(const std::vector<double>& values) {
        return values.size() >= static_cast<std::size_t>(kPointCount);
    }

    CLumetraDoc* m_pDoc;
    std::vector<double> m_first;
    std::vector<double> m_second;
    std::vector<double> m_fileOperand;
    std::vector<double> m_result;
    bool m_bConstantTyped = false;
    int m_nLastEntry = 0;
    int m_nMeasurementType = 2;
    CString m_strFirstName;
    CString m_strSecondName;
    int m_nShowFirst = 0;
    int m_nShowSecond = 0;
    CDZovSpectralGraph m_graph;
    CComboBox m_operandCombo;
};
