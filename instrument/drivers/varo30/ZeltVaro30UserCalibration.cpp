// The level and wavelength calibrations: the dialogs shared with the Varo-40, with this instrument's single
// measurement, the result kept in a correction record under a tag and a comment.

#include "CCorrectInputCommentDlg.h"
#include "CCorrectLevelDlg.h"
#include "CCorrectWavelengthDlg.h"
#include "CSingleMeasureDlg.h"
#include "CorrectionDialogHost.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "WavelengthCalibration.h"
#include "ZeltVaro30.h"

using driver_text::DriverResourceScope;
using driver_text::driverString;

namespace {

constexpr UINT kTextWavelengthCalibration = 20901;
constexpr UINT kTextLevelCalibration = 20902;

// Lends the shared correction dialogs one Varo-30 measurement and a place to keep their result.
// Each run sets one of the two record pointers and leaves the other null, so a store request of
// the wrong kind ends as cancelled. The host owns nothing: sensor and record must outlive it.
class Varo30CorrectionHost : public CorrectionDialogHost {
public:
    Varo30CorrectionHost(ZeltVaro30& sensor, LevelCorrData* level, WavelengthCorrData* wavelength)
        : m_sensor(sensor), m_level(level), m_wavelength(wavelength) {}

    CorrectionFamily family() const override { return CorrectionFamily::Varo30; }
    CString appFolderPath() override { return m_sensor.GetAppFolderPath(); }
    int measure(std::vector<MeasuringData>& data) override {
        zeltvaro30::CSingleMeasureDlg dialog;
        dialog.setSensor(&m_sensor);
        const auto result = static_cast<int>(dialog.DoModal());
        // Emptied before the result is looked at, so a cancelled measurement hands back no values
        // rather than those of an earlier one.
        data.clear();
        if (result == framework_ids::kResultOk)
            dialog.getMeasuringData(data);
        return result;
    }
    int storeLevelFactors(const std::vector<double>& factors) override {
        zeltvaro30::CCorrectInputCommentDlg tag(driverString(kTextLevelCalibration));
        // The null test comes first, so without a level record the tag dialog never appears.
        // Nothing has been written yet, so a cancel leaves the former calibration whole.
        if (m_level == nullptr || tag.DoModal() != IDOK)
            return kStoreCancelled;
        m_level->setTagTime(tag.getTagTime());
        m_level->setComment(tag.getComment());
        m_level->setFactors(factors);
        m_level->setValid(true);
        return framework_ids::kResultOk;
    }
    int storeWavelengthTable(const std::vector<double>& table) override {
        // The pairs are built before the user is asked, but they reach the record only after OK.
        const auto pairs = wavelength_calibration::makeWavelengthPairs(table);
        zeltvaro30::CCorrectInputCommentDlg tag(driverString(kTextWavelengthCalibration));
        if (m_wavelength == nullptr || tag.DoModal() != IDOK)
            return kStoreCancelled;
        m_wavelength->setTagTime(tag.getTagTime());
        m_wavelength->setComment(tag.getComment());
        m_wavelength->setTable(pairs);
        // Marked valid last, when tag, comment and table are all in place.
        m_wavelength->setValid(true);
        return framework_ids::kResultOk;
    }

private:
    ZeltVaro30& m_sensor;
    LevelCorrData* m_level;
    WavelengthCorrData* m_wavelength;
};

}  // namespace

INT_PTR ZeltVaro30::runLevelCalibration(LevelCorrData& record) {
    // Declared first and so destroyed last: the scope covers both the construction and the whole
    // modal run of the dialog.
    DriverResourceScope resources;
    Varo30CorrectionHost host(*this, &record, nullptr);
    CCorrectLevelDlg dialog(nullptr, CCorrectLevelDlg::IDD_VARO30);
    // The dialog gets the address of a local; that holds because DoModal returns before the host
    // goes out of scope.
    dialog.setSensor(&host);
    return dialog.DoModal();
}

INT_PTR ZeltVaro30::runWavelengthCalibration(WavelengthCorrData& record) {
    DriverResourceScope resources;
    Varo30CorrectionHost host(*this, nullptr, &record);
    CCorrectWavelengthDlg dialog(nullptr, CCorrectWavelengthDlg::IDD_VARO30);
    dialog.setSensor(&host);
    return dialog.DoModal();
}
