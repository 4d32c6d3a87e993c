// Targets entered by the person: typed colour values, entered spectra, and spectra calculated from the
// data of the document, each named with the prompt of new data and added through the lists.

#include <vector>

#include "CBaseData.h"
#include "CEditSpectralDlg.h"
#include "CInputTargetDlg.h"
#include "CInputTargetSpectrumDlg.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMeasComment.h"
#include "Devolux.h"
#include "EditCommandIds.h"
#include "MeasureStrings.h"
#include "TargetProperties.h"
#include "mfc/AfxMessageBox.h"

namespace {

// Records of typed colour values, of entered or calculated spectra.
constexpr int kTypedKind = 5;
constexpr int kSpectrumKind = 4;

}  // namespace

// Asks for a name and repeats the question, after a message, until no entry of the same class has
// that name. Only kMeasureTarget checks against the targets; every other command checks against
// the samples. The name and comment go straight into m_newDataName and m_newDataComment, so a
// false result can leave changed text there and callers must stop.
bool CLumetraDoc::PromptFreeDataName(int nameCommand, int counter, bool firstTryAgain) {
    const bool target = nameCommand == MeasureCommands::kMeasureTarget;
    const int dataClass = target ? CBaseData::kTarget : CBaseData::kSample;
    CMeasComment naming;
    if (!naming.MakeNameAndComment(m_settings, nameCommand, counter, m_newDataName, m_newDataComment, true)) return false;
    while (m_listManager.NameExists(dataClass, m_newDataName)) {
        AfxMessageBox(target ? MeasureStrings::kTargetNameTaken : MeasureStrings::kSampleNameTaken, MB_OK);
        // Only the repeated question uses firstTryAgain; the first one above passes true whatever
        // the caller gave.
        if (!naming.MakeNameAndComment(m_settings, nameCommand, counter, m_newDataName, m_newDataComment,
                                       firstTryAgain))
            return false;
    }
    return true;
}

// Adds one target from typed colour values, stored as one record per output and dialog entry, all
// under the same target number. Cancelling the dialog returns true, as a completed entry does,
// while giving up at the name returns false, so true does not prove that a target was added.
bool CLumetraDoc::InputTargetValues(int given, int value1, int value2, int colourSpace) {
    const int kind = GetMeasurementType();
    const bool reflectance = kind == BANK_REFLECTANCE;
    // Reflectance and the other measurement types remember their last colour space in separate
    // profile entries, each with its own default.
    LPCTSTR entry = reflectance ? EditProfile::kInputTargetColorRef : EditProfile::kInputTargetColorRad;
    CInputTargetDlg dialog(m_pCalculator.get(), &m_observers, &m_illuminants);
    dialog.SetBank(m_bank.GetBank(), kind);
    dialog.SetColorSpace(
        ProfileInt(entry, reflectance ? EditProfile::kReflectanceSpaceDefault : EditProfile::kLightSpaceDefault));
    dialog.m_nBrightnessUnit = ProfileInt("OptionBrightnessUnit", 0);
    if (given != 0) {
        dialog.SetColorSpace(colourSpace);
        dialog.SetValues(value1, value2, colourSpace);
        return false;
    }
    if (dialog.DoModal() != IDOK) return true;
    const int space = dialog.GetColorSpace();
    // Written before the name is asked for, so the chosen space is remembered even if the person
    // gives up there.
    WriteProfileInt(entry, space);

    m_newDataName = LoadAppString(MeasureStrings::kTargetName);
    m_newDataComment.Empty();
    // The number is fixed here for the prompt, the records and the list entry; the counter itself
    // moves on only at the end, so giving up uses up no number.
    const int number = m_nextTargetNumber;
    if (!PromptNewDataName(MeasureCommands::kMeasureTarget, number)) return false;

    FormatMap format;
    dialog.GetDataFormat(format);
    std::vector<int> illuminants;
    // Each record gets exactly three illuminant ids, with 0 for a slot the document does not fill:
    // illuminants with ids 3 and 7 give 3, 7, 0.
    for (std::size_t slot = 0; slot < 3; ++slot)
        illuminants.push_back(slot < m_illuminants.GetItems().size() ? m_illuminants.GetItems()[slot].id : 0);
    WriteProfileInt(EditProfile::kInputTargetColor, space);
    for (int output = 0; output < format.output; ++output) {
        // Outputs count from 0 but positions from 1. With two outputs and three entries the loops
        // ask for six records, and a position for which the dialog returns false is left out.
        for (int position = 1; position <= dialog.GetEntryCount(); ++position) {
            std::vector<double> values;
            int observer = 0;
            int illuminant = 0;
            CString observerName;
            CString illuminantName;
            TargetPair group;
            TargetPair specular;
            TargetPair uv;
            if (!dialog.GetTargetData(output, position, values, observer, observerName, illuminant, illuminantName,
                                      group, specular, uv))
                continue;
            std::vector<PropertyMap> properties = EmptyProperties(InstrumentControl());
            SetTargetRows(properties, group, specular, uv);
            SetPropertyRow(properties, TargetProperties::kObserver, observer, observerName);
            // The illuminant row is written for reflectance only, whereas the observer and colour
            // space rows are written for each type.
            if (reflectance) SetPropertyRow(properties, TargetProperties::kIlluminant, illuminant, illuminantName);
            SetPropertyValue(properties, TargetProperties::kColorSpace, space);
            m_listManager.AddRecord(CBaseData::kTarget, number, m_newDataName, m_newDataComment, kTypedKind, values, {},
                                    {}, illuminants, observer, properties, format);
        }
    }
    // Has to follow the loops, because the list entry is made for the records already stored under
    // this number.
    m_listManager.AddEntryForRecords(&m_settings, CBaseData::kTarget, number);
    RefreshCurrentList(1);
    ++m_nextTargetNumber;
    SetModifiedFlag();
    SelectListByName(CListManager::kAllTargets);
    return true;
}

// Adds one target from an entered spectrum, with one measurement per output of the format. The
// counter moves only after the entry is added, so a cancelled dialog or name leaves the document's
// targets and numbering as they were.
void CLumetraDoc::OnInputTargetSpectrum() {
    if (!CheckCapacity(1)) return;
    FormatMap format;
    std::vector<MeasData> data;
    {
        // The block ends the dialog before the name prompt opens; format and data are declared
        // outside it because they are needed afterwards.
        CInputTargetSpectrumDlg dialog;
        dialog.SetBank(m_bank.GetBank(), GetMeasurementType());
        if (dialog.DoModal() != IDOK) return;
        dialog.GetDataFormat(format);
        for (int output = 0; output < format.output; ++output) {
            MeasData measurement;
            TargetPair group;
            TargetPair specular;
            TargetPair uv;
            dialog.GetTargetData(output, measurement.values, group, specular, uv);
            measurement.properties = EmptyProperties(InstrumentControl());
            SetTargetRows(measurement.properties, group, specular, uv);
            // Moving is harmless here, since each round of the loop starts with a new measurement.
            data.push_back(std::move(measurement));
        }
    }
    m_newDataName = LoadAppString(MeasureStrings::kTargetName);
    m_newDataComment.Empty();
    if (!PromptNewDataName(MeasureCommands::kMeasureTarget, m_nextTargetNumber)) return;
    m_listManager.AddMeasuredEntry(&m_settings, CBaseData::kTarget, m_nextTargetNumber, m_newDataName, m_newDataComment,
                                   kSpectrumKind, data, format);
    RefreshCurrentList(1);
    ++m_nextTargetNumber;
    SetModifiedFlag();
    SelectListByName(CListManager::kAllTargets);
}

// Adds one spectrum from the spectral editor to the targets or to the samples, whichever the
// current list calls for. Unlike OnInputTargetSpectrum it insists on a free name and hands the
// adding to AddMeasurements, without touching the counters itself.
void CLumetraDoc::OnEditSpectrum() {
    // The flag is 1 only while the all-targets list is current. It then decides the capacity
    // check, the proposed name, the naming command, the counter and the destination, so it is read
    // once, before a dialog opens.
    const int targetFlag = GetCurrentListName(true) == CListManager::kAllTargets ? 1 : 0;
    if (!CheckCapacity(targetFlag)) return;
    FormatMap format;
    MeasData measurement;
    {
        CEditSpectralDlg dialog(this);
        dialog.SetBank(m_bank.GetBank(), GetMeasurementType());
        if (dialog.DoModal() != IDOK) return;
        dialog.GetDataFormat(format);
        dialog.GetResultSpectrum(measurement.values);
    }
    measurement.properties = EmptyProperties(InstrumentControl());
    // A target starts from the standard target name, a sample from an empty one.
    m_newDataName = targetFlag == 1 ? LoadAppString(MeasureStrings::kTargetName) : CString();
    m_newDataComment.Empty();
    const int nameCommand = targetFlag == 1 ? MeasureCommands::kMeasureTarget : MeasureCommands::kMeasureSample;
    if (!PromptFreeDataName(nameCommand, targetFlag == 1 ? m_nextTargetNumber : m_nextSampleNumber, true)) return;
    AddMeasurements(targetFlag, {measurement}, format, kSpectrumKind);
}
