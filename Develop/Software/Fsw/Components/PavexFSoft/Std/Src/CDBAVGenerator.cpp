#include "CDBAVGenerator.h"

#include <fstream>
#include <vector>

#include "EdidData.h"
#include "generator/BtError.h"
#include "generator/media/MediaFolder.h"

namespace {

void Raise(const char* pszCondition, HRESULT result) {
    ThrowError(pszCondition, "CDBAVGenerator", __DATE__, __LINE__, false, "", result);
}

}  // namespace

void GeneratorCommandRecord::Set(std::int32_t v) {
    if (v == value) return;
    previous = value;
    value = v;
    changed = true;
}

CDBAVGenerator::CDBAVGenerator() : CDBApplicationBinding("CDBAVGenerator") {
    m_avSettings.reset();
    m_pixelAdjust.reset();
    m_audioLevel.reset();
}

CDBAVGenerator::~CDBAVGenerator() = default;

void CDBAVGenerator::AttachReadTransaction(IBTTransactionControl* pIReadTa) {
    AttachRead(pIReadTa, [this](IBTDatabaseTransaction* pTransaction) { ReadAll(pTransaction); });
}

void CDBAVGenerator::AttachWriteTransaction(IBTTransactionControl* pIWriteTa) {
    AttachWrite(pIWriteTa);
}

void CDBAVGenerator::WriteCommandStatus(std::int32_t iStatus) {
    {
        CSectionLock lock(Lock());
        m_command.lastStatus = iStatus;
    }
    Publish([&](CDbTaWrite& ta) { ta->Write("CommandStatus", CParValue(long{iStatus}), 0); });
}

void CDBAVGenerator::WriteCommandFromPlayMode(std::int32_t iMode) {
    WriteCommandStatus(iMode == 1 ? 2 : iMode == 2 ? 1 : 0);
}

void CDBAVGenerator::WriteProgress(std::int32_t iProgress) {
    Publish([&](CDbTaWrite& ta) { ta->Write("AVGenerator:Progress", CParValue(double(iProgress)), 0); });
}

void CDBAVGenerator::WriteCurrentFrame(std::int32_t iFrame) {
    Publish([&](CDbTaWrite& ta) { ta->Write("AVGenerator:CurrentFrame", CParValue(double(iFrame)), 0); });
}

void CDBAVGenerator::WriteVideoFormat() {
    std::string text;
    {
        CSectionLock lock(Lock());
        text = VideoFormatText(m_avSettings.m_video);
    }
    Publish([&](CDbTaWrite& ta) { ta->Write("AVGenerator:VideoFormat", CParValue(text), 0); });
}

void CDBAVGenerator::WriteText(const char* pszPath, const char* pszText) {
    if (pszText == nullptr) return;
    Publish([&](CDbTaWrite& ta) { ta->Write(pszPath, CParValue(std::string(pszText)), 0); });
}

void CDBAVGenerator::WriteHdmiEdidText(const char* pszText) { WriteText("DisplayData:Hdmi:EdidString", pszText); }
void CDBAVGenerator::WriteVgaEdidText(const char* pszText) { WriteText("DisplayData:Vga:EdidString", pszText); }

void CDBAVGenerator::WriteHdmiEdidBytes(const std::uint8_t* pBytes, std::uint32_t count) {
    WriteEdidBytes("DisplayData:Hdmi:EdidBinary", pBytes, count);
}

void CDBAVGenerator::WriteVgaEdidBytes(const std::uint8_t* pBytes, std::uint32_t count) {
    WriteEdidBytes("DisplayData:Vga:EdidBinary", pBytes, count);
}

void CDBAVGenerator::WriteInterfaceAvailability() {
    OutputAvailability availability;
    {
        CSectionLock lock(Lock());
        availability = ComputeOutputAvailability(m_avSettings.m_video, m_avSettings.m_hdmi,
                                                 m_avSettings.m_componentColour, m_avSettings.m_rgbSync.value);
    }
    Publish([&](CDbTaWrite& ta) {
        WriteOutputs(ta, availability);
        ta->Write("InterfaceSettings:TSAvailable", CParValue(long{OutputAvailability::kNotAvailable}), 0);
    });
}

std::int32_t CDBAVGenerator::WriteEdidFile(const char* pAbsoluteFilename, const std::uint8_t* pData,
                                           std::uint32_t length) {
    if (pAbsoluteFilename == nullptr) Raise("pAbsoluteFilename == NULL", E_POINTER);
    if (pData == nullptr) Raise("pData == NULL", E_POINTER);
    // The name comes from a remote client: only files of the media folder are written.
    std::string path;
    if (!BtResolveMediaPath(pAbsoluteFilename, path)) return kErrFileWrite;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return kErrFileWrite;
    if (length == 0) {
        file.write(kNoEdid, sizeof kNoEdid - 1);
    } else {
        file.write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(length));
    }
    file.close();
    return file ? 0 : kErrFileWrite;
}
