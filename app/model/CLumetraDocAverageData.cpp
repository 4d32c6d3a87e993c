// Averaging the selected entries into one new entry: record by record (the k-th record of every entry
// together), value by value, through the averaging slots of the document's calculator.

#include <algorithm>
#include <cfloat>
#include <map>
#include <utility>
#include <vector>

#include "CBaseData.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CalculateColorControl.h"
#include "EditCommandIds.h"
#include "ItemComposite.h"
#include "MeasureStrings.h"
#include "TargetProperties.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CTime.h"
#include "DocumentInternals.h"

namespace {

// The calculator's averaging slots, 6 .. 10.
constexpr int kFirstAveragingSlot = 6;
constexpr int kAveragingSlots = 5;
// Colour values are averaged under these codes, one per value.
constexpr int kColourPositions[] = {310, 320, 330};
constexpr int kSpectralAverageKind = 6;
constexpr int kColourAverageKind = 10;
constexpr int kNoJudgement = 2;

// The averaged codes: the wavelengths of the format, at most one per value the record holds, or the
// three colour positions.
std::vector<int> PositionsOf(const CBaseData& record) {
    const FormatMap& format = record.GetDataFormat();
    if (!IsSpectral(format)) return {std::begin(kColourPositions), std::end(kColourPositions)};
    std::vector<int> positions;
    if (format.pitch <= 0) return positions;
    const std::size_t most = record.GetSpectrum().size();
    for (long long wave = format.shortWave; wave <= format.longWave && positions.size() < most; wave += format.pitch)
        positions.push_back(static_cast<int>(wave));
    return positions;
}

const std::vector<double>& ValuesOf(const CBaseData& record, bool spectral) {
    return spectral ? record.GetSpectrum() : record.GetSlotValues(0);
}

}  // namespace

void CLumetraDoc::OnAverageData() {
    if (AfxMessageBox(EditStrings::kConfirmAverage, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    CListManager::EntryList selected;
    m_listManager.GetSelectedItems(selected);
    if (selected.empty()) return;

    const std::vector<CBaseData*> firstRecords = CListManager::RecordsOf(*selected.front());
    if (firstRecords.empty()) return;
    const CBaseData& first = *firstRecords.front();
    const FormatMap format = first.GetDataFormat();
    const bool spectral = IsSpectral(format);
    const std::vector<int> positions = PositionsOf(first);
    const int recordCount = static_cast<int>(firstRecords.size());
    std::map<int, std::pair<int, CString>> groups;
    for (int k = 1; k <= recordCount; ++k) {
        const CBaseData& record = *firstRecords[static_cast<std::size_t>(k - 1)];
        const auto row = record.FindProperty(TargetProperties::kGroup);
        if (row != record.GetProperties().end()) groups[k] = {row->value, row->text};
    }
    for (ItemComposite* entry : selected) {
        for (const CBaseData* record : CListManager::RecordsOf(*entry)) {
            if (record->GetDataFormat().type != format.type) {
                AfxMessageBox(EditStrings::kMixedDataTypes, MB_OK | MB_ICONEXCLAMATION);
                return;
            }
        }
    }

    // Record k of each entry is averaged with record k of the others, through the calculator's averaging
    // slots: as many record positions at a time as it has slots, until every position is done.
    std::vector<MeasData> averaged;
    for (int firstOfRun = 1; firstOfRun <= recordCount; firstOfRun += kAveragingSlots) {
        const int lastOfRun = std::min(recordCount, firstOfRun + kAveragingSlots - 1);
        const auto slotOf = [firstOfRun](int k) { return kFirstAveragingSlot + k - firstOfRun; };
        m_pCalculator->clearAverageData();
        for (ItemComposite* entry : selected) {
            const std::vector<CBaseData*> records = CListManager::RecordsOf(*entry);
            for (int k = firstOfRun; k <= lastOfRun && k <= static_cast<int>(records.size()); ++k) {
                const std::vector<double>& values = ValuesOf(*records[static_cast<std::size_t>(k - 1)], spectral);
                // A record without its first value was not measured: none of its values counts.
                if (values.empty() || values.front() == FLT_MAX) continue;
                for (std::size_t i = 0; i < positions.size() && i < values.size(); ++i)
                    m_pCalculator->addData(slotOf(k), positions[i], values[i], kNoJudgement);
            }
        }
        for (int k = firstOfRun; k <= lastOfRun; ++k) {
            MeasData measurement;
            bool missing = false;
            for (int position : positions) {
                double mean = FLT_MAX;
                m_pCalculator->getAverage(slotOf(k), position, mean);
                missing = missing || mean == FLT_MAX;
                measurement.values.push_back(mean);
            }
            measurement.properties = EmptyProperties(InstrumentControl());
            const auto group = groups.find(k);
            if (group != groups.end())
                SetPropertyRow(measurement.properties, TargetProperties::kGroup, group->second.first, group->second.second);
            if (missing) {
                for (PropertyMap& row : measurement.properties) {
                    if (row.id == TargetProperties::kTimestamp) row.text.Empty();
                }
            }
            averaged.push_back(std::move(measurement));
        }
    }

    const int targetFlag = first.GetDataClass() == CBaseData::kTarget ? 1 : 0;
    if (!CheckCapacity(targetFlag)) return;
    const int counter = targetFlag == 1 ? m_nextTargetNumber : m_nextSampleNumber;
    m_newDataName.Format("%s%d (%s)", LoadAppString(MeasureStrings::kAverageName).GetString(), counter,
                         CTime::GetCurrentTime().Format("%c").GetString());
    m_newDataComment.Empty();
    AddMeasurements(targetFlag, averaged, format, spectral ? kSpectralAverageKind : kColourAverageKind);
}
