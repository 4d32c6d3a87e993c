#pragma once
// Dialog data exchange: DDX_ functions move values between a dialog's members and its controls, DDV_
// functions check them. On the way out (m_bSaveAndValidate) a value that cannot be read or that fails its
// check shows the framework's prompt, puts the focus back on the control and ends the exchange (Fail); the
// dialog then stays open.

#include "mfc/CString.h"
#include "mfc/CTime.h"
#include "win32/WinTypes.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control's window; remembered as the one a failing check goes back to.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Gives the focus (and, for an edit, the whole text selected) back to the last control and throws a
    // CUserException.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

// Numbers and texts of a control's window text. Numbers are read and written in the "C" form ('.' as the
// decimal point), doubles with 15 significant digits and floats with 6.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);

// Check box state: 0, 1 or 2 (indeterminate).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first radio button of its group; value the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Saving: the box's text (or its selected item); loading: selects the first item that begins with the text,
// or else puts the text into the box's edit.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value);
// Binds the control object to the control (once): its messages reach the object from then on.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Range checks; they only check on the way out.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
// On the way in, also limits the edit (or combo box) last exchanged to nChars characters.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
