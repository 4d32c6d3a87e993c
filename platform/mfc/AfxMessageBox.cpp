#include "mfc/AfxMessageBox.h"

#include <array>
#include <mutex>

namespace {

struct Recorder {
    std::mutex mutex;
    std::vector<AfxMessageBoxRecord> records;
};

Recorder& recorder() {
    static Recorder instance;
    return instance;
}

// The answer of the button that has the focus when the box opens: the one MB_DEFBUTTONn names, or the
// first when the box has fewer buttons.
int defaultAnswer(UINT type) {
    static constexpr std::array<std::array<int, 3>, 7> buttons = {{
        {IDOK, 0, 0},                        // MB_OK
        {IDOK, IDCANCEL, 0},                 // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},        // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},             // MB_YESNOCANCEL
        {IDYES, IDNO, 0},                    // MB_YESNO
        {IDRETRY, IDCANCEL, 0},              // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},  // MB_CANCELTRYCONTINUE
    }};
    const UINT kind = type & MB_TYPEMASK;
    if (kind >= buttons.size()) return IDOK;
    const auto& row = buttons[kind];
    const UINT index = (type & MB_DEFMASK) >> 8;
    return (index < row.size() && row[index] != 0) ? row[index] : row[0];
}

}  // namespace

int AfxMessageBox(const char* text, UINT type, UINT helpId) {
    const int answer = defaultAnswer(type);
    Recorder& r = recorder();
    std::lock_guard lock(r.mutex);
    r.records.push_back({CString(text), type, helpId, answer});
    return answer;
}

int AfxMessageBox(UINT idPrompt, UINT type, UINT helpId) {
    CString text;
    text.LoadString(idPrompt);
    return AfxMessageBox(text.GetString(), type, helpId == static_cast<UINT>(-1) ? idPrompt : helpId);
}

std::vector<AfxMessageBoxRecord> AfxGetMessageBoxRecords() {
    Recorder& r = recorder();
    std::lock_guard lock(r.mutex);
    return r.records;
}

void AfxClearMessageBoxRecords() {
    Recorder& r = recorder();
    std::lock_guard lock(r.mutex);
    r.records.clear();
}
