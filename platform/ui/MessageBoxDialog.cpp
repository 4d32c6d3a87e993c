#include "ui/MessageBoxDialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gdi/DeviceContext.h"
#include "gdi/DialogFonts.h"
#include "gdi/Icons.h"
#include "gdi/Painting.h"
#include "gdi/Text.h"
#include "mfc/CDialog.h"
#include "ui/ScreenSession.h"
#include "win32/ControlStyles.h"
#include "win32/Focus.h"
#include "win32/Window.h"

namespace ui::detail {

namespace {

struct Button {
    int id;
    const char* text;
};

// The buttons of each box type (MB_TYPEMASK), left to right.
const std::vector<Button>& buttonsOf(UINT type) {
    static const std::vector<Button> kButtons[] = {
        {{IDOK, "OK"}},
        {{IDOK, "OK"}, {IDCANCEL, "Cancel"}},
        {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}},
        {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}},
        {{IDYES, "&Yes"}, {IDNO, "&No"}},
        {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}},
        {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}},
    };
    const UINT kind = type & MB_TYPEMASK;
    return kButtons[kind < std::size(kButtons) ? kind : 0];
}

// Dialog units: the margin, a button's size and the gap between buttons, the gap above the buttons, the
// icon's size (its 32 pixels) and the gap right of it.
constexpr short kMargin = 7;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr short kButtonGap = 4;
constexpr short kTextGap = 10;
constexpr short kIconWidth = 22;
constexpr short kIconHeight = 20;
constexpr short kIconGap = 8;
// Pixels: where a long line of the text wraps.
constexpr int kWrapWidth = 450;
constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 0x0014;

// The system icon of the box's MB_ICON... kind; null for none.
LPCSTR iconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

// The text's size in dialog units, as the dialog's font shows it.
SIZE textSizeInUnits(const std::string& text) {
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, gdi::dialogFont(nullptr, 0));
    RECT r{0, 0, kWrapWidth, 0};
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ReleaseDC(nullptr, dc);
    const LONG dialogUnits = GetDialogBaseUnits();
    const int baseX = LOWORD(static_cast<DWORD>(dialogUnits));
    const int baseY = HIWORD(static_cast<DWORD>(dialogUnits));
    return SIZE{((r.right - r.left) * 4 + baseX - 1) / baseX + 1, ((r.bottom - r.top) * 8 + baseY - 1) / baseY};
}

class CMessageBoxDialog : public CDialog {
public:
    explicit CMessageBoxDialog(const AfxMessageBoxRequest& request)
        : m_text(request.text.str()), m_caption(request.caption.str()), m_type(request.type),
          m_buttons(buttonsOf(request.type)), m_icon(iconOf(request.type)) {
        const SIZE text = textSizeInUnits(m_text);
        const auto count = static_cast<short>(m_buttons.size());
        const short row = static_cast<short>(count * kButtonWidth + (count - 1) * kButtonGap);
        // The icon stands left of the text, the text in the middle of the icon's height when shorter.
        const short textLeft = static_cast<short>(kMargin + (m_icon ? kIconWidth + kIconGap : 0));
        const short bodyHeight = static_cast<short>(std::max<LONG>(text.cy, m_icon ? kIconHeight : 0));
        const short textTop = static_cast<short>(kMargin + (bodyHeight - text.cy) / 2);
        const short width = static_cast<short>(std::max<LONG>(textLeft + text.cx + kMargin, row + 2 * kMargin));
        const short buttonsTop = static_cast<short>(kMargin + bodyHeight + kTextGap);
        if (m_icon) m_items.push_back({"Static", kIconId, "", WS_CHILD | WS_VISIBLE | SS_ICON, 0, kMargin, kMargin, kIconWidth, kIconHeight});
        m_items.push_back({"Static", kTextId, m_text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, textLeft,
                           textTop, static_cast<short>(text.cx), static_cast<short>(text.cy)});
        const std::size_t defaultIndex = std::min<std::size_t>((request.type & MB_DEFMASK) >> 8, m_buttons.size() - 1);
        m_defaultId = m_buttons[defaultIndex].id;
        short x = static_cast<short>((width - row) / 2);
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            // The buttons are one group: the arrow keys go round them.
            const DWORD kind = (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (i == 0 ? WS_GROUP : 0);
            m_items.push_back({"Button", m_buttons[i].id, m_buttons[i].text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, 0, x,
                               buttonsTop, kButtonWidth, kButtonHeight});
            x = static_cast<short>(x + kButtonWidth + kButtonGap);
        }
        m_template = DialogTemplate{0,
                                    m_caption.c_str(),
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                    0,
                                    0,
                                    0,
                                    width,
                                    static_cast<short>(buttonsTop + kButtonHeight + kMargin),
                                    "",
                                    0,
                                    m_items.data(),
                                    m_items.size()};
    }

    int Run(HWND owner) {
        CWnd* ownerWnd = owner ? CWnd::FromHandle(owner) : nullptr;
        return static_cast<int>(AfxRunModalWindow(*this, owner, 0, [&] { return CreateIndirect(&m_template, ownerWnd); }));
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDefID(static_cast<UINT>(m_defaultId));
        if (m_icon) SendDlgItemMessage(kIconId, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, m_icon)));
        if (const HWND button = ::GetDlgItem(m_hWnd, m_defaultId)) ::SetFocus(button);
        return FALSE;
    }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        const int id = LOWORD(wParam);
        if (message != WM_COMMAND || (!hasButton(id) && id != IDCANCEL))
            return CDialog::OnWndMsg(message, wParam, lParam, pResult);
        if (hasButton(id)) EndDialog(id);
        // Esc and the close box: Cancel where there is one, OK on a box with only OK, else nothing.
        else if ((m_type & MB_TYPEMASK) == MB_OK) EndDialog(IDOK);
        if (pResult) *pResult = 0;
        return TRUE;
    }

private:
    bool hasButton(int id) const {
        return std::any_of(m_buttons.begin(), m_buttons.end(), [id](const Button& b) { return b.id == id; });
    }

    std::string m_text;
    std::string m_caption;
    UINT m_type;
    std::vector<Button> m_buttons;
    LPCSTR m_icon;
    std::vector<DialogItemTemplate> m_items;
    DialogTemplate m_template{};
    int m_defaultId = IDOK;
};

}  // namespace

int runMessageBox(const AfxMessageBoxRequest& request) {
    HWND owner = request.owner;
    while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = GetParent(owner);
    // Without an owner of its own (or one out of sight) the box belongs where a dialog would: the main
    // window's last active pop-up, which it keeps disabled while it waits. Before the main window shows (a
    // box over a dialog of the start-up) that is the window the person works in.
    const auto usable = [](HWND w) { return w && IsWindowVisible(w) && IsWindowEnabled(w); };
    if (!owner || !IsWindowVisible(owner)) {
        owner = AfxModalOwner(nullptr);
        const ScreenSession* session = ScreenSession::current();
        if (!usable(owner)) owner = session && usable(session->activeWindow()) ? session->activeWindow() : nullptr;
    }
    CMessageBoxDialog box(request);
    const int answer = box.Run(owner);
    return answer > 0 ? answer : AfxDefaultMessageBoxAnswer(request.type);
}

}  // namespace ui::detail
