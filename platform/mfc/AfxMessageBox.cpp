/*
 * Turns a message box call into a request, gets an answer for it and records both. MessageBox and
 * the two AfxMessageBox overloads only fill in the request; AfxShowMessageBox does the rest,
 * asking the installed presenter or falling back on the default button. The presenter and the name
 * source are atomics and the records have a mutex, so boxes may come from several threads, while
 * the current library name belongs to one thread.
 */
#include "mfc/AfxMessageBox.h"

#include <array>
#include <atomic>
#include <mutex>
#include <utility>

namespace {

struct Recorder {
    std::mutex mutex;
    std::vector<AfxMessageBoxRecord> records;
};

// Built on first use, so a box shown while other files' statics are still being initialised finds
// the mutex and the list ready.
Recorder& recorder() {
    static Recorder instance;
    return instance;
}

// The buttons of each box type, in order.
constexpr std::array<std::array<int, 3>, 7> kButtons = {{
    {IDOK, 0, 0},                        // MB_OK
    {IDOK, IDCANCEL, 0},                 // MB_OKCANCEL
    {IDABORT, IDRETRY, IDIGNORE},        // MB_ABORTRETRYIGNORE
    {IDYES, IDNO, IDCANCEL},             // MB_YESNOCANCEL
    {IDYES, IDNO, 0},                    // MB_YESNO
    {IDRETRY, IDCANCEL, 0},              // MB_RETRYCANCEL
    {IDCANCEL, IDTRYAGAIN, IDCONTINUE},  // MB_CANCELTRYCONTINUE
}};

// Constant-initialised, so a presenter installed during another file's static initialisation is
// not overwritten afterwards.
std::atomic<AfxMessageBoxPresenter> g_presenter{nullptr};
std::atomic<AfxAppNameSource> g_appName{nullptr};
thread_local const char* t_currentAppName = nullptr;

CString appName() {
    if (t_currentAppName != nullptr) return t_currentAppName;
    const AfxAppNameSource source = g_appName.load();
    const char* name = source ? source() : nullptr;
    return name ? name : "";
}

}  // namespace

void AfxSetMessageBoxPresenter(AfxMessageBoxPresenter presenter, AfxAppNameSource appName) {
    g_presenter = presenter;
    g_appName = appName;
}

// Only the pointer is kept: the name must outlive its use here. Passing the returned name back
// afterwards lets nested calls restore the outer library's name.
const char* AfxSetCurrentAppName(const char* name) { return std::exchange(t_currentAppName, name); }

// MB_YESNOCANCEL with MB_DEFBUTTON2 is 0x103: row 3, index 1, IDNO. MB_YESNO with MB_DEFBUTTON3 is
// 0x204: index 2 of row 4 is an empty place, so the first button, IDYES, is taken.
int AfxDefaultMessageBoxAnswer(UINT type) {
    const UINT kind = type & MB_TYPEMASK;
    if (kind >= kButtons.size()) return IDOK;
    const auto& row = kButtons[kind];
    const UINT index = (type & MB_DEFMASK) >> 8;
    return (index < row.size() && row[index] != 0) ? row[index] : row[0];
}

bool AfxMessageBoxHasButton(UINT type, int answer) {
    const UINT kind = type & MB_TYPEMASK;
    if (answer == IDHELP && (type & MB_HELP)) return true;
    if (kind >= kButtons.size()) return answer == IDOK;
    for (int button : kButtons[kind]) {
        // Zero marks an empty place in a row, so an answer of 0 must not match it.
        if (button != 0 && button == answer) return true;
    }
    return false;
}

// The presenter runs before the lock is taken, so a box may stay open without blocking other
// threads' records, and one shown from inside the presenter does not deadlock. Such an inner box
// is recorded before the outer one.
int AfxShowMessageBox(const AfxMessageBoxRequest& request) {
    const AfxMessageBoxPresenter presenter = g_presenter.load();
    int answer = presenter ? presenter(request) : AfxDefaultMessageBoxAnswer(request.type);
    // A person can only press a button the box has.
    if (!AfxMessageBoxHasButton(request.type, answer)) answer = AfxDefaultMessageBoxAnswer(request.type);
    Recorder& r = recorder();
    std::lock_guard lock(r.mutex);
    r.records.push_back({request.text, request.type, request.helpId, answer, request.textId, request.caption});
    return answer;
}

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    AfxMessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = caption ? CString(caption) : appName();
    request.type = type;
    return AfxShowMessageBox(request);
}

int AfxMessageBox(const char* text, UINT type, UINT helpId) {
    AfxMessageBoxRequest request;
    request.text = text;
    request.caption = appName();
    request.type = type;
    request.helpId = helpId;
    return AfxShowMessageBox(request);
}

int AfxMessageBox(UINT idPrompt, UINT type, UINT helpId) {
    AfxMessageBoxRequest request;
    request.text.LoadString(idPrompt);
    request.caption = appName();
    request.type = type;
    request.textId = idPrompt;
    // A help id of -1 stands for the prompt's own id; the default argument 0 is kept as 0.
    request.helpId = helpId == static_cast<UINT>(-1) ? idPrompt : helpId;
    return AfxShowMessageBox(request);
}

std::vector<AfxMessageBoxRecord> AfxGetMessageBoxRecords() {
    Recorder& r = recorder();
    std::lock_guard lock(r.mutex);
    // The copy is made while the lock is still held, so the caller can walk it as new boxes are
    // recorded.
    return r.records;
}

void AfxClearMessageBoxRecords() {
    Recorder& r = recorder();
    std::lock_guard lock(r.mutex);
    r.records.clear();
}
