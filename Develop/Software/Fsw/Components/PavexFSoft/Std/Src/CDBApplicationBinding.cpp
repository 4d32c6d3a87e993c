#include "CDBApplicationBinding.h"

#include "CDbParNumArray.h"
#include "generator/BtError.h"

namespace {

constexpr HRESULT kAlreadyAttached = static_cast<HRESULT>(0x80001007);

constexpr const char* kOutputPaths[OutputAvailability::kOutputCount] = {
    "InterfaceSettings:HDMIAvailable",      "InterfaceSettings:SDIAvailable", "InterfaceSettings:CompositeAvailable",
    "InterfaceSettings:ComponentAvailable", "InterfaceSettings:YCAvailable",  "InterfaceSettings:SCARTAvailable",
    "InterfaceSettings:VGAAvailable",
};

}  // namespace

CDBApplicationBinding::~CDBApplicationBinding() {
    SetPublishing(false);
    DetachTransactions();
}

void CDBApplicationBinding::RaiseError(const char* pszCondition, HRESULT result, int line) const {
    ThrowError(pszCondition, m_pszSource, __DATE__, line, false, "", result);
}

void CDBApplicationBinding::AttachRead(IBTTransactionControl* pIReadTa,
                                       const std::function<void(IBTDatabaseTransaction*)>& read) {
    if (pIReadTa == nullptr) RaiseError("pIReadTa == NULL", E_POINTER, __LINE__);
    {
        CSectionLock lock(m_lock);
        if (m_pIBTReadTransaction != nullptr) RaiseError("m_pIBTReadTransaction == NULL", kAlreadyAttached, __LINE__);
        m_pIBTReadTransaction = pIReadTa;
    }
    CDbTaRead transaction;
    const HRESULT result = transaction.Create(CSmartPtr<IBTTransactionControl>(pIReadTa));
    if (FAILED(result)) RaiseError("HResult was invalid", result, __LINE__);
    read(transaction);
    transaction.Finish();
}

void CDBApplicationBinding::AttachWrite(IBTTransactionControl* pIWriteTa) {
    if (pIWriteTa == nullptr) RaiseError("pIWriteTa == NULL", E_POINTER, __LINE__);
    CSectionLock lock(m_lock);
    if (m_pIBTWriteTransaction != nullptr) RaiseError("m_pIBTWriteTransaction == NULL", kAlreadyAttached, __LINE__);
    m_pIBTWriteTransaction = pIWriteTa;
}

void CDBApplicationBinding::DetachTransactions() {
    CSectionLock lock(m_lock);
    m_pIBTWriteTransaction = nullptr;
    m_pIBTReadTransaction = nullptr;
}

void CDBApplicationBinding::SetPublishing(bool bPublishing) {
    CSectionLock lock(m_lock);
    m_bPublishing = bPublishing;
}

bool CDBApplicationBinding::IsPublishing() {
    CSectionLock lock(m_lock);
    return m_bPublishing;
}

void CDBApplicationBinding::TouchWrite(const CTaNotification& notification, bool bOnlyWhilePublishing) {
    CSmartPtr<IBTTransactionControl> control;
    {
        CSectionLock lock(m_lock);
        if ((bOnlyWhilePublishing && !m_bPublishing) || m_pIBTWriteTransaction == nullptr) return;
        control = m_pIBTWriteTransaction;
    }
    CDbTaWrite transaction(control);
    notification.ChangedCount();
}

void CDBApplicationBinding::WriteEdidBytes(const char* pszPath, const std::uint8_t* pBytes, std::uint32_t count) {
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

void CDBApplicationBinding::WriteOutputs(IBTDatabaseTransaction* pTa, const OutputAvailability& availability) {
    for (int i = 0; i < OutputAvailability::kOutputCount; ++i)
        pTa->Write(kOutputPaths[i], CParValue(long{availability.outputs[i]}), 0);
    const CParValue colourSystem(long{availability.colourSystem});
    pTa->Write("InterfaceSettings:Yc:ColorSystem", colourSystem, 0);
    pTa->Write("InterfaceSettings:Composite:ColorSystem", colourSystem, 0);
}
