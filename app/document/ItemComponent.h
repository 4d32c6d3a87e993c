#pragma once
// One measurement record together with the document's environment settings: everything a list, grid,
// tree, graph or dialog asks about the record, its texts, values, tolerances and judgement. Only
// composites are created; the children of an entry composite each wrap one record.
//
// Sources: ItemComponent.cpp (record forwarders, default tolerances), ItemComponentText.cpp (texts and
// value formatting), ItemComponentJudge.cpp (judgement), ItemComponentTolerance.cpp (tolerance limits of
// the graphs), ItemComponentFormula.cpp (user-formula items).

#include <vector>

#include "FormatMap.h"
#include "PropertyMap.h"
#include "ToleranceEntry.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CBaseData;
class CSerializeData;

class ItemComponent {
public:
    enum JudgeResult { kPass = 0, kFail = 1, kWarning = 2, kNoJudgement = 3 };

    virtual ~ItemComponent();
    ItemComponent(const ItemComponent&) = delete;
    ItemComponent& operator=(const ItemComponent&) = delete;

    virtual void Add(ItemComponent* child) = 0;
    virtual void SetSettings(CSerializeData* settings);

    // ---- the component ----
    CSerializeData* GetSettings() const { return m_settings; }
    CBaseData* GetRecord() const { return m_record; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    // The bank bit of the component: 1 shifted left by its index.
    int GetIndexBit() const;
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    int GetJudgeResult() const { return m_judgeResult; }
    void SetJudgeResult(int result) { m_judgeResult = result; }
    const CString& GetDefaultText() const { return m_defaultText; }
    // The wrapped record; an entry composite, which wraps none, reads as an empty record.
    const CBaseData& Record() const;

    // ---- the wrapped record ----
    int GetNumber() const;
    CString GetName() const;
    CString GetComment() const;
    int GetKind() const;
    void SetKind(int kind);
    bool IsKindFlagged() const;
    int GetDataClass() const;
    int GetTargetNo() const;
    CString GetTargetName() const;
    COLORREF GetColor() const;
    void SetColor(COLORREF color);
    COLORREF GetMarkColor() const;
    void SetMarkColor(COLORREF color);
    CString GetPicturePath() const;
    void SetPicturePath(const CString& path);
    const std::vector<double>& GetSpectralData() const;
    void SetSpectrum(const std::vector<double>& spectrum);
    FormatMap GetDataFormat() const;
    void SetDataFormat(const FormatMap& format);
    // The wavelengths of the data format, short to long at its pitch, into out; returns the pitch. A pitch
    // of 0 or less, or a range that is empty or implausibly long, gives no wavelengths.
    int GetWavelengths(std::vector<float>& out) const;
    // Slot 0, 1 or 2; any other slot gives slot 2.
    const std::vector<double>& GetSlotValues(int slot) const;
    void SetSlotValues(const std::vector<double>& slot1, const std::vector<double>& slot2,
                       const std::vector<double>& slot3);
    void SetIlluminants(const std::vector<int>& illuminants);
    void SetObserver(int observer);
    const std::vector<PropertyMap>& GetProperties() const;
    void SetProperties(const std::vector<PropertyMap>& properties);
    void SetPropertyValue(int id, int value, const CString& text);
    // The integer value of a property; 0 when the record has none of that id.
    int GetPropertyValue(int id) const;

    bool GetTolerance(int code, float& upper, float& lower, bool& enabled) const;
    // All five fields; false and entry untouched when the record has none.
    bool GetToleranceEntry(int code, ToleranceEntry& entry) const;
    void SetTolerance(int code, const ToleranceEntry& entry);
    void RemoveTolerance(int code);
    bool IsToleranceEnabled(int code) const;
    const std::vector<float>& GetFreeEllipse() const;
    bool HasFreeEllipse() const;

    // The record's calculated value of a code; FLT_MAX when it has none.
    double GetItemValue(int code) const;
    // Truncated toward zero; 0 when it has none or the value does not fit an int.
    int GetItemValueAsInt(int code) const;
    // Overwrites the value of a user-formula item the record already has; nothing otherwise.
    void SetFormulaItemValue(int code, double value);

    // Takes the default tolerance entries of the settings' set numbered by the index.
    void ApplyDefaultTolerances(bool keepExisting);

    // ---- texts and value formatting ----
    // True when the value became a word (hue or grade letter), false when it became a number.
    bool FormatValue(int code, double value, int decimals, CString& text) const;
    // The decimals of the code in the settings' item list; 2 when it is not listed.
    int GetItemDecimals(int code) const;
    // The default text when the record has no value or the value is missing.
    void FormatItemValue(int code, int decimals, CString& text) const;
    // For grid cells: true when the record has a value shown as a number.
    bool GetValueText(int code, int decimals, double& value, CString& text, COLORREF& textColor,
                      COLORREF& backColor, bool& toleranceEnabled) const;
    // The text of any column; judge true shows the judge text of a colour item instead of its value.
    void GetItemText(int code, CString& text, bool judge);
    CString GetKindText() const;
    CString GetDataClassText() const;
    CString GetTargetNoText() const;
    // The text of the record's bank group (property 2010), else the name of the list it is listed in.
    CString GetGroupName() const;
    // The display text of a property, refreshed from the instrument control and stored in the record.
    CString GetPropertyText(int id);
    CString GetFormulaName(int id) const;

    // ---- judgement ----
    void GetJudgeTextAndColors(CString& text, COLORREF& textColor, COLORREF& backColor) const;
    void GetPassTextColors(COLORREF& backColor, COLORREF& textColor) const;
    void GetFailTextColors(COLORREF& backColor, COLORREF& textColor) const;
    // 0 when lower <= value <= upper, else 1.
    int JudgeRange(int code, const ToleranceEntry& entry, double value) const;
    void JudgeItemValue(int code, double& value, int& result) const;
    void GetItemJudgeText(int code, CString& text) const;
    // The three values of a colour-space group under slot set 0, 1 or 2; FLT_MAX where missing.
    void GetColorSpaceTriple(int slotSet, int group, double& c1, double& c2, double& c3) const;
    int JudgeRecord() const;
    int JudgeFreeEllipse() const;
    int JudgeOptionalTolerance(int group) const;
    void GetOptionalToleranceJudge(int code, CString& text, COLORREF& textColor, COLORREF& backColor) const;

    // ---- user-formula items 42501 .. 42503 ----
    double GetFormulaValue(int code) const;
    void GetFormulaText(int code, CString& text, bool judge) const;
    void JudgeFormulaValue(int code, double& value, COLORREF& textColor, COLORREF& backColor,
                           bool& toleranceEnabled) const;

    // ---- tolerance limits of the graphs (slot set 0, 1, 2 adds 10000, 20000, 30000) ----
    bool IsToleranceEnabledFor(int slotSet, int code) const;
    // Space 1100: dL*, da*, db*; any other space: Hunter dL, da, db. FLT_MAX where no enabled entry.
    void GetBoxTolerance(int slotSet, int space, double& upper1, double& lower1, double& upper2, double& lower2,
                         double& upper3, double& lower3) const;
    // dL*, dC*, dH*; FLT_MAX where no enabled entry.
    void GetDeltaLchTolerance(int slotSet, double& upper1, double& lower1, double& upper2, double& lower2,
                              double& upper3, double& lower3) const;
    // Space 1100: dE*ab; any other space: Hunter dE. The upper limit enabled or not; 1.0 without an entry.
    void GetDeltaETolerance(int slotSet, int space, double& limit) const;
    void GetCmcTolerance(int slotSet, double& limit, double& l, double& c) const;
    void GetDeltaE94Tolerance(int slotSet, double& limit, double& kL, double& kC, double& kH) const;
    void GetDeltaE00Tolerance(int slotSet, double& limit, double& kL, double& kC, double& kH) const;

protected:
    // No settings and no record yet; the default text is loaded from the current resource module.
    ItemComponent();
    void SetRecord(CBaseData* record) { m_record = record; }

private:
    const ToleranceEntry* FindToleranceEntry(int code) const;
    // Value of a code when the record has one.
    bool FindItemValue(int code, double& value) const;
    // A text of the current resource module.
    CString LoadText(UINT id) const;

    CSerializeData* m_settings = nullptr;
    int m_index = 0;
    CBaseData* m_record = nullptr;
    bool m_selected = false;
    CString m_defaultText;
    int m_judgeResult = kNoJudgement;
};
