/*
 * Holds a bank number and a measurement type in which 0 means unset, so the first non-zero value
 * stays until a load replaces it. Setters store the value before they notify, so an observer that
 * reads the object back sees the new state.
 */
#include "Bank.h"

#include "BankListSource.h"
#include "ModelStrings.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(Bank, CBankSubject, 1)

namespace {

// Measurement types are enumBANK values 0 to 6; a stored byte outside them is not taken.
constexpr BYTE kLastMeasurementType = 6;

}  // namespace

void Bank::Serialize(CArchive& ar, bool keepCurrent) {
    constexpr int kReserved = 0;
    if (ar.IsStoring()) {
        ar << m_bank << static_cast<BYTE>(m_measurementType) << kReserved << kReserved;
        return;
    }
    int bank = 0;
    BYTE type = 0;
    int reserved = 0;
    ar >> bank >> type >> reserved >> reserved;
    // The block has been read in full by now, which leaves the archive at whatever follows it.
    if (keepCurrent) return;
    m_bank = bank;
    // A type above 6 leaves the former type in place, although the bank just read is kept.
    if (type <= kLastMeasurementType) m_measurementType = type;
}

bool Bank::SetBank(int bank) {
    if (m_bank != 0) {
        if (bank == m_bank) return true;
        AfxMessageBox(ModelStrings::kBankConflict, MB_OK);
        return false;
    }
    if (bank != 0) {
        m_bank = bank;
        Notify(kAspectBank);
    }
    return true;
}

bool Bank::SetMeasurementType(int type) {
    if (m_measurementType != 0) {
        if (type == m_measurementType) return true;
        AfxMessageBox(ModelStrings::kMeasurementTypeConflict, MB_OK);
        return false;
    }
    m_measurementType = type;
    Notify(kAspectMeasurementType);
    return true;
}

// Asking has a lasting effect: once bank 1 is set here, SetBank refuses every other number.
int Bank::GetBank() {
    if (m_bank == 0) {
        m_bank = 1;
        Notify(kAspectBank);
    }
    return m_bank;
}

void Bank::PickBankName(const std::vector<ItemMap>& banks, int bankValue, CString& name) {
    name.Empty();
    int entry = 1;
    // A bankValue of 12 has bits 2 and 3 set; the loop stops at bit 2, giving entry 3.
    for (int bit = 0; bit < 8; ++bit) {
        if ((bankValue & (1 << bit)) != 0) {
            entry = bit + 1;
            break;
        }
    }
    if (static_cast<std::size_t>(entry) <= banks.size()) {
        name = banks[static_cast<std::size_t>(entry - 1)].name;
    } else {
        name.Format("<%d>", entry);
    }
}

void Bank::GetBankName(int bankValue, CString& name) const {
    std::vector<ItemMap> banks;
    // Without a source the list comes back empty, so the name becomes the entry number in angle
    // brackets.
    GetBankList(m_measurementType, banks);
    PickBankName(banks, bankValue, name);
}
