#pragma once
// Told when a document's bank (aspect 1) or measurement type (aspect 2) is set for the first time.

class CBankSubject;

class BankObserver {
public:
    virtual ~BankObserver() = default;
    virtual void UpdateBank(CBankSubject* subject) = 0;
    virtual void UpdateMeasurementType(CBankSubject* subject) = 0;

protected:
    BankObserver() = default;
    BankObserver(const BankObserver&) = default;
    BankObserver& operator=(const BankObserver&) = default;
};
