// Dialog data exchange: moving values between members and controls.

#include "mfc/CDataExchange.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CException.h"
#include "mfc/CWnd.h"
#include "mfc/ControlText.h"
#include "win32/CommonControls.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// Records the control before its value is checked, so that a later Fail knows where to put the
// focus. The result is null when the dialog has no such control.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    const HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    const HWND control = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which resets the flag.
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    // The focus moves only when saving, and only once a control has been prepared; a failure while
    // loading just throws.
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        const HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl);
        if (control) {
            ::SetFocus(control);
            // Selects the whole text, so that typing replaces the rejected entry.
            if (m_bEditLastControl) ::SendMessage(control, EM_SETSEL, 0, -1);
        }
    }
    AfxThrowUserException();
}

namespace {

using mfc::detail::windowText;

// Sets the text only when it differs, so that an unchanged control does not report a change.
void setWindowTextIfChanged(HWND hwnd, const std::string& text) {
    if (windowText(hwnd) != text) ::SetWindowText(hwnd, text.c_str());
}

// Returns a view into the caller's text, which must outlive it. Text of blanks alone comes back
// empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A whole number with optional blanks around it and an optional sign.
template <class T>
bool parseWhole(std::string_view text, T& out) {
    text = trimmed(text);
    // from_chars accepts a minus sign but no plus, so "+12" is reduced to "12" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    if constexpr (std::is_unsigned_v<T>) {
        if (text.front() == '-') return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: "12x" parses as 12 but stops before the end, and "300" for a BYTE
    // reports out of range.
    return error == std::errc() && end == text.data() + text.size();
}

// The decimal separator is a point whatever the locale: "1.5" and "1e3" are accepted, while "1,5"
// stops at the comma and is refused.
template <class T>
bool parseReal(std::string_view text, T& out) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

template <class T>
void exchangeWhole(CDataExchange* pDX, int nIDC, T& value) {
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // Parsing into a local keeps the member unchanged when the entry is refused, since Fail
        // leaves by an exception.
        T parsed{};
        if (!parseWhole(windowText(control), parsed)) {
            AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_PARSE_INT), MB_ICONEXCLAMATION, AFX_IDP_PARSE_INT);
            pDX->Fail();
        }
        value = parsed;
    } else {
        // to_string promotes a BYTE to int, so 65 is shown as "65" and not as a letter.
        setWindowTextIfChanged(control, std::to_string(value));
    }
}

template <class T>
void exchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits) {
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        T parsed{};
        if (!parseReal(windowText(control), parsed)) {
            AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_PARSE_REAL), MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
            pDX->Fail();
        }
        value = parsed;
    } else {
        char text[64];
        // At 6 digits a float 0.1 shows as "0.1" rather than 0.100000001, and 1234567 as
        // "1.23457e+06". to_chars writes no terminating null, so the string is built up to
        // result.ptr.
        const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
        setWindowTextIfChanged(control, std::string(text, result.ptr));
    }
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { exchangeWhole(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { exchangeWhole(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { exchangeWhole(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { exchangeWhole(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { exchangeWhole(pDX, nIDC, value); }
// digits10 is the number of decimal digits the type is sure to preserve: 6 for float here and 15
// for double below.
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { exchangeReal(pDX, nIDC, value, std::numeric_limits<float>::digits10); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { exchangeReal(pDX, nIDC, value, std::numeric_limits<double>::digits10); }

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // Any text is accepted, so this overload never fails validation.
        value = CString(windowText(control));
    } else {
        setWindowTextIfChanged(control, value.str());
    }
}

// Exchanges 0 for unchecked, 1 for checked and 2 for indeterminate. When loading, a value outside
// that range, such as 5, is shown as unchecked.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    } else {
        ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value < 0 || value > 2 ? 0 : value), 0);
    }
}

// Exchanges the zero-based position of the checked button: with the second of three checked, index
// is 1. Saving gives -1 when none is checked, and loading -1 clears them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& index) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) index = -1;
    // The radio buttons of the group that begins with nIDC, in order.
    int i = 0;
    // The body runs before the WS_GROUP test because the first button normally carries that style
    // itself; the next control with it begins another group and ends the loop.
    do {
        if (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                // The index < 0 test keeps the first checked button if several are checked.
                if (index < 0 && ::SendMessage(control, BM_GETCHECK, 0, 0) != 0) index = i;
            } else {
                ::SendMessage(control, BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            // Only radio buttons are counted, so a label or edit field between them does not shift
            // the positions.
            ++i;
        }
        control = ::GetWindow(control, GW_HWNDNEXT);
    } while (control && !(::GetWindowLong(control, GWL_STYLE) & WS_GROUP));
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // Becomes CB_ERR (-1) when nothing is selected; loading -1 clears the selection in turn.
        index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
    } else {
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

namespace {

// Prefers the text shown in the control, typed or selected, and falls back to the selected list
// entry when the control reports no window text.
void saveComboText(HWND control, CString& value) {
    if (::GetWindowTextLength(control) > 0) {
        value = CString(windowText(control));
        return;
    }
    const auto index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
    value = mfc::detail::itemText(control, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

}  // namespace

// Loading selects the first entry that begins with value, so "Ann" may select "Anna". When no
// entry fits, the text is put in the control itself.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        saveComboText(control, value);
    } else if (::SendMessage(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
        setWindowTextIfChanged(control, value.str());
    }
}

// Differs from DDX_CBString only in loading, where the whole entry must match: "Ann" leaves "Anna"
// unselected and becomes the control's text instead.
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        saveComboText(control, value);
        return;
    }
    // Starting at -1 searches the list from its first entry.
    const LRESULT found = ::SendMessage(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    if (found != CB_ERR) {
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    } else {
        setWindowTextIfChanged(control, value.str());
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        index = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
    } else {
        ::SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

// Loading selects by prefix, as the combo box version does, but a list box has no text field to
// fall back on, so the selection stays as it was when nothing matches.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const auto index = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
        value = mfc::detail::itemText(control, LB_GETTEXTLEN, LB_GETTEXT, index);
    } else {
        ::SendMessage(control, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    }
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value) {
    const HWND control = pDX->PrepareCtrl(nIDC);
    SYSTEMTIME st;
    if (pDX->m_bSaveAndValidate) {
        // A picker whose check box is cleared answers GDT_NONE, and value then keeps its former
        // time.
        if (::SendMessage(control, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) == GDT_VALID) {
            // CTime counts whole seconds, so the milliseconds are left out.
            value = CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
        }
    } else {
        st.wYear = static_cast<WORD>(value.GetYear());
        st.wMonth = static_cast<WORD>(value.GetMonth());
        st.wDay = static_cast<WORD>(value.GetDay());
        st.wHour = static_cast<WORD>(value.GetHour());
        st.wMinute = static_cast<WORD>(value.GetMinute());
        st.wSecond = static_cast<WORD>(value.GetSecond());
        ::SendMessage(control, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // The exchange runs for loading and again for saving, but a control is attached only once;
    // later passes stop here.
    if (rControl.m_hWnd) return;
    const HWND control = pDX->PrepareCtrl(nIDC);
    // A missing control or a failed subclassing ends the exchange by exception, since the member
    // would have no window to work on.
    if (!control || !rControl.SubclassWindow(control)) pDX->Fail();
}
