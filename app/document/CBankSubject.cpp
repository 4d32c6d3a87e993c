#include "CBankSubject.h"

#include "BankObserver.h"

IMPLEMENT_DYNAMIC(CBankSubject, CObject)

void CBankSubject::Attach(BankObserver* observer) { m_observers.push_back(observer); }

void CBankSubject::Detach(BankObserver* observer) { m_observers.remove(observer); }

void CBankSubject::Notify(int aspect) {
    if (aspect != kAspectBank && aspect != kAspectMeasurementType) return;
    // A copy, so that an observer may detach itself (or another) while it is told.
    const std::list<BankObserver*> observers = m_observers;
    for (BankObserver* observer : observers) {
        if (aspect == kAspectBank) {
            observer->UpdateBank(this);
        } else {
            observer->UpdateMeasurementType(this);
        }
    }
}
