// Downloading targets into the instrument: each target's records with the document's conditions and the
// target's tolerances as the instrument stores them.

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstdint>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "Devolux.h"
#include "ItemComponent.h"
#include "ItemComposite.h"
#include "LoadDataPack.h"
#include "MeasureStrings.h"
#include "PackFormat.h"
#include "MeasureIds.h"

namespace {

// Turns each download target into one pack and sends the packs to the instrument one after
// another. MakeDownloadPack walks the target's records and adds one data item for each, with its
// values and property rows, and then its limits as bit-pattern words in extraNumbers. Nothing in
// the pack marks which words belong to which item, so position alone ties them together: each
// record adds exactly fourteen words, seven for each of two illuminants. OnDownloadTargets shows
// the status around each transfer and ends the run when the instrument is lost.
constexpr int kObserverRow = 2022;
constexpr int kIlluminant1Row = 2023;
constexpr int kIlluminant2Row = 2024;
// The tolerance codes of one illuminant: three with an upper and a lower limit, then the colour
// difference with its upper limit only. The second illuminant's codes are these minus 10000.
constexpr int kRangeCodes[] = {-11101, -11102, -11103};
constexpr int kDifferenceCode = -16000;
constexpr int kSecondIlluminantOffset = -10000;

// The instrument takes single-precision limits as their bit patterns; FLT_MAX stands for no limit.
int LimitWord(float limit) { return static_cast<int>(std::bit_cast<std::uint32_t>(limit)); }

// Adds seven words on every path, a missing or disabled tolerance giving the no-limit word, so
// later words never shift. The offset picks the illuminant: with -10000, code -11101 is looked up
// as -21101 and -16000 as -26000.
void AppendLimits(const ItemComponent& record, int offset, std::vector<int>& words) {
    const int noLimit = LimitWord(FLT_MAX);
    for (int code : kRangeCodes) {
        float upper = 0.0F;
        float lower = 0.0F;
        bool enabled = false;
        if (record.GetTolerance(code + offset, upper, lower, enabled) && enabled) {
            words.push_back(LimitWord(upper));
            words.push_back(LimitWord(lower));
        } else {
            words.push_back(noLimit);
            words.push_back(noLimit);
        }
    }
    float upper = 0.0F;
    float lower = 0.0F;
    bool enabled = false;
    const bool has = record.GetTolerance(kDifferenceCode + offset, upper, lower, enabled) && enabled;
    words.push_back(has ? LimitWord(upper) : noLimit);
}

// Overwrites the first row with this id or appends a new one, so a condition already stored with
// the record gives way to the document's instead of appearing twice.
void SetRow(std::vector<PropertyMap>& rows, int id, const ItemMap& value) {
    for (PropertyMap& row : rows) {
        if (row.id == id) {
            row.value = value.id;
            row.text = value.name;
            return;
        }
    }
    PropertyMap row;
    row.id = id;
    row.value = value.id;
    row.text = value.name;
    rows.push_back(row);
}

// An index past the end gives an empty entry rather than reading outside the list;
// MakeDownloadPack takes an id of 0 as no second illuminant.
ItemMap EntryAt(const ListItemIterator& selection, std::size_t index) {
    const std::vector<ItemMap>& items = selection.GetItems();
    return index < items.size() ? items[index] : ItemMap{};
}

}  // namespace

LoadDataPack CLumetraDoc::MakeDownloadPack(ItemComposite& target) const {
    LoadDataPack pack;
    const ItemMap observer = EntryAt(m_observers, 0);
    const ItemMap illuminant1 = EntryAt(m_illuminants, 0);
    const ItemMap illuminant2 = EntryAt(m_illuminants, 1);
    const bool secondIlluminant = illuminant2.id != 0;
    // The position of the walk is kept in the target itself, which is why the target is passed as
    // non-const.
    for (target.First(); !target.IsDone(); target.Next()) {
        const ItemComponent& record = *target.CurrentItem();
        // The last record's name, comment and format stand for the pack.
        pack.extraText2 = record.GetName();
        pack.extraText = record.GetComment();
        SetPackFormat(pack, record.GetDataFormat());

        MeasData data;
        data.properties = record.GetProperties();
        // Flagged records send their spectral data and get the three condition rows. The others
        // keep their own properties and send six values, three from each slot.
        if (record.IsKindFlagged()) {
            data.values = record.GetSpectralData();
            SetRow(data.properties, kObserverRow, observer);
            SetRow(data.properties, kIlluminant1Row, illuminant1);
            SetRow(data.properties, kIlluminant2Row, illuminant2);
        } else {
            const std::vector<double>& first = record.GetSlotValues(0);
            const std::vector<double>& second = record.GetSlotValues(1);
            // The min keeps the copy inside a short slot: two values in slot 0 go out as those two
            // and one FLT_MAX. Slot 1 is taken only when it holds at least three values, otherwise
            // three FLT_MAX stand in for it.
            data.values.assign(first.begin(), first.begin() + std::min<std::size_t>(first.size(), 3));
            data.values.resize(3, FLT_MAX);
            if (second.size() >= 3)
                data.values.insert(data.values.end(), second.begin(), second.begin() + 3);
            else
                data.values.insert(data.values.end(), 3, FLT_MAX);
        }
        pack.items.push_back(std::move(data));

        AppendLimits(record, 0, pack.extraNumbers);
        // Without a second illuminant seven no-limit words fill its place, so the limits of item
        // n, counted from 0, start at word 14 * n.
        if (secondIlluminant)
            AppendLimits(record, kSecondIlluminantOffset, pack.extraNumbers);
        else
            pack.extraNumbers.insert(pack.extraNumbers.end(), 7, LimitWord(FLT_MAX));
    }
    return pack;
}

void CLumetraDoc::OnDownloadTargets() {
    Devolux* control = InstrumentControl();
    if (control == nullptr) return;
    CListManager::EntryList targets;
    m_listManager.GetDownloadTargets(targets);
    const CString downloading = LoadAppString(MeasureStrings::kDownloading);
    for (ItemComposite* target : targets) {
        ShowMeasuringStatus(downloading, false);
        LoadDataPack pack = MakeDownloadPack(*target);
        // Only the lost-instrument result ends the loop and leaves the remaining targets unsent;
        // after any other result the next target follows.
        if (control->downloadData(pack) == MeasureIds::kInstrumentLost) {
            DisconnectLostInstrument();
            ShowMeasuringStatus(CString(), true);
            return;
        }
        ShowMeasuringStatus(CString(), false);
    }
}
