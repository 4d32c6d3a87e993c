/*
 * Sets up a document's settings and holds the accessors that need more than one line. The user
 * formulas lie in three vectors joined by index; AddFormula and ClearFormulas change all three
 * together, so a bounds check on the ids serves for names and texts too. A bank notice ends in
 * EnsureToleranceSets, which makes sets only while there are none.
 */
#include "CSerializeData.h"

#include "Bank.h"

namespace {

// Texts of the resource library ZeltLumetra.
constexpr UINT kPassTextId = 11508;
constexpr UINT kFailTextId = 11509;
constexpr UINT kWarningTextId = 11511;

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace

// Each new object copies these tables; loading overwrites the copy and leaves the defaults as they
// are.
const std::array<CSerializeData::ColorTable, 3> CSerializeData::kDefaultColorTables = {{
    {kGrey, kWhite, kGrey, kWhite, kBlack, kWhite, kBlack, kWhite},
    {RGB(128, 0, 0), kWhite, RGB(128, 128, 0), kWhite, RGB(0, 128, 0), kWhite, RGB(0, 0, 128), kWhite},
    {RGB(128, 0, 0), kWhite, RGB(128, 128, 0), kWhite, RGB(0, 128, 0), kWhite, RGB(0, 0, 128), kWhite},
}};

CSerializeData::CSerializeData() {
    m_passText.LoadString(kPassTextId);
    m_failText.LoadString(kFailTextId);
    m_warningText.LoadString(kWarningTextId);
}

CSerializeData::~CSerializeData() = default;

void CSerializeData::UpdateBank(CBankSubject* subject) {
    // The class test has to come before the static_cast, which checks nothing at run time.
    if (subject == nullptr || !subject->IsKindOf(RUNTIME_CLASS(Bank))) return;
    EnsureToleranceSets(static_cast<Bank*>(subject)->GetBank());
}

void CSerializeData::UpdateMeasurementType(CBankSubject* /*subject*/) {}

int CSerializeData::GetFormulaId(int index) const {
    if (index < 0 || index >= GetFormulaCount()) return 0;
    return m_formulaIds[static_cast<std::size_t>(index)];
}

CString CSerializeData::GetFormulaText(int index) const {
    if (index < 0 || index >= GetFormulaCount()) return CString();
    return m_formulaTexts[static_cast<std::size_t>(index)];
}

// An unknown id gets the first name: with formulas 42501 and 42502, id 42503 returns the name of
// 42501. A name returned is therefore no proof that the id exists.
CString CSerializeData::GetFormulaName(int id) const {
    if (m_formulaIds.empty()) return CString();
    for (std::size_t i = 0; i < m_formulaIds.size(); ++i) {
        if (m_formulaIds[i] == id) return m_formulaNames[i];
    }
    return m_formulaNames.front();
}

void CSerializeData::AddFormula(int id, const CString& name, const CString& text) {
    m_formulaIds.push_back(id);
    m_formulaNames.push_back(name);
    m_formulaTexts.push_back(text);
}

void CSerializeData::ClearFormulas() {
    m_formulaIds.clear();
    m_formulaNames.clear();
    m_formulaTexts.clear();
}

void CSerializeData::SetIntervalTime(int hours, int minutes, int seconds) {
    m_intervalHour = hours;
    m_intervalMinute = minutes;
    m_intervalSecond = seconds;
}

void CSerializeData::GetCommentSettings(bool& flag, CString& text1, CString& text2) const {
    flag = m_commentFlag;
    text1 = m_commentText1;
    text2 = m_commentText2;
}
