/*
 * Keeps the automatic naming settings of targets and samples in step with their dialog controls: a
 * template combo box and a counter edit with its spin control. A NamingKind carries the control
 * ids and the current option, template and counter, so the same methods serve both kinds.
 * FillTemplateCombo expects the option and template to be set already, and the selection and
 * typing handlers then write the user's choice back. The number is enabled according to whether
 * the template contains the counter placeholder. Spin steps take two calls: SpinStepped computes
 * the counter, and NumberChanged limits and shows it.
 */
#include "NamingControls.h"

#include <algorithm>
#include <cstdlib>

#include "NamingIds.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWnd.h"
#include "win32/ControlMessages.h"
#include "win32/DialogIds.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/Messages.h"
#include "win32/Window.h"

void NamingKind::SetNaming(int newOption, CString newTemplate, int newCounter) {
    option = newOption;
    nameTemplate = std::move(newTemplate);
    counter = newCounter;
}

int NamingKind::GetNaming(CString& outTemplate, int& outCounter) const {
    outTemplate = nameTemplate;
    outCounter = counter;
    return option;
}

// Spaces are removed from a copy, so a template of blanks counts as empty while the stored text
// stays as typed. With automatic naming off, or with one of the two ready-made templates chosen,
// the answer is false.
bool NamingKind::HasEmptyTypedTemplate(int autoName) const {
    CString bare = nameTemplate;
    bare.Remove(' ');
    return autoName != 0 && option == NamingIds::kTypedTemplateOption && bare.IsEmpty();
}

NamingControls::NamingControls(CWnd& dialog) : m_dialog(dialog) {}

// Fills in only the control ids and the first template's text id; option, template and counter
// come through SetNaming.
NamingKind NamingControls::TargetKind() {
    NamingKind kind;
    kind.checkId = NamingIds::kTargetAutoNameCheck;
    kind.comboId = NamingIds::kTargetTemplateCombo;
    kind.numberEditId = NamingIds::kTargetNumberEdit;
    kind.spinId = NamingIds::kTargetNumberSpin;
    kind.firstTemplateText = NamingIds::kFirstTargetTemplate;
    return kind;
}

NamingKind NamingControls::SampleKind() {
    NamingKind kind;
    kind.checkId = NamingIds::kSampleAutoNameCheck;
    kind.comboId = NamingIds::kSampleTemplateCombo;
    kind.numberEditId = NamingIds::kSampleNumberEdit;
    kind.spinId = NamingIds::kSampleNumberSpin;
    kind.firstTemplateText = NamingIds::kFirstSampleTemplate;
    return kind;
}

bool NamingControls::HasNumber(const CString& nameTemplate) { return nameTemplate.Find("$N") >= 0; }

// UDM_SETRANGE takes the upper limit in the low word and the lower limit in the high word.
// SpinRange unpacks the same layout.
void NamingControls::InitCounter(const NamingKind& kind) {
    ::SendMessage(::GetDlgItem(m_dialog.m_hWnd, kind.spinId), UDM_SETRANGE, 0,
                  MAKELONG(static_cast<WORD>(NamingIds::kMaxCounter), 0));
    ShowCounter(kind);
}

void NamingControls::FillTemplateCombo(NamingKind& kind) {
    const HWND combo = ::GetDlgItem(m_dialog.m_hWnd, kind.comboId);
    const auto add = [combo](const CString& text, int data) {
        const auto at = static_cast<int>(::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString())));
        ::SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), data);
        return at;
    };
    ::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    add(loadedString(kind.firstTemplateText), NamingIds::kFirstTemplateOption);
    add(loadedString(NamingIds::kSecondTemplate), NamingIds::kSecondTemplateOption);
    kind.typedIndex = 0;
    if (kind.option == NamingIds::kTypedTemplateOption) kind.typedIndex = add(kind.nameTemplate, NamingIds::kTypedTemplateOption);
    // An option that matches none of the three leaves -1, which clears the combo box's selection.
    int line = -1;
    if (kind.option == NamingIds::kFirstTemplateOption) line = 0;
    if (kind.option == NamingIds::kSecondTemplateOption) line = 1;
    if (kind.option == NamingIds::kTypedTemplateOption) line = kind.typedIndex;
    ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(line), 0);
}

void NamingControls::TakeTemplateChoice(NamingKind& kind) {
    const HWND combo = ::GetDlgItem(m_dialog.m_hWnd, kind.comboId);
    const auto line = static_cast<int>(::SendMessage(combo, CB_GETCURSEL, 0, 0));
    // With no line selected the text is one the user typed, so the option changes and the stored
    // template is kept.
    if (line < 0) {
        kind.option = NamingIds::kTypedTemplateOption;
        return;
    }
    kind.option = static_cast<int>(::SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(line), 0));
    const auto length = static_cast<int>(::SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(line), 0));
    CString text;
    // The reported length excludes the terminating zero, hence the extra character in the buffer.
    // An error result is negative and, like length 0, gives an empty template.
    if (length > 0) {
        ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
        text.ReleaseBuffer(length);
    }
    kind.nameTemplate = text;
}

void NamingControls::EnableTemplate(const NamingKind& kind, bool enable) {
    ::EnableWindow(::GetDlgItem(m_dialog.m_hWnd, kind.comboId), enable ? TRUE : FALSE);
}

void NamingControls::EnableNumber(const NamingKind& kind, bool enable) {
    ::EnableWindow(::GetDlgItem(m_dialog.m_hWnd, kind.numberEditId), enable ? TRUE : FALSE);
    ::EnableWindow(::GetDlgItem(m_dialog.m_hWnd, kind.spinId), enable ? TRUE : FALSE);
}

// Pads to three digits without cutting longer numbers: 7 shows as 007, 1234 as 1234.
void NamingControls::ShowCounter(const NamingKind& kind) {
    CString text;
    text.Format("%03d", kind.counter);
    m_dialog.SetDlgItemText(kind.numberEditId, text);
}

void NamingControls::TemplateSelected(NamingKind& kind) {
    TakeTemplateChoice(kind);
    EnableNumber(kind, HasNumber(kind.nameTemplate));
}

// Keeps one list line that follows the typed text: the previous typed line is deleted and the new
// text added in its place. On the first typing there is no such line, and unless the rule is
// SelectAlways the edit's selection and caret are left alone and the length is not limited.
void NamingControls::TemplateTyped(NamingKind& kind, TypedLine rule) {
    const HWND combo = ::GetDlgItem(m_dialog.m_hWnd, kind.comboId);
    CString text;
    m_dialog.GetDlgItemText(kind.comboId, text);
    kind.nameTemplate = text;
    const bool select = kind.typedIndex != 0 || rule == TypedLine::SelectAlways;
    DWORD caret = static_cast<DWORD>(text.GetLength());
    // The caret is read before the line is deleted, because deleting the selected line can clear
    // the edit field. The end of the edit selection is what gets restored below.
    if (kind.typedIndex != 0) {
        DWORD start = 0;
        ::SendMessage(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&caret));
        ::SendMessage(combo, CB_DELETESTRING, static_cast<WPARAM>(kind.typedIndex), 0);
    }
    // After cutting, the old caret could lie beyond the text, so it moves to the new end.
    if (select && text.GetLength() > NamingIds::kMaxTypedTemplateLength) {
        text = text.Left(NamingIds::kMaxTypedTemplateLength);
        kind.nameTemplate = text;
        m_dialog.SetDlgItemText(kind.comboId, text);
        caret = static_cast<DWORD>(text.GetLength());
    }
    const auto line = static_cast<int>(::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString())));
    ::SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(line), NamingIds::kTypedTemplateOption);
    // Selecting the line rewrites the edit field and selects its text, so the caret has to be put
    // back afterwards. Otherwise the next key would replace everything typed.
    if (select) {
        ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(line), 0);
        ::SendMessage(combo, CB_SETEDITSEL, 0, MAKELONG(static_cast<WORD>(caret), static_cast<WORD>(caret)));
    }
    kind.typedIndex = line;
    EnableNumber(kind, HasNumber(text));
}

// The notification comes before the spin control changes its position, so the new value is worked
// out from the number on show plus the step: 007 and a step of 1 give 8. The result 0 lets the
// change go ahead.
void NamingControls::SpinStepped(NamingKind& kind, NMHDR* header, LRESULT* result) {
    const auto* step = reinterpret_cast<const NMUPDOWN*>(header);
    kind.counter = ReadNumber(kind) + step->iDelta;
    m_bSpinMoved = true;
    *result = 0;
}

void NamingControls::NumberChanged(NamingKind& kind) {
    if (!m_bInitialised) return;
    if (m_bSpinMoved) {
        // Cleared before ShowCounter, since setting the text can bring a nested change
        // notification. That call then takes the typing branch instead of coming back here.
        m_bSpinMoved = false;
        int low = 0;
        int high = 0;
        SpinRange(kind, low, high);
        // SpinStepped does not check limits, so a step past either end is brought back here.
        kind.counter = std::clamp(kind.counter, low, high);
        ShowCounter(kind);
    } else {
        CString text;
        m_dialog.GetDlgItemText(kind.numberEditId, text);
        // Extra digits are dropped from the end and the caret is set behind the last one kept. The
        // counter itself is not updated while typing; NumberLeft does that.
        if (text.GetLength() > NamingIds::kCounterDigits) {
            const HWND edit = ::GetDlgItem(m_dialog.m_hWnd, kind.numberEditId);
            m_dialog.SetDlgItemText(kind.numberEditId, text.Left(NamingIds::kCounterDigits));
            ::SendMessage(edit, EM_SETSEL, NamingIds::kCounterDigits, NamingIds::kCounterDigits);
        }
    }
    m_bPromptOpen = false;
}

// Takes the typed number over when the edit is left. A number within the limit is shown again with
// its padding, while one above it brings a message and returns the focus with the whole text
// selected. The counter holds the excessive number until the edit is left again or the spin
// control is used.
void NamingControls::NumberLeft(NamingKind& kind) {
    kind.counter = ReadNumber(kind);
    int minimum = 0;
    int maximum = 0;
    SpinRange(kind, minimum, maximum);
    if (kind.counter > maximum && !m_bPromptOpen) {
        // Set before the message box opens, because the box takes the focus and may cause this
        // method to be called again.
        m_bPromptOpen = true;
        // Leaving for Cancel must not be held up: the dialog is about to end without the counter.
        if (::GetFocus() != ::GetDlgItem(m_dialog.m_hWnd, IDCANCEL)) {
            CString low;
            CString high;
            low.Format("%d", minimum);
            high.Format("%d", maximum);
            AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_PARSE_INT_RANGE, low, high), MB_ICONEXCLAMATION,
                          AFX_IDP_PARSE_INT_RANGE);
            const HWND edit = ::GetDlgItem(m_dialog.m_hWnd, kind.numberEditId);
            ::SetFocus(edit);
            ::SendMessage(edit, EM_SETSEL, 0, -1);
        }
    } else {
        ShowCounter(kind);
    }
    m_bPromptOpen = false;
}

// Reads leading digits as decimal, so 012 is 12; an empty or non-numeric text gives 0.
int NamingControls::ReadNumber(const NamingKind& kind) const {
    CString text;
    m_dialog.GetDlgItemText(kind.numberEditId, text);
    return std::atoi(text);
}

void NamingControls::SpinRange(const NamingKind& kind, int& low, int& high) const {
    const auto range = static_cast<DWORD>(::SendMessage(::GetDlgItem(m_dialog.m_hWnd, kind.spinId), UDM_GETRANGE, 0, 0));
    // The casts to SHORT restore the sign of each 16-bit half. An up-down control may have its
    // upper limit below its lower one, so the two are put in order, as std::clamp requires.
    const int upper = static_cast<SHORT>(LOWORD(range));
    const int lower = static_cast<SHORT>(HIWORD(range));
    low = std::min(lower, upper);
    high = std::max(lower, upper);
}
