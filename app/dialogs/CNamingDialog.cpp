/*
 * Routes the notifications of two sets of naming controls, target and sample, to one
 * NamingControls object, passing m_target or m_sample to say which set is meant. The settings
 * enter through the Set methods, are held in the two NamingKind members while the dialog runs, and
 * leave through the Get methods. InitCounters and RefuseEmptyTypedTemplate are not reached from
 * the message map; they are there for derived dialogs to call.
 */
#include "CNamingDialog.h"

#include "NamingIds.h"
#include "mfc/AfxMessageBox.h"

using namespace NamingIds;

// The typed line is fixed for the dialog's life and serves both kinds whenever a template is
// typed.
CNamingDialog::CNamingDialog(UINT nIDTemplate, CWnd* pParent, NamingControls::TypedLine typedLine)
    : CDialog(nIDTemplate, pParent), m_typedLine(typedLine) {}

void CNamingDialog::SetTargetNaming(int option, CString nameTemplate, const int& counter) {
    m_target.SetNaming(option, std::move(nameTemplate), counter);
}

void CNamingDialog::SetSampleNaming(int option, CString nameTemplate, const int& counter) {
    m_sample.SetNaming(option, std::move(nameTemplate), counter);
}

int CNamingDialog::GetTargetNaming(CString& nameTemplate, int& counter) const {
    return m_target.GetNaming(nameTemplate, counter);
}

int CNamingDialog::GetSampleNaming(CString& nameTemplate, int& counter) const {
    return m_sample.GetNaming(nameTemplate, counter);
}

// A pick from a combo's list arrives as CBN_SELCHANGE and typing in its edit as CBN_EDITCHANGE, so
// the two ways of giving a template have separate handlers.
BEGIN_MESSAGE_MAP(CNamingDialog, CDialog)
    ON_CBN_SELCHANGE(kTargetTemplateCombo, OnSelchangeTargetTemplate)
    ON_CBN_SELCHANGE(kSampleTemplateCombo, OnSelchangeSampleTemplate)
    ON_CBN_EDITCHANGE(kTargetTemplateCombo, OnEditchangeTargetTemplate)
    ON_CBN_EDITCHANGE(kSampleTemplateCombo, OnEditchangeSampleTemplate)
    ON_NOTIFY(UDN_DELTAPOS, kTargetNumberSpin, OnDeltaposTargetNumber)
    ON_NOTIFY(UDN_DELTAPOS, kSampleNumberSpin, OnDeltaposSampleNumber)
    ON_EN_CHANGE(kTargetNumberEdit, OnChangeTargetNumber)
    ON_EN_CHANGE(kSampleNumberEdit, OnChangeSampleNumber)
    ON_EN_KILLFOCUS(kTargetNumberEdit, OnKillfocusTargetNumber)
    ON_EN_KILLFOCUS(kSampleNumberEdit, OnKillfocusSampleNumber)
END_MESSAGE_MAP()

void CNamingDialog::InitCounters() {
    m_naming.InitCounter(m_target);
    m_naming.InitCounter(m_sample);
}

bool CNamingDialog::RefuseEmptyTypedTemplate(int targetAutoName, int sampleAutoName) {
    // One kind with an empty typed template is enough to refuse, and the message appears once even
    // if both are empty.
    if (!m_target.HasEmptyTypedTemplate(targetAutoName) && !m_sample.HasEmptyTypedTemplate(sampleAutoName)) return false;
    AfxMessageBox(kEmptyTypedTemplate, MB_OK);
    return true;
}

void CNamingDialog::OnSelchangeTargetTemplate() { m_naming.TemplateSelected(m_target); }

void CNamingDialog::OnSelchangeSampleTemplate() { m_naming.TemplateSelected(m_sample); }

void CNamingDialog::OnEditchangeTargetTemplate() { m_naming.TemplateTyped(m_target, m_typedLine); }

void CNamingDialog::OnEditchangeSampleTemplate() { m_naming.TemplateTyped(m_sample, m_typedLine); }

// For UDN_DELTAPOS a nonzero result keeps the spin control from moving its position and zero lets
// it, so pResult goes on to SpinStepped with the notification.
void CNamingDialog::OnDeltaposTargetNumber(NMHDR* pNMHDR, LRESULT* pResult) {
    m_naming.SpinStepped(m_target, pNMHDR, pResult);
}

void CNamingDialog::OnDeltaposSampleNumber(NMHDR* pNMHDR, LRESULT* pResult) {
    m_naming.SpinStepped(m_sample, pNMHDR, pResult);
}

// A single-line edit sends EN_CHANGE for text set by the program too, not just for typing, so this
// can run while the counter is being written by code.
void CNamingDialog::OnChangeTargetNumber() { m_naming.NumberChanged(m_target); }

void CNamingDialog::OnChangeSampleNumber() { m_naming.NumberChanged(m_sample); }

// Comes once, when the focus leaves the edit, whereas NumberChanged runs at each change of the
// text.
void CNamingDialog::OnKillfocusTargetNumber() { m_naming.NumberLeft(m_target); }

void CNamingDialog::OnKillfocusSampleNumber() { m_naming.NumberLeft(m_sample); }
