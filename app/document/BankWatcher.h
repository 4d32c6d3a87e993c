#pragma once
// Shows a document's measurement type in the main window's status bar once its bank is set.

#include "BankObserver.h"

class BankWatcher : public BankObserver {
public:
    void UpdateBank(CBankSubject* subject) override;
    void UpdateMeasurementType(CBankSubject* subject) override;
};
