/*
 * Writes and reads the document's settings as one block of values without field names or lengths.
 * StoreBlock and LoadBlock run through the same fields in the same order and widths, each handing
 * the measurement part and the tolerance sets to a helper; a field added, moved or resized on one
 * side only shifts everything read after it. Lists go out as a count followed by their elements.
 * Loaded tolerance sets and weights do not become the live ones here: they wait in the stored
 * lists until sets are made for the banks.
 */
#include "CSerializeData.h"

#include "ArchiveLists.h"
#include "CalculateColorControl.h"
#include "ItemCode.h"
#include "mfc/CArchive.h"
#include "mfc/CWinApp.h"

namespace {

// Stands at the start of the block and again after the reserved values, where loading keeps it for
// GetClosingTitle.
constexpr const char* kBlockTitle = "Environment Setting";
// Written before the averaging, interval and optional-tolerance settings; other values skip them.
constexpr int kMeasurementMarker = 1;
constexpr int kReserved = 0;
// Three ints written as zero; loading reads and drops them so that the closing title is found in
// its place.
constexpr int kReservedCount = 3;

// Outlines read from a file are built on the locus of the observer a fresh polygon editor has; the
// document rebuilds them for its own observer afterwards.
constexpr int kFileOutlineObserver = 2;

// The layout edit mode of a document is taken from its file only where the application allows it.
constexpr const char* kProfileSection = "Lumetra";
constexpr const char* kEditModeEntry = "ViewEditMode";

using tintoric::ItemCode::kSlotFactor;

// Fewest bytes one element of each list takes in the block.
constexpr std::size_t kMinFormulaBytes = 4 + 1 + 1;  // id and two strings
constexpr std::size_t kItemBytes = 3 * 4;
constexpr std::size_t kMinOptionalBytes = 4 + 1 + 2 + 4;  // id, name, packed flags, point count
constexpr std::size_t kPointBytes = 4 + 4 + 4;
// Serves as the least size for the tolerance sets and for the weight sets alike.
constexpr std::size_t kMinSetBytes = 4;  // its count
// Code, upper limit, lower limit and the 16-bit flag, 14 bytes in all. The second limits are not
// in the file.
constexpr std::size_t kToleranceEntryBytes = 4 + 4 + 4 + 2;

// Flags of this block are 16-bit values, true only when 1.
void writeFlag(CArchive& ar, bool flag) { ar << static_cast<short>(flag ? 1 : 0); }

bool readFlag(CArchive& ar) {
    short value = 0;
    ar >> value;
    return value == 1;
}

// Without an application object or a profile entry the answer is no, as the entry defaults to 0.
bool editModeAllowed() {
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->GetProfileInt(kProfileSection, kEditModeEntry, 0) == 1;
}

// Non-colour columns are always kept; a colour item when the calculation offers its colour space. The
// list read must be the list written, and the calculation offers a difference under its own negative code
// (-6000, never 6000): the item is looked for with its sign as well as without.
bool keepsItem(int id, CalculateColorControl* calculator) {
    if (id > -kSlotFactor && id < kSlotFactor) return true;
    if (calculator == nullptr) return true;
    // Widened before the sign is changed, because negating the smallest int would overflow. The
    // remainder takes the illuminant slot off the code: -21102 is looked for as 1102 and then as
    // -1102.
    const long long magnitude = id < 0 ? -static_cast<long long>(id) : id;
    const int item = static_cast<int>(magnitude % kSlotFactor);
    return calculator->isEntryColorSpace(item) || (id < 0 && calculator->isEntryColorSpace(-item));
}

// Enabled in bit 0, the group bits above it.
short packOptionalFlags(const OptionalTolerancePolygon& polygon) {
    // Group bits 5 with the polygon in use give 5 * 2 + 1 = 11; loading takes 11 & 1 = 1 and 11 >>
    // 1 = 5 back out. All five groups and the enabled bit make 63, well within a short.
    const unsigned packed = (static_cast<unsigned>(polygon.groupFlags) << 1) | (polygon.inUse != 0 ? 1u : 0u);
    return static_cast<short>(packed);
}

}  // namespace

void CSerializeData::Serialize(CArchive& ar, CalculateColorControl* calculator) {
    if (ar.IsStoring()) {
        StoreBlock(ar);
    } else {
        LoadBlock(ar, calculator);
    }
}

void CSerializeData::StoreBlock(CArchive& ar) const {
    ar << CString(kBlockTitle);
    ar << m_passTextBackColor << m_passTextColor << m_failTextBackColor << m_failTextColor;
    ar << m_passText << m_failText;
    ar << m_passValueTextColor << m_failValueTextColor << m_passValueBackColor << m_failValueBackColor;
    ar << m_warningCaptionColor1 << m_warningCaptionColor2 << m_warningText;
    ar << m_warningValueColor1 << m_warningValueColor2 << m_warningLevel;
    writeFlag(ar, m_warningOn);

    // One count covers ids, names and texts, which relies on the three vectors having equal
    // length.
    ar << GetFormulaCount();
    for (std::size_t i = 0; i < m_formulaIds.size(); ++i) ar << m_formulaIds[i] << m_formulaNames[i] << m_formulaTexts[i];

    writeFlag(ar, m_targetAutoName);
    writeFlag(ar, m_sampleAutoName);
    ar << m_targetNamingOption << m_targetNameTemplate << m_targetNameCounter << m_sampleNamingOption;
    // The spare value has no accessor in the class; it is carried along so that a loaded value is
    // written back unchanged.
    ar << m_sampleNameTemplate << m_sampleNameCounter << m_spareNamingValue << m_listColor1902;
    // The three checks go out in the order 1903, 1905, 1908, which differs from the order of their
    // declarations.
    writeFlag(ar, m_listCheck1903);
    writeFlag(ar, m_listCheck1905);
    writeFlag(ar, m_listCheck1908);
    ar << m_listColor1906 << m_listColor1904 << m_listColor1907;

    ar << m_sheet1BackColor << m_sheet1GridColor;
    writeFlag(ar, m_sheet1GridShown);
    writeFlag(ar, m_editMode);
    ar << m_sheet2BackColor << m_sheet2GridColor;
    writeFlag(ar, m_sheet2GridShown);
    ar << m_statusWindowColor << m_statusValue;

    writeFlag(ar, m_printHeader);
    ar << m_printMode;
    writeFlag(ar, m_printFooter);
    ar << m_printMarginLeft << m_printMarginTop << m_printMarginRight << m_printMarginBottom;
    writeFlag(ar, m_printOption);
    ar << m_printHeaderText << m_printFooterText;

    ar << static_cast<int>(m_itemList.size());
    for (const ItemMap& item : m_itemList) ar << item.id << item.data1 << item.data2;
    // Only the zoom setting is stored; on loading, the current zoom starts from it.
    ar << m_listZoomSetting;
    // Three tables of eight colours, 24 values with no count before them, so a change to either
    // size changes the file layout.
    for (const ColorTable& table : m_colorTables) {
        for (COLORREF color : table) ar << color;
    }

    ar << kMeasurementMarker;
    StoreMeasurement(ar);
    for (int i = 0; i < kReservedCount; ++i) ar << kReserved;
    ar << CString(kBlockTitle);
    StoreToleranceSets(ar);
}

void CSerializeData::StoreMeasurement(CArchive& ar) const {
    writeFlag(ar, m_averageMeasure);
    ar << m_averageTimes;
    writeFlag(ar, m_intervalMeasure);
    ar << m_intervalTimes << m_intervalHour << m_intervalMinute << m_intervalSecond;

    ar << static_cast<int>(m_optionalTolerances.size());
    // The map hands out the polygons in ascending id. Their outlines are not written, since
    // loading builds them again from the points.
    for (const auto& [id, polygon] : m_optionalTolerances) {
        ar << id << polygon.name << packOptionalFlags(polygon) << static_cast<int>(polygon.points.size());
        for (const OptionalTolerancePoint& point : polygon.points) {
            // The casts fix each coordinate at the four bytes that LoadMeasurement reads and
            // kPointBytes counts.
            ar << static_cast<float>(point.x) << static_cast<float>(point.y) << point.wavelength;
        }
    }
}

void CSerializeData::StoreToleranceSets(CArchive& ar) const {
    ar << static_cast<int>(m_toleranceSets.size());
    for (const ToleranceMap& tolerances : m_toleranceSets) {
        ar << static_cast<int>(tolerances.size());
        for (const auto& [code, entry] : tolerances) {
            // The second limits are left out; LoadToleranceSets works them out again from the item
            // code.
            ar << code << entry.upper << entry.lower;
            writeFlag(ar, entry.enabled);
        }
    }
    // The weight sets carry their own count, so the file does not depend on there being as many as
    // tolerance sets.
    ar << static_cast<int>(m_weightSets.size());
    for (const std::vector<float>& weights : m_weightSets) WriteFloatList(ar, weights);
}

void CSerializeData::LoadBlock(CArchive& ar, CalculateColorControl* calculator) {
    // Loading appends to these lists, so sets left from an earlier read would add to the new ones
    // and upset the test for exactly six in GetStoredToleranceSet.
    m_storedToleranceSets.clear();
    m_storedWeightSets.clear();

    CString title;
    ar >> title;
    ar >> m_passTextBackColor >> m_passTextColor >> m_failTextBackColor >> m_failTextColor;
    ar >> m_passText >> m_failText;
    ar >> m_passValueTextColor >> m_failValueTextColor >> m_passValueBackColor >> m_failValueBackColor;
    ar >> m_warningCaptionColor1 >> m_warningCaptionColor2 >> m_warningText;
    ar >> m_warningValueColor1 >> m_warningValueColor2 >> m_warningLevel;
    m_warningOn = readFlag(ar);

    // AddFormula only appends; without this the formulas held before would stay in front of those
    // read.
    ClearFormulas();
    const int formulas = ReadElementCount(ar, kMinFormulaBytes);
    for (int i = 0; i < formulas; ++i) {
        int id = 0;
        CString name;
        CString text;
        ar >> id >> name >> text;
        AddFormula(id, name, text);
    }

    m_targetAutoName = readFlag(ar);
    m_sampleAutoName = readFlag(ar);
    ar >> m_targetNamingOption >> m_targetNameTemplate >> m_targetNameCounter >> m_sampleNamingOption;
    ar >> m_sampleNameTemplate >> m_sampleNameCounter >> m_spareNamingValue >> m_listColor1902;
    m_listCheck1903 = readFlag(ar);
    m_listCheck1905 = readFlag(ar);
    m_listCheck1908 = readFlag(ar);
    ar >> m_listColor1906 >> m_listColor1904 >> m_listColor1907;

    ar >> m_sheet1BackColor >> m_sheet1GridColor;
    m_sheet1GridShown = readFlag(ar);
    // Read in any case, so that the archive moves past the flag even where edit mode is not
    // allowed. A stored 1 still gives false when the profile entry is not 1.
    const bool editMode = readFlag(ar);
    m_editMode = editMode && editModeAllowed();
    ar >> m_sheet2BackColor >> m_sheet2GridColor;
    m_sheet2GridShown = readFlag(ar);
    ar >> m_statusWindowColor >> m_statusValue;

    m_printHeader = readFlag(ar);
    ar >> m_printMode;
    m_printFooter = readFlag(ar);
    ar >> m_printMarginLeft >> m_printMarginTop >> m_printMarginRight >> m_printMarginBottom;
    m_printOption = readFlag(ar);
    ar >> m_printHeaderText >> m_printFooterText;

    LoadItemList(ar, calculator);
    ar >> m_listZoomSetting;
    m_listZoom = m_listZoomSetting;
    for (ColorTable& table : m_colorTables) {
        for (COLORREF& color : table) ar >> color;
    }

    int marker = 0;
    ar >> marker;
    // With any other marker the averaging, interval and polygon settings keep their present
    // values, and the reserved values are read next.
    if (marker == kMeasurementMarker) LoadMeasurement(ar);
    int reserved = 0;
    for (int i = 0; i < kReservedCount; ++i) ar >> reserved;
    ar >> m_closingTitle;
    LoadToleranceSets(ar);
}

void CSerializeData::LoadItemList(CArchive& ar, CalculateColorControl* calculator) {
    m_itemList.clear();
    const int count = ReadElementCount(ar, kItemBytes);
    for (int i = 0; i < count; ++i) {
        ItemMap item;
        ar >> item.id >> item.data1 >> item.data2;
        // An item is read in full before it is dropped, which keeps the next one aligned. A
        // dropped item is gone from the list, so the next save no longer writes it.
        if (keepsItem(item.id, calculator)) m_itemList.push_back(item);
    }
}

void CSerializeData::LoadMeasurement(CArchive& ar) {
    m_averageMeasure = readFlag(ar);
    ar >> m_averageTimes;
    m_intervalMeasure = readFlag(ar);
    ar >> m_intervalTimes >> m_intervalHour >> m_intervalMinute >> m_intervalSecond;
    // A file may hold what the measurement options could never set, and a count of millions would tie up
    // the instrument for as long: each value takes the nearest bound of the options dialog (counts 2 to
    // 1000, an interval of at most 12:00:00).
    constexpr int kFewestTimes = 2;
    constexpr int kMostTimes = 1000;
    constexpr int kLongestHours = 12;
    constexpr int kLastMinute = 59;
    constexpr int kLastSecond = 59;
    const auto within = [](int value, int lowest, int highest) {
        return value < lowest ? lowest : value > highest ? highest : value;
    };
    // A stored count of 0 becomes 2 and one of 5000 becomes 1000.
    m_averageTimes = within(m_averageTimes, kFewestTimes, kMostTimes);
    m_intervalTimes = within(m_intervalTimes, kFewestTimes, kMostTimes);
    m_intervalHour = within(m_intervalHour, 0, kLongestHours);
    m_intervalMinute = within(m_intervalMinute, 0, kLastMinute);
    m_intervalSecond = within(m_intervalSecond, 0, kLastSecond);
    // Tested after the hours are limited, so that longer intervals are caught too: 15:20:10 first
    // becomes 12:20:10 and then 12:00:00.
    if (m_intervalHour == kLongestHours) {
        m_intervalMinute = 0;
        m_intervalSecond = 0;
    }

    const int count = ReadElementCount(ar, kMinOptionalBytes);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        short packed = 0;
        OptionalTolerancePolygon polygon;
        ar >> id >> polygon.name >> packed;
        // Undoes packOptionalFlags: bit 0 is the enabled state and the rest moves down by one to
        // become the group bits.
        polygon.inUse = packed & 1;
        polygon.groupFlags = packed >> 1;
        const int points = ReadElementCount(ar, kPointBytes);
        polygon.points.reserve(static_cast<std::size_t>(points));
        for (int p = 0; p < points; ++p) {
            float x = 0.0f;
            float y = 0.0f;
            int wavelength = 0;
            ar >> x >> y >> wavelength;
            polygon.points.push_back({x, y, wavelength});
        }
        // Goes through the setter rather than straight into the map, because the setter also
        // builds the outline that the inside tests need.
        SetOptionalTolerance(kFileOutlineObserver, id, polygon);
    }
}

void CSerializeData::LoadToleranceSets(CArchive& ar) {
    const int sets = ReadElementCount(ar, kMinSetBytes);
    for (int s = 0; s < sets; ++s) {
        ToleranceMap tolerances;
        const int entries = ReadElementCount(ar, kToleranceEntryBytes);
        for (int e = 0; e < entries; ++e) {
            int code = 0;
            ToleranceEntry entry;
            ar >> code >> entry.upper >> entry.lower;
            entry.enabled = readFlag(ar);
            // Set ahead of SetDefaultRanges, so the second limits have a value whatever that call
            // does for the code.
            entry.upper2 = 5.0f;
            entry.lower2 = -5.0f;
            // The limits are chosen by the code without its slot, 1101 for 31101, while the entry
            // itself is kept under the full code. If a code occurs twice in a set, the later entry
            // replaces the earlier one.
            SetDefaultRanges(GetBaseItemCode(code), entry);
            tolerances[code] = entry;
        }
        m_storedToleranceSets.push_back(std::move(tolerances));
    }
    // The weights are kept in file order, so a list's index here is the index it had among the
    // weight sets when saved.
    const int weightSets = ReadElementCount(ar, kMinSetBytes);
    for (int s = 0; s < weightSets; ++s) {
        std::vector<float> weights;
        ReadFloatList(ar, weights);
        m_storedWeightSets.push_back(std::move(weights));
    }
}
