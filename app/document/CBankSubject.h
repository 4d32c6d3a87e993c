#pragma once
// The observable half of a document's bank: keeps the attached observers (not owned) in attachment order
// and tells each of them about a changed aspect.

#include <list>

#include "mfc/CObject.h"

class BankObserver;

class CBankSubject : public CObject {
    DECLARE_DYNAMIC(CBankSubject)
public:
    enum Aspect { kAspectBank = 1, kAspectMeasurementType = 2 };

    CBankSubject() = default;
    ~CBankSubject() override = default;
    CBankSubject(const CBankSubject&) = delete;
    CBankSubject& operator=(const CBankSubject&) = delete;

    // No duplicate check: an observer attached twice is told twice.
    virtual void Attach(BankObserver* observer);
    // Removes every occurrence; an observer that is not attached is ignored.
    virtual void Detach(BankObserver* observer);
    // Aspect 1 calls UpdateBank, aspect 2 UpdateMeasurementType; any other aspect calls nothing.
    virtual void Notify(int aspect);

private:
    std::list<BankObserver*> m_observers;
};
