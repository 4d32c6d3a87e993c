// The manual averaged measurement: the averaging dialog measures the series, the document stores the
// average and, when asked, each single measurement.

#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMeasureAverageDlg.h"
#include "CurrentMeasuringDialog.h"
#include "Devolux.h"
#include "MeasureStrings.h"
#include "MeasurementRecord.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CTime.h"
#include "MeasureIds.h"

namespace {

// Runs an averaged measurement and turns its results into entries. OnMeasureAverage first makes
// sure that document and instrument agree on observer and illuminants, then lets the dialog
// measure and copies its results out. AddAveragedResults stores them afterwards, with the average
// as the first record and the single measurements behind it. Both steps depend on m_targetFlag,
// which is taken from the current list before the dialog opens.
constexpr int kObserverRow = 2022;
constexpr int kIlluminant1Row = 2023;
constexpr int kIlluminant2Row = 2024;

// Returns 0 for a position that is not filled, so callers can ask for a third illuminant without
// checking the size.
int CodeAt(const ListItemIterator& selection, std::size_t index) {
    const std::vector<ItemMap>& items = selection.GetItems();
    return index < items.size() ? items[index].id : 0;
}

// The text after the last line break of a command's prompt: its short name.
CString PromptTitle(UINT commandId) {
    const CString prompt = LoadAppString(commandId);
    const int lineBreak = prompt.ReverseFind('\n');
    // ReverseFind gives -1 without a line break, and the whole prompt is then the title. "Measure
    // a series\nAverage" gives "Average".
    return lineBreak < 0 ? prompt : prompt.Mid(lineBreak + 1);
}

}  // namespace

bool CLumetraDoc::InstrumentConditionsMatch(Devolux& control, const FormatMap& format) const {
    // Only format types 1 and 3 are compared; for others the answer is true without asking the
    // instrument.
    if (format.type != 1 && format.type != 3) return true;
    std::vector<PropertyMap> properties;
    control.getInstrumentProperty(properties);
    const int observer = CodeAt(m_observers, 0);
    const int illuminant1 = CodeAt(m_illuminants, 0);
    const int illuminant2 = CodeAt(m_illuminants, 1);
    // The instrument calculates with two illuminants at most.
    bool match = CodeAt(m_illuminants, 2) == 0;
    for (const PropertyMap& row : properties) {
        // A value of 0 for the observer or the first illuminant is accepted with every document
        // setting. A row the instrument does not report cannot cause a mismatch either.
        if (row.id == kObserverRow && row.value != 0 && row.value != observer) match = false;
        if (row.id == kIlluminant1Row && row.value != 0 && row.value != illuminant1) match = false;
        // Here 0 is compared too. With one illuminant in the document both sides are 0 and match,
        // but an instrument value of 0 against a second illuminant in the document is a mismatch.
        if (row.id == kIlluminant2Row && row.value != illuminant2) match = false;
    }
    // Shown after the loop, so several differences give one message.
    if (!match) AfxMessageBox(MeasureStrings::kConditionsDiffer, MB_OK);
    return match;
}

void CLumetraDoc::OnMeasureAverage(UINT nID) {
    Devolux* control = InstrumentControl();
    if (control == nullptr) return;
    FormatMap format;
    control->getDataFormat(format);
    // Comes before the check, so the comparison reads the instrument's properties as they are
    // after this call.
    ApplyObserverAndIlluminant();
    if (!InstrumentConditionsMatch(*control, format)) return;

    const bool targets = m_listManager.IsAllTargetsCurrent();
    // The current list chooses title and class, while nID goes to the dialog unchanged as its
    // command id.
    const UINT promptId = targets ? MeasureCommands::kAverageTarget : MeasureCommands::kAverageSample;
    m_targetFlag = targets ? 1 : 0;
    if (!CheckCapacity(m_targetFlag)) return;

    const int kind = GetMeasurementType();
    // The colour space is remembered separately for kind 3 and for the other kinds, with defaults
    // 1 and 5.
    LPCTSTR colorSpaceEntry = kind == 3 ? "ManuAverageColorRef" : "ManuAverageColorRad";
    std::vector<MeasurementRecord> results;
    bool singles = false;
    INT_PTR answer = IDCANCEL;
    {
        // The inner block ends the dialog and its registration as the current one before anything
        // is stored. What is needed later must therefore be copied to the variables declared
        // outside.
        const int commandId = static_cast<int>(nID);
        CMeasureAverageDlg dialog(PromptTitle(promptId), commandId, nullptr);
        CurrentMeasuringDialog<CMeasureAverageDlg> current(&CLumetraApp::m_pAverageDlg, dialog);
        dialog.SetCalculator(GetCalculator());
        if (m_settings.IsIntervalMeasure())
            control->setIntervalTime(m_settings.GetIntervalTimes(), m_settings.GetIntervalHour(),
                                     m_settings.GetIntervalMinute(), m_settings.GetIntervalSecond());
        else
            control->setIntervalTime(1, 0, 0, 0);
        dialog.SetAverageTimes(m_settings.IsAverageMeasure() ? m_settings.GetAverageTimes() : 1);
        int bank = 0;
        GetBank(bank);
        dialog.SetBankIndex(bank);
        dialog.SetBankType(kind);
        dialog.SetColorSpaceEntry(ProfileInt(colorSpaceEntry, kind == 3 ? 1 : 5));
        answer = dialog.DoModal();
        // A plain cancel matches neither branch: nothing is stored and the profile stays as it
        // was.
        if (answer == IDOK) {
            dialog.GetResults(results);
            WriteProfileInt(colorSpaceEntry, dialog.GetColorSpaceEntry());
            singles = dialog.m_nStoreSingles != 0;
            ShowMeasuringStatus(CString(), false);
        } else if (answer == MeasureIds::kInstrumentLost) {
            DisconnectLostInstrument();
            ShowMeasuringStatus(CString(), true);
        }
    }
    if (answer == IDOK) AddAveragedResults(m_targetFlag, results, singles);
}

// Stores results[0] as the average and, if singles is set, the rest as single measurements. An
// empty vector stores nothing.
void CLumetraDoc::AddAveragedResults(int targetFlag, const std::vector<MeasurementRecord>& results, bool singles) {
    const bool autoName = targetFlag == 1 ? m_settings.IsTargetAutoName() : m_settings.IsSampleAutoName();
    const int nameCommand = targetFlag == 1 ? MeasureCommands::kMeasureTarget : MeasureCommands::kMeasureSample;
    const CString averageText = LoadAppString(MeasureStrings::kAverageName);
    const CString targetText = LoadAppString(MeasureStrings::kTargetName);
    CString baseName;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i > 0 && !singles) break;
        // Checked for each record because each one adds an entry. When the limit is reached, the
        // records already stored remain.
        if (!CheckCapacity(targetFlag)) break;
        // Read again for each record, so a number moved on by storing the previous one is picked
        // up.
        const int counter = targetFlag == 1 ? m_nextTargetNumber : m_nextSampleNumber;
        if (autoName) {
            if (i == 0) {
                m_newDataName.Empty();
                m_newDataComment.Empty();
                // The user is asked once, for the average. Giving up here stores nothing, because
                // no record has been added yet.
                if (!PromptNewDataName(nameCommand, counter)) return;
                baseName = m_newDataName;
            } else {
                // Singles reuse the accepted name with the counter behind it: "Lot" with counter
                // 12 gives "Lot12". The comment from the prompt stays in use for them.
                m_newDataName.Format("%s%d", baseName.GetString(), counter);
            }
        } else {
            // Without automatic naming the name is built from counter and local time, with no
            // prompt. If the texts are A and T, a target with counter 7 becomes "[A]T7 (time)" and
            // a following single "T8 (time)"; a sample has no T.
            const CString now = CTime::GetCurrentTime().Format("%c");
            if (targetFlag == 1 && i == 0)
                m_newDataName.Format("[%s]%s%d (%s)", averageText.GetString(), targetText.GetString(), counter,
                                     now.GetString());
            else if (targetFlag == 1)
                m_newDataName.Format("%s%d (%s)", targetText.GetString(), counter, now.GetString());
            else if (i == 0)
                m_newDataName.Format("[%s]%d (%s)", averageText.GetString(), counter, now.GetString());
            else
                m_newDataName.Format("%d (%s)", counter, now.GetString());
            m_newDataComment.Empty();
        }
        AddMeasurements(targetFlag, results[i].data, results[i].format, MeasureCommands::kMeasuredKind);
    }
}

