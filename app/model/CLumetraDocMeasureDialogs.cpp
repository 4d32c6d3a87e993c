// Measuring through the multi-point and the attribute dialogs: the dialog is the application's current
// one while it exists, so that the measurements of the instrument control reach it (message 1526).

#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMeasurementAttributeDlg.h"
#include "CMultiMeasurementDlg.h"
#include "CTreeListDlg.h"
#include "CurrentMeasuringDialog.h"
#include "Devolux.h"
#include "ItemComponent.h"
#include "ItemComposite.h"
#include "MeasureStrings.h"
#include "MeasureIds.h"

namespace {

// Lets a dialog measure and writes its results back, either into existing entries or as new ones.
// RecordsOf unpacks an entry into the form the dialogs take, and TakeDialogResults does the
// reverse and recalculates the entry. Multi-point measuring pairs points with the entries of the
// current sample list, while attribute measuring handles the selected entries or one new one. Both
// finish by updating the status, and both disconnect an instrument that was lost.
constexpr int kDefaultColorSpace = 1300;

// The entry's records as the measuring dialogs take them.
struct EntryRecords {
    // The three vectors run in parallel: index i in each belongs to the same record.
    std::vector<MeasData> data;
    std::vector<FormatMap> formats;
    std::vector<int> kinds;
};

EntryRecords RecordsOf(ItemComposite& entry) {
    EntryRecords records;
    // The position is kept in the entry itself, so one walk must finish before another over the
    // same entry begins.
    for (entry.First(); !entry.IsDone(); entry.Next()) {
        const ItemComponent& record = *entry.CurrentItem();
        MeasData data;
        data.properties = record.GetProperties();
        // Colour values live in the illuminant slots, as the document adds them.
        if (record.IsKindFlagged()) {
            // A flagged record carries its spectrum alone, and the two extra value sets stay
            // empty.
            data.values = record.GetSpectralData();
        } else {
            data.values = record.GetSlotValues(0);
            data.extraValues1 = record.GetSlotValues(1);
            data.extraValues2 = record.GetSlotValues(2);
        }
        records.data.push_back(std::move(data));
        records.formats.push_back(record.GetDataFormat());
        records.kinds.push_back(record.GetKind());
    }
    return records;
}

void ReloadTreeGrid() {
    // Without an active tree list there is nothing to reload.
    if (CTreeListDlg* tree = CLumetraDoc::GetActiveTreeList()) tree->ReloadGrid();
}

}  // namespace

void CLumetraDoc::TakeDialogResults(ItemComposite& entry, const std::vector<MeasData>& data,
                                    const std::vector<FormatMap>& formats, const std::vector<int>& kinds) {
    std::size_t i = 0;
    // Stops at the shorter of the two sequences. With three records and two results, the third
    // record keeps its old values; a missing kind or format likewise leaves the old one.
    for (entry.First(); !entry.IsDone() && i < data.size(); entry.Next(), ++i) {
        ItemComponent& record = *entry.CurrentItem();
        if (i < kinds.size()) record.SetKind(kinds[i]);
        record.SetProperties(data[i].properties);
        if (i < formats.size()) record.SetDataFormat(formats[i]);
        // Asked after kind and format are stored, so that the choice between spectrum and slots
        // follows the new measurement, not the previous one.
        if (record.IsKindFlagged())
            record.SetSpectrum(data[i].values);
        else
            record.SetSlotValues(data[i].values, data[i].extraValues1, data[i].extraValues2);
    }
    // Calculated only once all records hold their new values.
    m_listManager.CalculateEntry(entry.GetFirstDataClass(), &entry);
    SetModifiedFlag();
}

int CLumetraDoc::MeasureMultiPoint(int averageCount) {
    CMultiMeasurementDlg dialog(GetMeasurementType(), m_multiPoint, nullptr);
    CurrentMeasuringDialog<CMultiMeasurementDlg> current(&CLumetraApp::m_pMultiDlg, dialog);
    dialog.SetCalculator(GetCalculator());
    dialog.SetAverageTimes(averageCount);
    dialog.SetColorSpace(ProfileInt("MesMultiColor", kDefaultColorSpace));

    // Entry n of the current sample list is point n, one to one: entries past the pattern's points are no
    // point of it. With all targets on show there is no such list, and every point is measured anew.
    const int points = dialog.GetPointCount();
    std::vector<ItemComposite*> entries;
    if (CListManager::EntryList* samples = m_listManager.GetCurrentSampleList()) {
        for (ItemComposite* entry : *samples) {
            // With 5 points and 7 samples, the first five entries are used and the last two are
            // left alone.
            if (entries.size() == static_cast<std::size_t>(points)) break;
            const EntryRecords records = RecordsOf(*entry);
            // The size before push_back is the index of the point this entry stands for.
            dialog.SetMeasuredData(records.data, records.formats, records.kinds, static_cast<int>(entries.size()));
            entries.push_back(entry);
        }
    }
    // Each point without an entry becomes one.
    if (!CheckCapacity(m_targetFlag, points - static_cast<int>(entries.size()))) return MeasureCommands::kRefused;

    const INT_PTR result = dialog.DoModal();
    if (result == IDOK) {
        WriteProfileInt("MesMultiColor", dialog.GetColorSpace());
        const CString listName = GetCurrentListName(false);
        FormatMap format;
        if (Devolux* control = InstrumentControl()) control->getDataFormat(format);
        for (int i = 0; i < points; ++i) {
            EntryRecords results;
            dialog.GetResults(results.data, results.formats, results.kinds, i);
            // Points with an entry come first in the loop, so the collected pointers have all been
            // used before the first new entry is added. These entries keep their names.
            if (static_cast<std::size_t>(i) < entries.size()) {
                TakeDialogResults(*entries[static_cast<std::size_t>(i)], results.data, results.formats, results.kinds);
                continue;
            }
            // The point number is counted from 1 with two digits: i = 3 in list "Door" gives
            // "Door_P04".
            m_newDataName.Format("%s_P%02d", listName.GetString(), i + 1);
            AddMeasurements(m_targetFlag, results.data, format, MeasureCommands::kMeasuredKind);
        }
        ReloadTreeGrid();
    } else if (result == MeasureIds::kInstrumentLost) {
        DisconnectLostInstrument();
    }
    ShowMeasuringStatus(CString(), result == MeasureIds::kInstrumentLost);
    // Also 0 after a cancel or a loss, since both have been dealt with here.
    return 0;
}

int CLumetraDoc::MeasureAttributes(int command, int averageCount) {
    CMeasurementAttributeDlg dialog(nullptr);
    CurrentMeasuringDialog<CMeasurementAttributeDlg> current(&CLumetraApp::m_pAttributeDlg, dialog);
    dialog.SetCalculator(GetCalculator());
    dialog.SetAverageTimes(averageCount);
    dialog.SetBankType(GetMeasurementType());
    dialog.SetColorSpace(ProfileInt("MesAttribColor", kDefaultColorSpace));

    INT_PTR result = IDCANCEL;
    if (command == MeasureCommands::kMeasureSelected) {
        CListManager::EntryList selected;
        m_listManager.GetSelectedItems(selected);
        // An empty selection ends the call before a dialog is shown.
        if (selected.empty()) return 0;
        // One dialog object serves all selected entries and is loaded with the records of each
        // before it opens again.
        for (ItemComposite* entry : selected) {
            const EntryRecords records = RecordsOf(*entry);
            dialog.SetMeasuredData(records.data, records.formats, records.kinds);
            result = dialog.DoModal();
            // A cancel leaves this entry unchanged and goes on to the next one. Only a lost
            // instrument ends the loop; entries accepted before it keep their new values.
            if (result == IDOK) {
                WriteProfileInt("MesAttribColor", dialog.GetColorSpace());
                EntryRecords results;
                dialog.GetResults(results.data, results.formats, results.kinds);
                TakeDialogResults(*entry, results.data, results.formats, results.kinds);
            } else if (result == MeasureIds::kInstrumentLost) {
                DisconnectLostInstrument();
                break;
            }
        }
        ReloadTreeGrid();
    } else {
        result = dialog.DoModal();
        if (result == IDOK) {
            WriteProfileInt("MesAttribColor", dialog.GetColorSpace());
            EntryRecords results;
            dialog.GetResults(results.data, results.formats, results.kinds);
            FormatMap format;
            if (Devolux* control = InstrumentControl()) control->getDataFormat(format);
            // Stored under the name and class that RunMeasurement prepared before the dialog
            // opened.
            AddMeasurements(m_targetFlag, results.data, format, MeasureCommands::kMeasuredKind);
        } else {
            if (result == MeasureIds::kInstrumentLost) DisconnectLostInstrument();
            // The name was prompted for in advance, so a cancel or a loss gives its automatic
            // number back. The branch for selected entries takes no number and has none to return.
            StepNameCounterBack();
        }
    }
    // After several entries, result is that of the last dialog shown.
    ShowMeasuringStatus(CString(), result == MeasureIds::kInstrumentLost);
    return 0;
}
