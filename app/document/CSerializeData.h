#pragma once
// A document's environment settings: what travels with the document file rather than with the
// application's profile. Judgement display, user formulas, naming of new data, list and layout-sheet
// colours, page setup, the item list with its display digits, colour tables, averaging and interval
// measurement, and the tolerance store: one default tolerance set and one weight set per bank, and the
// optional tolerance polygons. It observes the document's bank so that the tolerance store follows the
// number of banks.
//
// Sources: CSerializeData.cpp (settings), CSerializeDataArchive.cpp (the file block),
// CSerializeDataTolerances.cpp (default sets and weights), CSerializeDataOptional.cpp (polygons),
// CSerializeDataDefaultLimits.cpp (limits by item code), CSerializeDataResize.cpp (sets per bank).

#include <array>
#include <map>
#include <vector>

#include "BankObserver.h"
#include "ItemMap.h"
#include "OptionalTolerancePolygon.h"
#include "ToleranceEntry.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CArchive;
class CalculateColorControl;

// The tested form of an optional tolerance: its outline under the document's observer.
struct OptionalToleranceOutline {
    int enabled = 0;
    int groupBits = 0;  // bit k: measurement group 501 + k
    std::vector<OptionalTolerancePoint> points;
};

class CSerializeData : public CObject, public BankObserver {
public:
    static constexpr int kWeightCount = 8;
    static constexpr int kColorTableSize = 8;
    using ColorTable = std::array<COLORREF, kColorTableSize>;

    // Defaults; the pass, fail and warning texts come from the current resource module.
    CSerializeData();
    ~CSerializeData() override;
    CSerializeData(const CSerializeData&) = delete;
    CSerializeData& operator=(const CSerializeData&) = delete;

    using CObject::Serialize;
    // The "Environment Setting" block. On loading, calculator decides which colour items of the item list
    // are kept (all of them without one).
    virtual void Serialize(CArchive& ar, CalculateColorControl* calculator);

    // The text that closes the measurement settings of the block last read: "Environment Setting" in a
    // block that was read in step with its writer.
    const CString& GetClosingTitle() const { return m_closingTitle; }

    // Bank aspect: makes the tolerance sets for the bank count.
    void UpdateBank(CBankSubject* subject) override;
    void UpdateMeasurementType(CBankSubject* subject) override;

    // ---- judgement display ----
    COLORREF GetPassTextBackColor() const { return m_passTextBackColor; }
    COLORREF GetPassTextColor() const { return m_passTextColor; }
    COLORREF GetFailTextBackColor() const { return m_failTextBackColor; }
    COLORREF GetFailTextColor() const { return m_failTextColor; }
    void SetPassTextBackColor(COLORREF color) { m_passTextBackColor = color; }
    void SetPassTextColor(COLORREF color) { m_passTextColor = color; }
    void SetFailTextBackColor(COLORREF color) { m_failTextBackColor = color; }
    void SetFailTextColor(COLORREF color) { m_failTextColor = color; }
    const CString& GetPassText() const { return m_passText; }
    const CString& GetFailText() const { return m_failText; }
    void SetPassText(const CString& text) { m_passText = text; }
    void SetFailText(const CString& text) { m_failText = text; }
    COLORREF GetPassValueTextColor() const { return m_passValueTextColor; }
    COLORREF GetFailValueTextColor() const { return m_failValueTextColor; }
    COLORREF GetPassValueBackColor() const { return m_passValueBackColor; }
    COLORREF GetFailValueBackColor() const { return m_failValueBackColor; }
    void SetPassValueTextColor(COLORREF color) { m_passValueTextColor = color; }
    void SetFailValueTextColor(COLORREF color) { m_failValueTextColor = color; }
    void SetPassValueBackColor(COLORREF color) { m_passValueBackColor = color; }
    void SetFailValueBackColor(COLORREF color) { m_failValueBackColor = color; }
    // A passing free-ellipse value at or beyond this percentage of its tolerance is a warning.
    bool IsWarningOn() const { return m_warningOn; }
    int GetWarningLevel() const { return m_warningLevel; }

    // ---- user formulas (items 42501 .. 42503) ----
    int GetFormulaCount() const { return static_cast<int>(m_formulaIds.size()); }
    // 0 for an index outside the formulas.
    int GetFormulaId(int index) const;
    // Empty for an index outside the formulas.
    CString GetFormulaText(int index) const;
    // The first formula's name when id is not a formula's; empty without formulas.
    CString GetFormulaName(int id) const;
    void AddFormula(int id, const CString& name, const CString& text);
    void ClearFormulas();

    // ---- naming of new data ----
    bool IsTargetAutoName() const { return m_targetAutoName; }
    bool IsSampleAutoName() const { return m_sampleAutoName; }
    void SetTargetAutoName(bool on) { m_targetAutoName = on; }
    void SetSampleAutoName(bool on) { m_sampleAutoName = on; }
    int GetTargetNamingOption() const { return m_targetNamingOption; }
    int GetSampleNamingOption() const { return m_sampleNamingOption; }
    void SetTargetNamingOption(int option) { m_targetNamingOption = option; }
    void SetSampleNamingOption(int option) { m_sampleNamingOption = option; }
    const CString& GetTargetNameTemplate() const { return m_targetNameTemplate; }
    const CString& GetSampleNameTemplate() const { return m_sampleNameTemplate; }
    void SetTargetNameTemplate(const CString& text) { m_targetNameTemplate = text; }
    void SetSampleNameTemplate(const CString& text) { m_sampleNameTemplate = text; }
    int GetTargetNameCounter() const { return m_targetNameCounter; }
    int GetSampleNameCounter() const { return m_sampleNameCounter; }
    void SetTargetNameCounter(const int& counter) { m_targetNameCounter = counter; }
    void SetSampleNameCounter(const int& counter) { m_sampleNameCounter = counter; }

    // ---- list page ----
    COLORREF GetListColor1902() const { return m_listColor1902; }
    COLORREF GetListColor1904() const { return m_listColor1904; }
    COLORREF GetListColor1906() const { return m_listColor1906; }
    COLORREF GetListColor1907() const { return m_listColor1907; }
    void SetListColor1902(COLORREF color) { m_listColor1902 = color; }
    void SetListColor1904(COLORREF color) { m_listColor1904 = color; }
    void SetListColor1906(COLORREF color) { m_listColor1906 = color; }
    void SetListColor1907(COLORREF color) { m_listColor1907 = color; }
    bool GetListCheck1903() const { return m_listCheck1903; }
    bool GetListCheck1905() const { return m_listCheck1905; }
    bool GetListCheck1908() const { return m_listCheck1908; }
    void SetListCheck1903(bool on) { m_listCheck1903 = on; }
    void SetListCheck1905(bool on) { m_listCheck1905 = on; }
    void SetListCheck1908(bool on) { m_listCheck1908 = on; }

    // ---- layout sheets ----
    COLORREF GetSheet1BackColor() const { return m_sheet1BackColor; }
    COLORREF GetSheet1GridColor() const { return m_sheet1GridColor; }
    bool IsSheet1GridShown() const { return m_sheet1GridShown; }
    COLORREF GetSheet2BackColor() const { return m_sheet2BackColor; }
    COLORREF GetSheet2GridColor() const { return m_sheet2GridColor; }
    bool IsSheet2GridShown() const { return m_sheet2GridShown; }
    bool IsEditMode() const { return m_editMode; }
    void SetSheet1BackColor(COLORREF color) { m_sheet1BackColor = color; }
    void SetSheet1GridColor(COLORREF color) { m_sheet1GridColor = color; }
    void SetSheet1GridShown(bool on) { m_sheet1GridShown = on; }
    void SetSheet2BackColor(COLORREF color) { m_sheet2BackColor = color; }
    void SetSheet2GridColor(COLORREF color) { m_sheet2GridColor = color; }
    void SetSheet2GridShown(bool on) { m_sheet2GridShown = on; }
    void SetEditMode(bool on) { m_editMode = on; }

    // ---- status window ----
    COLORREF GetStatusWindowColor() const { return m_statusWindowColor; }
    void SetStatusWindowColor(COLORREF color) { m_statusWindowColor = color; }

    // ---- page setup (margins in 1/100 mm) ----
    bool IsPrintHeader() const { return m_printHeader; }
    bool IsPrintFooter() const { return m_printFooter; }
    int GetPrintMode() const { return m_printMode; }
    int GetPrintMarginLeft() const { return m_printMarginLeft; }
    int GetPrintMarginTop() const { return m_printMarginTop; }
    int GetPrintMarginRight() const { return m_printMarginRight; }
    int GetPrintMarginBottom() const { return m_printMarginBottom; }
    // True for landscape pages.
    bool GetPrintOption() const { return m_printOption; }
    const CString& GetPrintHeaderText() const { return m_printHeaderText; }
    const CString& GetPrintFooterText() const { return m_printFooterText; }
    void SetPrintHeader(bool on) { m_printHeader = on; }
    void SetPrintFooter(bool on) { m_printFooter = on; }
    void SetPrintMode(int mode) { m_printMode = mode; }
    void SetPrintMarginLeft(int margin) { m_printMarginLeft = margin; }
    void SetPrintMarginTop(int margin) { m_printMarginTop = margin; }
    void SetPrintMarginRight(int margin) { m_printMarginRight = margin; }
    void SetPrintMarginBottom(int margin) { m_printMarginBottom = margin; }
    void SetPrintOption(bool landscape) { m_printOption = landscape; }
    void SetPrintHeaderText(const CString& text) { m_printHeaderText = text; }
    void SetPrintFooterText(const CString& text) { m_printFooterText = text; }

    // ---- item list and zoom (percent) ----
    // Entries: item code, name (not stored), display digits, second display value.
    const std::vector<ItemMap>& GetItemList() const { return m_itemList; }
    void SetItemList(const std::vector<ItemMap>& items) { m_itemList = items; }
    int GetListZoomSetting() const { return m_listZoomSetting; }
    int GetListZoom() const { return m_listZoom; }
    void SetListZoomSetting(int percent) { m_listZoomSetting = percent; }
    void SetListZoom(int percent) { m_listZoom = percent; }

    // ---- measurement ----
    bool IsAverageMeasure() const { return m_averageMeasure; }
    int GetAverageTimes() const { return m_averageTimes; }
    void SetAverageMeasure(bool on) { m_averageMeasure = on; }
    void SetAverageTimes(int times) { m_averageTimes = times; }
    bool IsIntervalMeasure() const { return m_intervalMeasure; }
    int GetIntervalTimes() const { return m_intervalTimes; }
    int GetIntervalHour() const { return m_intervalHour; }
    int GetIntervalMinute() const { return m_intervalMinute; }
    int GetIntervalSecond() const { return m_intervalSecond; }
    void SetIntervalMeasure(bool on) { m_intervalMeasure = on; }
    void SetIntervalTimes(int times) { m_intervalTimes = times; }
    void SetIntervalTime(int hours, int minutes, int seconds);

    // ---- comment offered to the naming of new data (never set, never stored) ----
    void GetCommentSettings(bool& flag, CString& text1, CString& text2) const;

    // ---- default tolerance sets, one per bank (index 0 = first bank) ----
    // Without an entry (or set): upper -1, lower 1, second upper -5, second lower 5, disabled, and false.
    bool GetDefaultTolerance(int set, int code, ToleranceEntry& entry) const;
    // An existing entry keeps its second limits; a new one takes those of its item group.
    void SetDefaultTolerance(int set, int code, const ToleranceEntry& entry);
    // Gives every set that lacks code the item group's default entry; whether any set changed.
    bool AddMissingDefaultTolerance(int code);
    // Out becomes the set's eight weights (CMC l, c; dE94 kL, kC, kH; dE00 kL, kC, kH); without the set,
    // eight weights 1.0 and false.
    bool GetToleranceWeights(int set, std::vector<float>& weights) const;
    // Overwrites the set's weights as far as both lists reach.
    void SetToleranceWeights(int set, const std::vector<float>& weights);
    int GetToleranceSetCount() const { return static_cast<int>(m_toleranceSets.size()); }

    // Sets as last read from a file, until the sets for the banks are made from them. Stored set index
    // 0 .. 5 is answered only when exactly six were read (documents of the six-bank format).
    bool GetStoredToleranceSet(int index, ToleranceMap& set) const;
    bool GetStoredWeights(std::vector<float>& weights) const;

    // Aligns the sets with an item list: judged items that a set lacks are added with their defaults
    // (their codes appended to added). Entries of items the list no longer holds stay.
    void SyncDefaultTolerances(const std::vector<ItemMap>& items, std::vector<int>& added);
    // Makes count sets when there are none yet: from the stored sets, or empty ones.
    void EnsureToleranceSets(int count);
    // Remakes the sets for count banks from the stored sets and then forgets them; nothing without any.
    void ResizeToleranceSets(int count);

    // ---- default limits by item code ----
    // The item code without its illuminant slot (31101 -> 1101, -21102 -> -1102).
    static int GetBaseItemCode(int code);
    // Upper and lower limit of the item group; disables the entry.
    static void SetDefaultLimits(int baseCode, ToleranceEntry& entry);
    // Second upper and lower limit of the item group.
    static void SetDefaultRanges(int baseCode, ToleranceEntry& entry);
    // Both of the above for the base code of code.
    static void SetDefaultEntry(int code, ToleranceEntry& entry);

    // ---- optional tolerances (polygons by slot) ----
    // Stores the polygon as given and builds its outline under the observer.
    void SetOptionalTolerance(int observer, int id, const OptionalTolerancePolygon& polygon);
    bool GetOptionalTolerance(int id, OptionalTolerancePolygon& polygon) const;
    bool HasOptionalTolerance(int id) const { return m_optionalTolerances.count(id) != 0; }
    bool GetOptionalToleranceOutline(int id, OptionalToleranceOutline& outline) const;
    // Id -1 removes all of them.
    void RemoveOptionalTolerance(int id);
    void RebuildOptionalOutlines(int observer);
    // Group 0 tests bit 0, groups 501 .. 505 bits 0 .. 4; any other group applies to no polygon.
    // 1: every applicable enabled polygon contains point (x, y); -1: one does not; 0: none applies.
    int IsInsideOptionalTolerances(const double point[2], int group) const;
    // The same against the polygon of one id: 0 when it is missing, disabled or does not apply.
    int IsInsideOptionalTolerance(const double point[2], int id, int group) const;

private:
    void StoreBlock(CArchive& ar) const;
    void LoadBlock(CArchive& ar, CalculateColorControl* calculator);
    void StoreMeasurement(CArchive& ar) const;
    void LoadMeasurement(CArchive& ar);
    void StoreToleranceSets(CArchive& ar) const;
    void LoadToleranceSets(CArchive& ar);
    void LoadItemList(CArchive& ar, CalculateColorControl* calculator);
    void BuildOptionalOutline(int observer, int id);

    // judgement display
    COLORREF m_passTextBackColor = RGB(50, 100, 50);
    COLORREF m_passTextColor = RGB(255, 255, 255);
    COLORREF m_failTextBackColor = RGB(150, 40, 40);
    COLORREF m_failTextColor = RGB(255, 255, 255);
    CString m_passText;
    CString m_failText;
    COLORREF m_passValueTextColor = RGB(50, 100, 50);
    COLORREF m_failValueTextColor = RGB(150, 40, 40);
    COLORREF m_passValueBackColor = RGB(255, 255, 255);
    COLORREF m_failValueBackColor = RGB(255, 255, 255);
    COLORREF m_warningCaptionColor1 = RGB(240, 240, 120);
    COLORREF m_warningCaptionColor2 = RGB(0, 0, 0);
    CString m_warningText;
    COLORREF m_warningValueColor1 = RGB(128, 128, 0);
    COLORREF m_warningValueColor2 = RGB(255, 255, 255);
    int m_warningLevel = 80;
    bool m_warningOn = true;
    // user formulas, in step
    std::vector<CString> m_formulaNames;
    std::vector<CString> m_formulaTexts;
    std::vector<int> m_formulaIds;
    // naming
    bool m_targetAutoName = false;
    bool m_sampleAutoName = false;
    int m_targetNamingOption = 1;
    CString m_targetNameTemplate;
    int m_targetNameCounter = 1;
    int m_sampleNamingOption = 1;
    CString m_sampleNameTemplate;
    int m_sampleNameCounter = 1;
    int m_spareNamingValue = 1;
    // list page
    COLORREF m_listColor1902 = RGB(255, 255, 255);
    bool m_listCheck1905 = true;
    bool m_listCheck1903 = false;
    COLORREF m_listColor1906 = RGB(120, 240, 240);
    COLORREF m_listColor1904 = RGB(240, 240, 120);
    COLORREF m_listColor1907 = RGB(255, 255, 255);
    bool m_listCheck1908 = true;
    // layout sheets
    COLORREF m_sheet1BackColor = RGB(125, 158, 192);
    COLORREF m_sheet1GridColor = RGB(255, 255, 255);
    bool m_sheet1GridShown = true;
    bool m_editMode = true;
    COLORREF m_sheet2BackColor = RGB(255, 255, 255);
    COLORREF m_sheet2GridColor = RGB(192, 192, 192);
    bool m_sheet2GridShown = true;
    // status window
    COLORREF m_statusWindowColor = RGB(255, 255, 255);
    int m_statusValue = 0;
    // page setup
    bool m_printHeader = false;
    bool m_printFooter = false;
    int m_printMode = 0;
    int m_printMarginLeft = 2000;
    int m_printMarginTop = 2000;
    int m_printMarginRight = 2000;
    int m_printMarginBottom = 2000;
    bool m_printOption = false;
    CString m_printHeaderText;
    CString m_printFooterText;
    CString m_closingTitle;
    // items
    std::vector<ItemMap> m_itemList;
    int m_listZoomSetting = 100;
    int m_listZoom = 100;
    // colour tables
    static const std::array<ColorTable, 3> kDefaultColorTables;
    std::array<ColorTable, 3> m_colorTables = kDefaultColorTables;
    // measurement
    bool m_averageMeasure = false;
    int m_averageTimes = 2;
    bool m_intervalMeasure = false;
    int m_intervalTimes = 2;
    int m_intervalHour = 0;
    int m_intervalMinute = 0;
    int m_intervalSecond = 0;
    // comment
    bool m_commentFlag = false;
    CString m_commentText1;
    CString m_commentText2;
    // tolerance store
    std::vector<ToleranceMap> m_toleranceSets;
    std::vector<std::vector<float>> m_weightSets;
    std::vector<ToleranceMap> m_storedToleranceSets;
    std::vector<std::vector<float>> m_storedWeightSets;
    std::map<int, OptionalTolerancePolygon> m_optionalTolerances;
    std::map<int, OptionalToleranceOutline> m_optionalOutlines;
};
