/*
 * Shows a bank's measurement type in the main frame's mode status, ignoring subjects that are not
 * a Bank and calls without a frame.
 */
#include "BankWatcher.h"

#include "Bank.h"
#include "CMainFrame.h"

void BankWatcher::UpdateBank(CBankSubject* subject) {
    if (subject == nullptr || !subject->IsKindOf(RUNTIME_CLASS(Bank))) return;
    CMainFrame* frame = CMainFrame::GetAppMainFrame();
    if (frame == nullptr) return;
    frame->ShowModeStatus(static_cast<Bank*>(subject)->GetMeasurementType());
}

void BankWatcher::UpdateMeasurementType(CBankSubject*) {}
