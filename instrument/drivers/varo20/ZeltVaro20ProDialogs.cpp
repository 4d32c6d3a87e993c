// The operations that open the driver's dialogs, and what the dialogs are given and give back.

#include <vector>

#include "CEditCalDataVaro20Dlg.h"
#include "CRegistryAccess.h"
#include "CSetupVaro20Dlg.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "SetupStatus.h"
#include "Varo20Digits.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"

using namespace zeltvaro20;
using driver_text::DriverResourceScope;
using framework_ids::kResultOk;

namespace {

// An adapter memory whose first value is this holds no correction, whatever its comment says.
constexpr double kEmptyMemory = -1.0;
// The comment begins with two flags, "Y" for a lens and an ND correction held; the user's text follows.
constexpr int kCommentFlags = 2;
constexpr char kFlagSet = 'Y';

// Whether the instrument would be told the same lens, speed, synchronisation and channel for both.
bool sameInInstrument(const SetupStatus& chosen, const SetupStatus& held) {
    return chosen.getLens() == held.getLens() &&
           speedText(chosen.getSpeed(), chosen.getSyncManualParam()) ==
               speedText(held.getSpeed(), held.getSyncManualParam()) &&
           syncText(chosen.getSync(), chosen.getSyncInternalParam()) ==
               syncText(held.getSync(), held.getSyncInternalParam()) &&
           chosen.getCalibrationCh() == held.getCalibrationCh();
}

}  // namespace

int ZeltVaro20Pro::readAdapterSlots(AdapterSlots& slots) {
    for (int slot = 0; slot < kAdapterSlots; ++slot) {
        double values[kAdapterValues] = {};
        CString comment;
        const int result = checkAdapterLens(slot, values, comment);
        if (result != kResultOk)
            return result;
        const auto i = static_cast<std::size_t>(slot);
        slots.present[i] = values[0] != kEmptyMemory;
        if (!slots.present[i])
            continue;
        slots.comments[i] = comment.Mid(kCommentFlags);
        slots.lens[i] = comment.GetLength() > 0 && comment[0] == kFlagSet;
        slots.nd[i] = comment.GetLength() > 1 && comment[1] == kFlagSet;
    }
    return kResultOk;
}

int ZeltVaro20Pro::setupInstrument() {
    int result = checkSetupStatus();
    if (result == kResultOk)
        result = checkCalibrationCh();
    AdapterSlots slots;
    if (result == kResultOk)
        result = readAdapterSlots(slots);
    if (result != kResultOk)
        return result;

    const SetupStatus kept = setupStatus;
    SetupStatus chosen = setupStatus;
    if (runSetupDialog(slots, chosen) != IDOK)
        return kResultOk;
    setupStatus = chosen;
    // Settings left as the instrument holds them are not written back: it may hold a value it would not
    // be given, and nothing of it should change that the person did not change.
    if (sameInInstrument(chosen, kept))
        return checkInstrumentState();
    result = setSetupStatus();
    if (result != kResultOk)
        setupStatus = kept;
    return result;
}

int ZeltVaro20Pro::setupWhiteCalibrationData() {
    int result = checkCalibrationCh();
    if (result != kResultOk)
        return result;
    const int channel = setupStatus.getCalibrationCh();
    AdapterSlots slots;
    result = readAdapterSlots(slots);
    if (result != kResultOk)
        return result;

    ChannelEditorSettings settings = readEditorSettings();
    if (runChannelEditor(slots, settings) == IDOK)
        writeEditorSettings(settings);
    // The editor selects channels on the instrument as it works; the one in use before is put back.
    setupStatus.setCalibrationCh(channel);
    return setActiveCh();
}

ChannelEditorSettings ZeltVaro20Pro::readEditorSettings() {
    const CString section = instrumentId.getName();
    const auto readPath = [&](const char* value) {
        std::vector<char> buffer(kMaxPathLength + 1);
        m_registry->ReadString(section, value, kDefaultPath, buffer.data(), static_cast<DWORD>(buffer.size()));
        return CString(buffer.data());
    };
    ChannelEditorSettings settings;
    settings.colorSpace = m_registry->ReadInt(kSectionCommon, kValueColorSpace, kDefaultColorSpace);
    settings.selectUserArea = m_registry->ReadInt(section, kValueSelectUserArea, 0);
    settings.lensCheck = m_registry->ReadInt(section, kValueLensCheck, 0);
    settings.lensPath = readPath(kValueLensPath);
    settings.ndCheck = m_registry->ReadInt(section, kValueNdCheck, 0);
    settings.ndPath = readPath(kValueNdPath);
    return settings;
}

void ZeltVaro20Pro::writeEditorSettings(const ChannelEditorSettings& settings) {
    const CString section = instrumentId.getName();
    m_registry->WriteInt(kSectionCommon, kValueColorSpace, settings.colorSpace);
    m_registry->WriteInt(section, kValueSelectUserArea, settings.selectUserArea);
    m_registry->WriteInt(section, kValueLensCheck, settings.lensCheck);
    m_registry->WriteString(section, kValueLensPath, settings.lensPath);
    m_registry->WriteInt(section, kValueNdCheck, settings.ndCheck);
    m_registry->WriteString(section, kValueNdPath, settings.ndPath);
}

INT_PTR ZeltVaro20Pro::runSetupDialog(const AdapterSlots& slots, SetupStatus& status) {
    DriverResourceScope resources;
    CSetupVaro20Dlg dialog;
    dialog.setSensor(&setupCapability);
    dialog.setSetupStatus(status);
    dialog.setAdapterSlots(slots);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK)
        dialog.getSetupStatus(status);
    return result;
}

INT_PTR ZeltVaro20Pro::runChannelEditor(const AdapterSlots& slots, ChannelEditorSettings& settings) {
    DriverResourceScope resources;
    CEditCalDataVaro20Dlg dialog;
    dialog.setSensor(this);
    dialog.setColorSpace(settings.colorSpace);
    dialog.setAdapterSlots(slots);
    dialog.setAdapterSlot(settings.selectUserArea);
    dialog.setLensCheck(settings.lensCheck);
    dialog.setLensPath(settings.lensPath);
    dialog.setNdCheck(settings.ndCheck);
    dialog.setNdPath(settings.ndPath);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK) {
        settings.colorSpace = dialog.getColorSpace();
        settings.selectUserArea = dialog.getAdapterSlot();
        settings.lensCheck = dialog.getLensCheck();
        settings.lensPath = dialog.getLensPath();
        settings.ndCheck = dialog.getNdCheck();
        settings.ndPath = dialog.getNdPath();
    }
    return result;
}
