/*
 * Passes the measurement type to the main window display when a Bank announces its bank number;
 * other subjects are ignored.
 */
#include "BankWatcher.h"

#include "Bank.h"
#include "MainWindowDisplay.h"

void BankWatcher::UpdateBank(CBankSubject* subject) {
    if (subject == nullptr || !subject->IsKindOf(RUNTIME_CLASS(Bank))) return;
    if (MainWindowDisplay* display = GetMainWindowDisplay()) {
        display->ShowModeStatus(static_cast<Bank*>(subject)->GetMeasurementType());
    }
}

void BankWatcher::UpdateMeasurementType(CBankSubject*) {}
