#pragma once
// One access of a command to the parameter database. A refusal the database throws becomes its SCPI
// error number (-222 out of range, -221 not changeable, else -100) and is deleted; a write transaction it
// interrupts is dropped unfinished. Platform errors (a refused answer) pass on to the caller.

#include <memory>
#include <utility>

#include "ScpiResults.h"
#include "generator/CSmartPtr.h"
#include "generator/database/CDbTa.h"
#include "generator/database/DatabaseInterfaces.h"
#include "generator/database/DbAccessResult.h"

using ScpiPartner = CSmartPtr<IBTTransactionControl>;
using ScpiNavigation = CSmartPtr<IBTDatabaseGroupNavigation>;

// The error number of a refusal; the refusal is deleted.
int ScpiRefusalResult(CDbAccessResult* refusal);

// Runs body(transaction) on a read or a write transaction of the partner; a write transaction is
// finished when body returns, whatever its result. -100 without a partner.
template <class Body>
int ScpiAccess(const ScpiPartner& partner, bool bWrite, Body&& body) {
    if (partner == nullptr) return scpi_result::kNotHandled;
    try {
        if (bWrite) {
            CDbTaWrite transaction(partner);
            const int result = std::forward<Body>(body)(static_cast<const CDbTaBase&>(transaction));
            transaction.FinishSync();
            return result;
        }
        CDbTaRead transaction;
        if (FAILED(transaction.Create(partner))) return scpi_result::kNotHandled;
        return std::forward<Body>(body)(static_cast<const CDbTaBase&>(transaction));
    } catch (CDbAccessResult* refusal) {
        return ScpiRefusalResult(refusal);
    }
}

// Runs body() for a direct read through a partner's navigation (each read a transaction of its own).
// -100 without a partner.
template <class Body>
int ScpiDirectRead(const ScpiNavigation& navigation, Body&& body) {
    if (navigation == nullptr) return scpi_result::kNotHandled;
    try {
        return std::forward<Body>(body)();
    } catch (CDbAccessResult* refusal) {
        return ScpiRefusalResult(refusal);
    }
}
