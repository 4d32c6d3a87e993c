// Uploading what the instrument stores: its targets into the all-targets list, and its samples into one
// group per stored target, named after the instrument and the target.

#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CTreeListDlg.h"
#include "Devolux.h"
#include "ItemComposite.h"
#include "LoadDataPack.h"
#include "MeasureStrings.h"
#include "PackFormat.h"
#include "mfc/CTime.h"
#include "MeasureIds.h"

namespace {

CString Now() { return CTime::GetCurrentTime().Format("%c"); }

// Builds a name such as "[prefix]12 (date and time)" for counter 12. GetString is needed because
// Format takes variable arguments and %s expects a plain character pointer.
CString UploadedSampleName(int counter) {
    CString name;
    name.Format("[%s]%d (%s)", LoadAppString(MeasureStrings::kUploadedName).GetString(), counter, Now().GetString());
    return name;
}

}  // namespace

// The name and the pack's extra text travel through m_newDataName and m_newDataComment, not as
// arguments, so both are set before AddMeasurements. Pack types 1 and 3 are filed as spectra and
// other types as colour values, the same split that IsSpectral makes for formats.
void CLumetraDoc::AddUploadedPack(int targetFlag, const LoadDataPack& pack, const CString& name) {
    m_newDataName = name;
    m_newDataComment = pack.extraText;
    const bool spectral = pack.type == 1 || pack.type == 3;
    AddMeasurements(targetFlag, pack.items, FormatOfPack(pack),
                    spectral ? MeasureCommands::kUploadedSpectrum : MeasureCommands::kUploadedColour);
}

// Reads the instrument's stored targets and files each one in the all-targets list. A result other
// than 0 adds nothing, and only a lost instrument is also disconnected; the status text is cleared
// in every case once the transfer has run.
void CLumetraDoc::OnUploadTargets() {
    Devolux* control = InstrumentControl();
    if (control == nullptr) return;
    ShowMeasuringStatus(LoadAppString(MeasureStrings::kUploading), false);
    ApplyObserverAndIlluminant();
    int bank = 0;
    GetBank(bank);
    std::vector<LoadDataPack> packs;
    const int result = control->uploadTargetData(bank, packs, &m_observers, &m_illuminants);
    if (result == 0) {
        SelectListByName(CListManager::kAllTargets);
        for (const LoadDataPack& pack : packs) {
            // Checked again for each pack, since each one added takes up room; the targets filed
            // before the limit stay.
            if (!CheckCapacity(1)) break;
            CString name;
            name.Format("[%s]%s%d (%s)", LoadAppString(MeasureStrings::kUploadedName).GetString(),
                        LoadAppString(MeasureStrings::kTargetName).GetString(), m_nextTargetNumber, Now().GetString());
            AddUploadedPack(1, pack, name);
        }
    } else if (result == MeasureIds::kInstrumentLost) {
        DisconnectLostInstrument();
    }
    ShowMeasuringStatus(CString(), result == MeasureIds::kInstrumentLost);
}

// Runs for measurement type 2 only. It files samples group by group under their stored targets,
// then goes back to the list that was current and puts the samples without a matching target
// there.
void CLumetraDoc::OnUploadSamples() {
    if (GetMeasurementType() != 2) return;
    Devolux* control = InstrumentControl();
    if (control == nullptr) return;
    ShowMeasuringStatus(LoadAppString(MeasureStrings::kUploading), false);
    ApplyObserverAndIlluminant();
    std::vector<LoadDataPack> targets;
    std::vector<LoadDataPack> samples;
    const int result = control->uploadSampleData(1, targets, samples, &m_observers, &m_illuminants);
    if (result != 0) {
        if (result == MeasureIds::kInstrumentLost) DisconnectLostInstrument();
        ShowMeasuringStatus(CString(), result == MeasureIds::kInstrumentLost);
        return;
    }

    // Leaves the all-targets list before the current list is remembered, so that the leftover
    // samples at the end do not return to a list of targets.
    if (m_listManager.IsAllTargetsCurrent()) SelectListByName(CListManager::kNoList);
    CString rememberedKey;
    int rememberedIndex = 0;
    m_listManager.GetCurrentListKey(rememberedKey, rememberedIndex);
    // These values, -1 and an empty name, stay when there is no current sample list or it is
    // empty; otherwise its first entry supplies the target to restore.
    int rememberedTargetNo = -1;
    CString rememberedTargetName;
    if (CListManager::EntryList* list = m_listManager.GetCurrentSampleList(); list != nullptr && !list->empty()) {
        rememberedTargetNo = list->front()->GetFirstTargetNo();
        rememberedTargetName = list->front()->GetFirstTargetName();
    }

    const CString instrumentName = control->getInstrumentName();
    const CString serialNumber = control->getInstrumentId();
    // Runs parallel to samples and marks those already put in a group. With samples for targets 1,
    // 1 and 5 and stored targets 1 and 2, the first two go to the group of target 1 and the third
    // is left for the last loop.
    std::vector<bool> filed(samples.size(), false);
    for (const LoadDataPack& target : targets) {
        if (!CheckCapacity(1)) break;
        CString group;
        // The group name doubles as the key that recognises an earlier upload, so it holds no
        // time. Target number 7 ends it with "_No.07".
        group.Format("[%s_%s]%s_No.%02d", instrumentName.GetString(), serialNumber.GetString(),
                     target.extraText2.GetString(), target.targetNo);
        int targetNo = rememberedTargetNo;
        CString targetName = rememberedTargetName;
        // Only a newly created group also gets its target added; uploading again reuses the group
        // and adds just the samples.
        if (m_listManager.CreateList(group)) {
            if (CTreeListDlg* tree = GetActiveTreeList()) tree->AddGroupItem(group);
            // Read before AddUploadedPack adds the target, because this number and the group name
            // are what SetCurrentTarget links below.
            targetNo = m_nextTargetNumber;
            AddUploadedPack(1, target, group);
            targetName = group;
        } else {
            // A group uploaded before keeps the target it is linked to (none when it is linked to none).
            m_listManager.GetLinkedTarget(group, targetNo, targetName);
        }
        // A group without samples has no name in the tree yet.
        if (!SelectListByName(group)) SetCurrentList(group, 0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (filed[i] || samples[i].targetNo != target.targetNo) continue;
            if (!CheckCapacity(0)) {
                ShowMeasuringStatus(CString(), false);
                return;
            }
            AddUploadedPack(0, samples[i], UploadedSampleName(m_nextSampleNumber));
            filed[i] = true;
        }
        // Acts on the current list, so it must run while the group is still selected.
        m_listManager.SetCurrentTarget(targetNo, targetName);
        if (CTreeListDlg* tree = GetActiveTreeList()) tree->ReloadGrid();
    }

    // The remembered list is selected by name where possible, otherwise set by key and index; the
    // loop below adds to whatever is current.
    if (!SelectListByName(rememberedKey)) SetCurrentList(rememberedKey, rememberedIndex);
    CString targetName = rememberedTargetName;
    m_listManager.SetCurrentTarget(rememberedTargetNo, targetName);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (filed[i]) continue;
        if (!CheckCapacity(0)) break;
        AddUploadedPack(0, samples[i], UploadedSampleName(m_nextSampleNumber));
    }
    ShowMeasuringStatus(CString(), false);
}
