#pragma once
// Bases of the plugged-in functions. A dependency function names the parameters it refers to; the
// database binds the names to paths and calls Calculate in a committing transaction whenever the caller
// or another rule wrote one of them since the rule last ran. The rule reaches its parameters through
// typed parameter objects built from m_refMap, an index and m_transaction.
//
// Plug-ins export, per rule, extern "C" Create<Name>(template) and RemoveObj<Name>(object).

#include <bitset>

#include "DatabaseInterfaces.h"

namespace BtParameter {

class CDepFunction {
public:
    // The most reference names one rule may have.
    static constexpr long kMaxReferences = 64;

    CDepFunction() = default;
    // Copies nothing of a binding: a copy is bound anew.
    CDepFunction(const CDepFunction& /*other*/) {}
    CDepFunction& operator=(const CDepFunction&) = delete;
    virtual ~CDepFunction();

    // Takes the resolved entries of the reference map; 0 when their number is the map's, else -1.
    virtual long CheckMap(long count, CParRefMapEntry* entries);
    // The number of reference names and a static table of them.
    virtual void GetReferenceMap(long* count, const char* const** names) = 0;
    virtual void Calculate() = 0;

    // Whether the parameter with that reference index was written since the rule last ran.
    bool Changed(long index, unsigned long changedBits = 0xFFFF) const;

    // Used by the database around a calculation.
    void BeginCalculation(IBTDatabaseTransaction* transaction, const std::bitset<kMaxReferences>& changed);
    void EndCalculation();

protected:
    CSmartPtr<IBTDatabaseTransaction> m_transaction;
    const CParRefMapEntry* m_refMap = nullptr;

private:
    long m_count = 0;
    std::bitset<kMaxReferences> m_changed;
};

}  // namespace BtParameter

using CreateDepFunctionProc = BtParameter::CDepFunction* (*)(const BtParameter::CDepFunction* templateObject);
using RemoveDepFunctionProc = void (*)(BtParameter::CDepFunction* object);
