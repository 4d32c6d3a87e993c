// The driver's own folder: the INI file with the white-calibration files and the switches of the user
// corrections, and the three correction files.

#include "DriverText.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "win32/FileOperations.h"
#include "win32/LastError.h"
#include "win32/Module.h"
#include "win32/PrivateProfile.h"
#include "win32/WinError.h"

using namespace zeltvaro30;
using driver_text::driverString;
using driver_text::DriverResourceScope;

namespace {

constexpr DWORD kIniTextLength = 512;
constexpr int kArchiveBuffer = 4096;
// Written first, then renamed over the file, so that a failed write never leaves half a file.
constexpr const char* kWritingSuffix = ".writing";

}  // namespace

CString ZeltVaro30::GetAppFolderPath() const { return CString(lumetraHome()); }

CString ZeltVaro30::GetVaro30SystemFolderPath() const { return GetAppFolderPath() + kSystemFolder; }

CString ZeltVaro30::GetIniFilePath() const { return GetVaro30SystemFolderPath() + kIniFile; }

CString ZeltVaro30::GetUserCalibrationPathWavelength() const { return GetVaro30SystemFolderPath() + kWavelengthFile; }

CString ZeltVaro30::GetUserCalibrationPathND() const { return GetVaro30SystemFolderPath() + kNdFile; }

CString ZeltVaro30::GetUserCalibrationPathLevel() const { return GetVaro30SystemFolderPath() + kLevelFile; }

bool ZeltVaro30::makeSystemFolder() const {
    return CreateDirectory(GetVaro30SystemFolderPath(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

CString ZeltVaro30::GetStringFromIni(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText) {
    char text[kIniTextLength] = {};
    GetPrivateProfileString(section, key, defaultText, text, kIniTextLength, GetIniFilePath());
    return CString(text);
}

int ZeltVaro30::GetIntFromIni(LPCTSTR section, LPCTSTR key, int defaultValue) {
    return static_cast<int>(GetPrivateProfileInt(section, key, defaultValue, GetIniFilePath()));
}

bool ZeltVaro30::GetBoolFromIni(LPCTSTR section, LPCTSTR key, bool defaultValue) {
    return GetIntFromIni(section, key, defaultValue ? 1 : 0) != 0;
}

// A write that fails (no folder, say) is not reported: the setting keeps its default.
void ZeltVaro30::SetValueToIni(LPCTSTR section, LPCTSTR key, LPCTSTR text) {
    WritePrivateProfileString(section, key, text, GetIniFilePath());
}

void ZeltVaro30::SetValueToIni(LPCTSTR section, LPCTSTR key, int value) {
    CString text;
    text.Format("%d", value);
    SetValueToIni(section, key, text.GetString());
}

void ZeltVaro30::SetValueToIni(LPCTSTR section, LPCTSTR key, bool value) { SetValueToIni(section, key, value ? "1" : "0"); }

void ZeltVaro30::SetWhiteCalirationPathStdToIni(const CString& path) {
    makeSystemFolder();
    SetValueToIni(kSectionWhite, kKeyWhiteStandard, path.GetString());
}

CString ZeltVaro30::GetWhiteCalibrationPathStdFromIni() { return GetStringFromIni(kSectionWhite, kKeyWhiteStandard, ""); }

void ZeltVaro30::SetWhiteCalibrationPathUserToIni(const CString& path) {
    makeSystemFolder();
    SetValueToIni(kSectionWhite, kKeyWhiteUser, path.GetString());
}

CString ZeltVaro30::GetWhiteCalibrationPathUserFromIni() { return GetStringFromIni(kSectionWhite, kKeyWhiteUser, ""); }

void ZeltVaro30::SetWhiteCalibrationUserOnToIni(bool on) {
    makeSystemFolder();
    SetValueToIni(kSectionWhite, kKeyWhiteUserOn, on);
}

bool ZeltVaro30::GetWhiteCalibrationUserOnFromIni() { return GetBoolFromIni(kSectionWhite, kKeyWhiteUserOn, false); }

void ZeltVaro30::SetUserCalibrationOnToIni(bool wavelength, bool nd, bool level) {
    makeSystemFolder();
    SetValueToIni(kSectionUser, kKeyWavelength, wavelength);
    SetValueToIni(kSectionUser, kKeyNd, nd);
    SetValueToIni(kSectionUser, kKeyLevel, level);
}

bool ZeltVaro30::GetUserCalibrationWavelenOnFromIni() { return GetBoolFromIni(kSectionUser, kKeyWavelength, false); }

bool ZeltVaro30::GetUserCalibrationNDOnFromIni() { return GetBoolFromIni(kSectionUser, kKeyNd, false); }

bool ZeltVaro30::GetUserCalibrationLevelOnFromIni() { return GetBoolFromIni(kSectionUser, kKeyLevel, false); }

void ZeltVaro30::ReadUserCalibrationData() {
    ReadUserCalibrationWavelength();
    ReadUserCalibrationND();
    ReadUserCalibrationLevel();
}

void ZeltVaro30::ReadUserCalibrationWavelength() {
    if (const auto loaded = readCorrectionFile(GetUserCalibrationPathWavelength(), m_wavelengthCorrData, kKeyWavelength,
                                               kTextWavelengthFileFailed))
        m_wavelengthCorrData.setValid(*loaded);
}

void ZeltVaro30::ReadUserCalibrationND() {
    if (const auto loaded = readCorrectionFile(GetUserCalibrationPathND(), m_ndCorrData, kKeyNd, kTextNdFileFailed))
        m_ndCorrData.setValid(*loaded);
}

void ZeltVaro30::ReadUserCalibrationLevel() {
    if (const auto loaded =
            readCorrectionFile(GetUserCalibrationPathLevel(), m_levelCorrData, kKeyLevel, kTextLevelFileFailed))
        m_levelCorrData.setValid(*loaded);
}

std::optional<bool> ZeltVaro30::readCorrectionFile(const CString& path, CObject& record, LPCTSTR key,
                                                   UINT failureText) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        SetValueToIni(kSectionUser, key, false);
        return std::nullopt;
    }
    try {
        CArchive archive(&file, CArchive::load, kArchiveBuffer);
        record.Serialize(archive);
        archive.Close();
        return true;
    } catch (CException* e) {
        e->Delete();
    }
    SetValueToIni(kSectionUser, key, false);
    const CString text = driverString(failureText);
    DriverResourceScope resources;
    AfxMessageBox(text, MB_OK);
    return false;
}

void ZeltVaro30::WriteUserCalibrationWavelengthToSystem() {
    writeCorrectionFile(GetUserCalibrationPathWavelength(), m_wavelengthCorrData);
}

void ZeltVaro30::WriteUserCalibrationNDToSystem() { writeCorrectionFile(GetUserCalibrationPathND(), m_ndCorrData); }

void ZeltVaro30::WriteUserCalibrationLevelToSystem() { writeCorrectionFile(GetUserCalibrationPathLevel(), m_levelCorrData); }

void ZeltVaro30::writeCorrectionFile(const CString& path, CObject& record) {
    makeSystemFolder();
    const CString writing = path + kWritingSuffix;
    CFile file;
    if (!file.Open(writing, CFile::modeCreate | CFile::modeWrite))
        return;
    try {
        CArchive archive(&file, CArchive::store, kArchiveBuffer);
        record.Serialize(archive);
        archive.Close();
        file.Close();
        CFile::Rename(writing, path);
        return;
    } catch (CException* e) {
        e->Delete();
    }
    file.Abort();
    DeleteFile(writing);
}

void ZeltVaro30::RemoveUserCalibrationWavelengthFromSystem() { removeCorrectionFile(GetUserCalibrationPathWavelength()); }

void ZeltVaro30::RemoveUserCalibrationNDFromSystem() { removeCorrectionFile(GetUserCalibrationPathND()); }

void ZeltVaro30::RemoveUserCalibrationLevelFromSystem() { removeCorrectionFile(GetUserCalibrationPathLevel()); }

void ZeltVaro30::removeCorrectionFile(const CString& path) {
    try {
        CFile::Remove(path);
    } catch (CException* e) {
        // Most often the file was never written.
        e->Delete();
    }
}

void ZeltVaro30::WriteFileManagerDataToSystem() {
    if (m_wavelengthCorrData.isValid())
        WriteUserCalibrationWavelengthToSystem();
    else
        RemoveUserCalibrationWavelengthFromSystem();
    if (m_ndCorrData.isValid())
        WriteUserCalibrationNDToSystem();
    else
        RemoveUserCalibrationNDFromSystem();
    if (m_levelCorrData.isValid())
        WriteUserCalibrationLevelToSystem();
    else
        RemoveUserCalibrationLevelFromSystem();
}
