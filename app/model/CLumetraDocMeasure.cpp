// Measuring into the document: the Measure commands, the name prepared before the instrument control
// measures, and the data that reach the document through the main window while it measures (1526) or
// when the instrument's own key measured (5000).

#include <vector>

#include "CBaseData.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMeasComment.h"
#include "CMeasureAverageDlg.h"
#include "CMeasurementAttributeDlg.h"
#include "CMultiMeasurementDlg.h"
#include "Devolux.h"
#include "MainWindowDisplay.h"
#include "MeasureStrings.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/MessageMap.h"
#include "MeasureIds.h"

// Carries a measurement from the command to the stored entry. RunMeasurement settles the class,
// the capacity and the name, then lets the instrument control or a dialog measure. Data of a
// direct measurement come back through ReceiveIntervalMeasurement while that call is still
// running, so m_targetFlag, m_newDataName and m_newDataComment must be set before it starts.
// Remote data take the other path, where the name is prepared first and the values are fetched
// afterwards.
void CLumetraDoc::ShowMeasuringStatus(const CString& text, bool lost) {
    MainWindowDisplay* display = GetMainWindowDisplay();
    const CLumetraApp* app = GetLumetraApp();
    if (display == nullptr || app == nullptr) return;
    display->UpdateStatusWindow(app->m_pDevolux, text, app->m_bDemoMode, lost);
}

void CLumetraDoc::DisconnectLostInstrument() {
    // Sent through the application's command routing, so the regular handler of the disconnect
    // command does the work.
    if (CWinApp* app = AfxGetApp()) app->OnCmdMsg(MeasureCommands::kDisconnect, CN_COMMAND, nullptr, nullptr);
}

void CLumetraDoc::OnMeasure(UINT nID) {
    ShowMeasuringStatus(LoadAppString(MeasureStrings::kMeasuring), false);
    std::vector<MeasData> data;
    // The call returns only when the measurement has ended. The records are added on the way, and
    // data is not used here afterwards.
    const int result = RunMeasurement(static_cast<int>(nID), data);
    // Only the direct measurement can report the loss here. The dialog paths disconnect by
    // themselves and return 0, so the instrument is not disconnected twice.
    const bool lost = result == MeasureIds::kInstrumentLost;
    if (lost) DisconnectLostInstrument();
    ShowMeasuringStatus(CString(), lost);
}

// With a single measuring point this id makes RunMeasurement skip the name prompt, and
// MeasureAttributes then works on the selected entries.
void CLumetraDoc::OnMeasureSelected() { OnMeasure(MeasureCommands::kMeasureSelected); }

// Fills m_newDataName and m_newDataComment and repeats until the name is free in its class. False
// means that no name was agreed, and callers then give up the measurement. The last argument of
// MakeNameAndComment is true for the first attempt and false for each repeat.
bool CLumetraDoc::PromptNewDataName(int nameCommand, int counter) {
    const int dataClass = nameCommand == MeasureCommands::kMeasureTarget ? CBaseData::kTarget : CBaseData::kSample;
    CMeasComment naming;
    if (!naming.MakeNameAndComment(m_settings, nameCommand, counter, m_newDataName, m_newDataComment, true)) return false;
    while (m_listManager.NameExists(dataClass, m_newDataName)) {
        AfxMessageBox(dataClass == CBaseData::kTarget ? MeasureStrings::kTargetNameTaken : MeasureStrings::kSampleNameTaken,
                      MB_OK);
        if (!naming.MakeNameAndComment(m_settings, nameCommand, counter, m_newDataName, m_newDataComment, false))
            return false;
    }
    return true;
}

void CLumetraDoc::StepNameCounterBack() {
    // The counter wraps from 999 to 0, so 0 steps back to 999.
    const auto previous = [](int counter) { return counter <= 0 ? 999 : counter - 1; };
    // m_targetFlag must still hold the class of the failed measurement. For a target with
    // automatic naming, counter 5 becomes 4 and the sample counter stays as it is.
    if (m_targetFlag == 1 && m_settings.IsTargetAutoName())
        m_settings.SetTargetNameCounter(previous(m_settings.GetTargetNameCounter()));
    if (m_targetFlag == 0 && m_settings.IsSampleAutoName())
        m_settings.SetSampleNameCounter(previous(m_settings.GetSampleNameCounter()));
}

// Returns kRefused when nothing was started, the control's own result for a direct measurement,
// and 0 after a dialog, even a cancelled one.
int CLumetraDoc::RunMeasurement(int command, std::vector<MeasData>& data) {
    Devolux* control = InstrumentControl();
    if (control == nullptr) return MeasureCommands::kRefused;
    FormatMap format;
    control->getDataFormat(format);
    // Cleared so that the name and comment of an earlier measurement cannot carry over.
    m_newDataName.Empty();
    m_newDataComment.Empty();
    // The current list decides between target and sample, not the command.
    int nameCommand = MeasureCommands::kMeasureSample;
    int counter = m_nextSampleNumber;
    m_targetFlag = 0;
    if (m_listManager.IsAllTargetsCurrent()) {
        m_targetFlag = 1;
        nameCommand = MeasureCommands::kMeasureTarget;
        counter = m_nextTargetNumber;
        m_newDataName = LoadAppString(MeasureStrings::kTargetName);
    }
    // Checked before the prompt, so nobody is asked to name data that cannot be stored.
    if (!CheckCapacity(m_targetFlag)) return MeasureCommands::kRefused;
    // No name is needed in two cases: multi-point measuring names each new point itself, and
    // measuring the selection writes into entries that already have one.
    if (m_multiPoint == 1 && command != MeasureCommands::kMeasureSelected && !PromptNewDataName(nameCommand, counter))
        return MeasureCommands::kRefused;
    // Both branches set the interval, so a single measurement does not depend on what an earlier
    // series set.
    if (m_settings.IsIntervalMeasure())
        control->setIntervalTime(m_settings.GetIntervalTimes(), m_settings.GetIntervalHour(),
                                 m_settings.GetIntervalMinute(), m_settings.GetIntervalSecond());
    else
        control->setIntervalTime(1, 0, 0, 0);
    const int averageCount = m_settings.IsAverageMeasure() ? m_settings.GetAverageTimes() : 1;
    const int kind = GetMeasurementType();
    // Several measuring points take precedence over the command and the kind.
    if (m_multiPoint > 1) return MeasureMultiPoint(averageCount);
    if (command != MeasureCommands::kMeasureSelected && (kind == 2 || kind == 3)) {
        control->setMeasurementColor(0);
        // The data arrive during the call, through message 1526.
        const int result = control->doMeasurement(data, averageCount);
        // Every non-zero result gives back the automatic number used for the prepared name.
        if (result != 0) StepNameCounterBack();
        return result;
    }
    return MeasureAttributes(command, averageCount);
}

// Hands the data to one receiver, in a fixed order: the attribute or multi-point dialog, then the
// averaging dialog, then the document. The return value is 0 in every case, also when the control
// delivers nothing.
int CLumetraDoc::ReceiveIntervalMeasurement() {
    const CLumetraApp* app = GetLumetraApp();
    Devolux* control = InstrumentControl();
    if (app == nullptr || control == nullptr) return 0;
    std::vector<MeasData> data;
    int seriesNumber = 0;
    FormatMap format;
    // An open measuring dialog takes the data itself.
    if (app->m_pAttributeDlg != nullptr || app->m_pMultiDlg != nullptr) {
        control->getDataFormat(format);
        if (control->getIntervalMesurementData(data, seriesNumber) != 0) return 0;
        // The kind the records of a measurement receive, which the dialog keeps with them.
        const bool spectral = format.type == 1 || format.type == 3;
        // Spectral formats give the even kind and others the odd one, with demo data two lower.
        // Format type 3 from a real instrument gives 2, and a format type other than 1 or 3 in
        // demo mode gives 1.
        const int kind = app->m_bDemoMode ? (spectral ? 0 : 1) : (spectral ? 2 : 3);
        if (app->m_pAttributeDlg != nullptr)
            app->m_pAttributeDlg->AddMeasuredData(data, format, kind);
        else
            app->m_pMultiDlg->AddMeasuredData(data, format, kind);
        return 0;
    }
    if (app->m_pAverageDlg != nullptr) {
        if (control->getIntervalMesurementData(data, seriesNumber) == 0) app->m_pAverageDlg->AddMeasurement(data);
        return 0;
    }
    if (control->getIntervalMesurementData(data, seriesNumber) != 0) return 0;
    control->getDataFormat(format);
    // Kept because a series appends its number to the name. With "Red" and number 7 the entry
    // becomes "Red_0007". Without the restore below, the next one would be called "Red_0007_0008".
    const CString prepared = m_newDataName;
    if (seriesNumber != 0) m_newDataName.Format("%s_%04d", prepared.GetString(), seriesNumber);
    // The class is the one RunMeasurement chose at the start, not what the current list would
    // suggest now.
    AddMeasurements(m_targetFlag, data, format, MeasureCommands::kMeasuredKind);
    m_newDataName = prepared;
    return 0;
}

void CLumetraDoc::ReceiveRemoteMeasurement() {
    const CLumetraApp* app = GetLumetraApp();
    std::vector<MeasData> data;
    // An averaging dialog opened for the running remote toggle collects the data itself.
    if (app != nullptr && app->m_pAverageDlg != nullptr && app->m_pDevolux != nullptr) {
        const int opened = app->m_pAverageDlg->GetCommandId();
        // The dialog takes the data only if it was opened for the toggle that is running. A target
        // dialog during a remote sample measurement is passed over, and the document adds the data
        // itself.
        if ((app->m_bRemote10314 && opened == MeasureCommands::kAverageTarget) ||
            (app->m_bRemote10315 && opened == MeasureCommands::kAverageSample)) {
            if (app->m_pDevolux->getRemoteMesurementData(data) == 0) app->m_pAverageDlg->AddMeasurement(data);
            // Returns even if the fetch failed, so the same measurement is not also offered to the
            // document.
            return;
        }
    }
    MeasureRemoteAndAdd(m_listManager.IsAllTargetsCurrent() ? MeasureCommands::kMeasureTarget
                                                            : MeasureCommands::kMeasureSample,
                        data);
}

// Prepares class and name as RunMeasurement does, but takes the class from the command. Interval
// and average settings are not applied here.
int CLumetraDoc::MeasureRemoteAndAdd(int command, std::vector<MeasData>& data) {
    Devolux* control = InstrumentControl();
    if (control == nullptr) return MeasureCommands::kRefused;
    FormatMap format;
    control->getDataFormat(format);
    m_newDataName.Empty();
    m_newDataComment.Empty();
    int counter = m_nextSampleNumber;
    m_targetFlag = 0;
    if (command == MeasureCommands::kMeasureTarget) {
        m_targetFlag = 1;
        counter = m_nextTargetNumber;
        m_newDataName = LoadAppString(MeasureStrings::kTargetName);
    }
    if (!CheckCapacity(m_targetFlag)) return MeasureCommands::kRefused;
    // A cancelled prompt ends the call before the values are fetched, so nothing is added.
    if (!PromptNewDataName(command, counter)) return MeasureCommands::kRefused;
    const int result = control->getRemoteMesurementData(data);
    // Data are stored only on result 0; another result goes back to the caller unchanged.
    if (result == 0) AddMeasurements(m_targetFlag, data, format, MeasureCommands::kMeasuredKind);
    return result;
}
