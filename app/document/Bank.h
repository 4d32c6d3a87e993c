#pragma once
// A document's bank number and measurement type (an enumBANK value). Each is set once; observers hear of
// the first setting, and a later different value is refused with a message.

#include <vector>

#include "CBankSubject.h"
#include "ItemMap.h"
#include "mfc/CString.h"

class CArchive;

class Bank : public CBankSubject {
    DECLARE_SERIAL(Bank)
public:
    Bank() = default;
    ~Bank() override = default;

    using CObject::Serialize;
    // The 13-byte bank block. keepCurrent reads the block without taking its values (a template's bank
    // never replaces the document's). Loading notifies nobody.
    virtual void Serialize(CArchive& ar, bool keepCurrent);

    // False (after message 11180) when another bank is set already. Bank 0 on an unset bank changes
    // nothing.
    bool SetBank(int bank);
    // False (after message 11181) when another type is set already. Type 0 on an unset type is taken and
    // notified, and leaves the type unset.
    bool SetMeasurementType(int type);
    // Sets bank 1 (and notifies) when none is set yet.
    int GetBank();
    bool HasBank() const { return m_bank != 0; }
    int GetMeasurementType() const { return m_measurementType; }

    // The name of a bank bit set among the entries of a bank list: entry i (from 1), where i is one more
    // than the lowest set bit among bits 0 to 7, or entry 1 when none of them is set; "<i>" when the list
    // is shorter.
    static void PickBankName(const std::vector<ItemMap>& banks, int bankValue, CString& name);
    // The same among the bank entries of the current measurement type, as the instrument control lists
    // them (BankListSource.h).
    void GetBankName(int bankValue, CString& name) const;

private:
    int m_bank = 0;
    int m_measurementType = 0;
};
