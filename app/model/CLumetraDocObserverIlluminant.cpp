// The observer and illuminant command: the dialog, the user white point kept in the profile as text, and
// everything the document recomputes when its conditions change.

#include <array>
#include <charconv>
#include <cstring>
#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CSelectObserverIlluminant.h"
#include "CalculateColorControl.h"
#include "CurrentMeasuringDialog.h"
#include "EditCommandIds.h"

namespace {

using WhitePoint = std::array<double, 3>;

// Item codes of illuminant slots 2 and 3.
bool IsLaterSlotItem(int code) { return (code >= 20001 && code <= 40000) || (code >= -40000 && code <= -20001); }

// The profile keeps each value as text with '.' as its decimal point, whatever the person's locale. A
// value that is no number is taken as the default.
WhitePoint ReadWhitePoint() {
    WhitePoint white{};
    CWinApp* app = AfxGetApp();
    for (std::size_t i = 0; i < white.size(); ++i) {
        const CString text = app != nullptr ? app->GetProfileString(CLumetraApp::kSection, EditProfile::kWhitePoint[i],
                                                                     EditProfile::kWhitePointDefault)
                                            : CString(EditProfile::kWhitePointDefault);
        const char* begin = text.GetString();
        while (*begin == ' ' || *begin == '\t') ++begin;
        const char* end = text.GetString() + text.GetLength();
        double value = 0.0;
        const auto result = std::from_chars(begin, end, value);
        white[i] = result.ec == std::errc() ? value : 100.0;
    }
    return white;
}

// "%lf": six decimals.
void WriteWhitePoint(const WhitePoint& white) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    for (std::size_t i = 0; i < white.size(); ++i) {
        char buffer[512];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, white[i], std::chars_format::fixed, 6);
        *result.ptr = '\0';
        app->WriteProfileString(CLumetraApp::kSection, EditProfile::kWhitePoint[i], buffer);
    }
}

}  // namespace

bool CLumetraDoc::SelectObserverAndIlluminant() {
    std::vector<ItemMap> observers = m_pCalculator->getObserverList();
    std::vector<ItemMap> illuminants = m_pCalculator->getIlluminantList();
    CSelectObserverIlluminant dialog(&observers, &illuminants);
    CurrentMeasuringDialog<CSelectObserverIlluminant> current(&CLumetraApp::m_pObserverIlluminantDlg, dialog);
    dialog.SetCurrent(m_observers, m_illuminants);
    dialog.SetBankType(GetMeasurementType());
    dialog.m_pCalculator = m_pCalculator.get();
    WhitePoint white = ReadWhitePoint();
    dialog.SetWhitePoint(white[0], white[1], white[2]);
    // Data without spectra cannot be computed under other conditions: the person hears so before being
    // asked whether to go on.
    dialog.SetConditionCheck([this] { return m_listManager.CheckAllData(true); });
    if (dialog.DoModal() != IDOK) return false;

    int observer = 0;
    int illuminant = 0;
    const int change = dialog.GetSelection(observer, illuminant);
    dialog.GetWhitePoint(white[0], white[1], white[2]);
    WriteWhitePoint(white);
    m_pCalculator->setUserWhitePoint(white.data());
    if (change != CSelectObserverIlluminant::kConditionsChanged && change != CSelectObserverIlluminant::kWhitePointChanged)
        return true;

    m_observers.Clear();
    SelectCondition(m_observers, observers, observer);
    WriteProfileInt(EditProfile::kObserver, observer);
    if (change == CSelectObserverIlluminant::kConditionsChanged) m_settings.RebuildOptionalOutlines(observer);
    m_illuminants.Clear();
    SelectCondition(m_illuminants, illuminants, illuminant);
    WriteProfileInt(EditProfile::kFirstIlluminant, illuminant);
    ApplyConditions();
    m_listManager.RecalculateAll();

    std::vector<ItemMap> items = m_settings.GetItemList();
    std::erase_if(items, [](const ItemMap& item) { return IsLaterSlotItem(item.id); });
    m_settings.SetItemList(items);
    // The catalogue offers the items of the one illuminant left.
    RebuildItemCatalogue();
    FinishListCommand(true);
    return true;
}
