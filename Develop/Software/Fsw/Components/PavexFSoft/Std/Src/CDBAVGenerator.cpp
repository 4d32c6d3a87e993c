#include "CDBAVGenerator.h"

#include <fstream>
#include <vector>

#include "CDbParNumArray.h"
#include "CDbTa.h"
#include "EdidData.h"
#include "OutputStatus.h"
#include "generator/BtError.h"
#include "generator/media/MediaFolder.h"

namespace {

constexpr HRESULT kAlreadyAttached = static_cast<HRESULT>(0x80001007);

void Raise(const char* pszCondition, HRESULT result) {
    ThrowError(pszCondition, "CDBAVGenerator", __DATE__, __LINE__, false, "", result);
}

constexpr const char* kAvailabilityPaths[OutputAvailability::kOutputCount] = {
    "InterfaceSettings:HDMIAvailable",  "InterfaceSettings:SDIAvailable",   "InterfaceSettings:CompositeAvailable",
    "InterfaceSettings:ComponentAvailable", "InterfaceSettings:YCAvailable", "InterfaceSettings:SCARTAvailable",
    "InterfaceSettings:VGAAvailable",
};

}  // namespace

void GeneratorCommandRecord::Set(std::int32_t v) {
    if (v == value) return;
    previous = value;
    value = v;
    changed = true;
}

CDBAVGenerator::CDBAVGenerator() {
    m_avSettings.reset();
    m_pixelAdjust.reset();
    m_audioLevel.reset();
}

CDBAVGenerator::~CDBAVGenerator() {
    DisableWriting();
    DetachTransactions();
}

void CDBAVGenerator::AttachReadTransaction(IBTTransactionControl* pIReadTa) {
    if (pIReadTa == nullptr) Raise("pIReadTa == NULL", E_POINTER);
    {
        CSectionLock lock(m_lock);
        if (m_pIBTReadTransaction != nullptr) Raise("m_pIBTReadTransaction == NULL", kAlreadyAttached);
        m_pIBTReadTransaction = pIReadTa;
    }
    CDbTaRead transaction;
    const HRESULT result = transaction.Create(CSmartPtr<IBTTransactionControl>(pIReadTa));
    if (FAILED(result)) Raise("HResult was invalid", result);
    ReadAll(transaction);
    transaction.Finish();
}

void CDBAVGenerator::AttachWriteTransaction(IBTTransactionControl* pIWriteTa) {
    if (pIWriteTa == nullptr) Raise("pIWriteTa == NULL", E_POINTER);
    CSectionLock lock(m_lock);
    if (m_pIBTWriteTransaction != nullptr) Raise("m_pIBTWriteTransaction == NULL", kAlreadyAttached);
    m_pIBTWriteTransaction = pIWriteTa;
}

void CDBAVGenerator::DetachTransactions() {
    CSectionLock lock(m_lock);
    m_pIBTWriteTransaction = nullptr;
    m_pIBTReadTransaction = nullptr;
}

void CDBAVGenerator::EnableWriting() {
    CSectionLock lock(m_lock);
    m_bWritingEnabled = true;
}

void CDBAVGenerator::DisableWriting() {
    CSectionLock lock(m_lock);
    m_bWritingEnabled = false;
}

bool CDBAVGenerator::IsWritingEnabled() {
    CSectionLock lock(m_lock);
    return m_bWritingEnabled;
}

template <class Write>
void CDBAVGenerator::Publish(Write&& write) {
    CSmartPtr<IBTTransactionControl> control;
    {
        CSectionLock lock(m_lock);
        if (!m_bWritingEnabled || m_pIBTWriteTransaction == nullptr) return;
        control = m_pIBTWriteTransaction;
    }
    CDbTaWrite transaction(control);
    write(transaction);
    transaction.Finish();
}

void CDBAVGenerator::WriteCommandStatus(std::int32_t iStatus) {
    {
        CSectionLock lock(m_lock);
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
        CSectionLock lock(m_lock);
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

void CDBAVGenerator::WriteEdidBytes(const char* pszPath, const std::uint8_t* pBytes, std::uint32_t count) {
    if (pBytes == nullptr) count = 0;
    Publish([&](CDbTaWrite& ta) {
        CDbParNumArray<char> array(ta, CBtString(pszPath), 0);
        CParSize size(0L);
        size.ResizeDimension(0, static_cast<long>(count));
        array.SetSize(size);
        const long elements = array.GetSize();
        if (elements > 0) array.SetVal(0, elements, reinterpret_cast<const char*>(pBytes));
    });
}

void CDBAVGenerator::WriteHdmiEdidBytes(const std::uint8_t* pBytes, std::uint32_t count) {
    WriteEdidBytes("DisplayData:Hdmi:EdidBinary", pBytes, count);
}

void CDBAVGenerator::WriteVgaEdidBytes(const std::uint8_t* pBytes, std::uint32_t count) {
    WriteEdidBytes("DisplayData:Vga:EdidBinary", pBytes, count);
}

void CDBAVGenerator::WriteInterfaceAvailability() {
    OutputAvailability availability;
    {
        CSectionLock lock(m_lock);
        availability = ComputeOutputAvailability(m_avSettings.m_video, m_avSettings.m_hdmi,
                                                 m_avSettings.m_componentColour, m_avSettings.m_rgbSync.value);
    }
    Publish([&](CDbTaWrite& ta) {
        for (int i = 0; i < OutputAvailability::kOutputCount; ++i)
            ta->Write(kAvailabilityPaths[i], CParValue(long{availability.outputs[i]}), 0);
        const CParValue colourSystem(long{availability.colourSystem});
        ta->Write("InterfaceSettings:Yc:ColorSystem", colourSystem, 0);
        ta->Write("InterfaceSettings:Composite:ColorSystem", colourSystem, 0);
        ta->Write("InterfaceSettings:TSAvailable", CParValue(long{OutputAvailability::kNotAvailable}), 0);
    });
}

void CDBAVGenerator::TouchWriteTransaction(const CTaNotification& notification) {
    CSmartPtr<IBTTransactionControl> control;
    {
        CSectionLock lock(m_lock);
        if (!m_bWritingEnabled || m_pIBTWriteTransaction == nullptr) return;
        control = m_pIBTWriteTransaction;
    }
    CDbTaWrite transaction(control);
    notification.ChangedCount();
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
