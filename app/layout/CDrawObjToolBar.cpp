/*
 * Reads a numbered list of embeddable controls from an INI file when the toolbar is constructed,
 * then turns the entries into check buttons when AddObjectButtons is called. The entry array and
 * the two text vectors share one index, and a button's command is kFirstCommand plus that index,
 * which is how a tooltip request finds its texts again. The current index, set from outside,
 * selects the entry whose class, colour and interface numbers the getters report. A file-level
 * pointer holds the toolbar constructed last until that one is destroyed.
 */
#include "CDrawObjToolBar.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "CMainFrame.h"
#include "com/ClassRegistry.h"
#include "gdi/Images.h"
#include "win32/Module.h"
#include "win32/PrivateProfile.h"
#include "win32/ToolTips.h"

IMPLEMENT_DYNAMIC(CDrawObjToolBar, CToolBar)

namespace {

CDrawObjToolBar* s_pMainToolBar = nullptr;

// The leading number of a value as atoi reads it: blanks, a sign and digits; 0 without digits. A number
// too large for an int is held at the nearest end.
int LeadingInt(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    const bool negative = *text == '-';
    // The sign is skipped here because from_chars accepts no plus. "-12abc" leaves the digits
    // "12", which are negated to -12 below.
    if (*text == '-' || *text == '+') ++text;
    const char* end = text;
    while (*end >= '0' && *end <= '9') ++end;
    long long value = 0;
    // Without digits from_chars fails and leaves value at 0. Digits too many even for a long long
    // become LLONG_MAX, so the clamp still ends at INT_MAX, or at INT_MIN after a minus.
    if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range) value = LLONG_MAX;
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A missing section or key gives an empty string. The size includes the terminating NUL, so at
// most size - 1 characters come back.
std::string ReadText(const char* section, const char* key, DWORD size, const std::string& file) {
    std::vector<char> buffer(size, '\0');
    GetPrivateProfileString(section, key, "", buffer.data(), size, file.c_str());
    return buffer.data();
}

}  // namespace

CDrawObjToolBar::CDrawObjToolBar(const CString& folder) {
    ReadComponentList(static_cast<const char*>(folder));
    s_pMainToolBar = this;
}

CDrawObjToolBar::~CDrawObjToolBar() {
    // An older toolbar destroyed after a newer one was constructed must not clear the newer one's
    // pointer.
    if (s_pMainToolBar == this) s_pMainToolBar = nullptr;
    m_menuTexts.clear();
    m_helpTexts.clear();
}

CString CDrawObjToolBar::ProgramFolder() { return programFolder().c_str(); }

CDrawObjToolBar* CDrawObjToolBar::GetMainToolBar() { return s_pMainToolBar; }

void CDrawObjToolBar::ReadComponentList(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    const std::string file = folder + "COMDEF.INI";
    // Sections count from 1 and entries from 0, so COM-1 fills entry 0. The first gap ends the
    // list, and the limit keeps the index inside the fixed array.
    for (int n = 1; n <= kMaxEntries; ++n) {
        char section[16];
        std::snprintf(section, sizeof section, "COM-%d", n);
        const std::string progId = ReadText(section, "PROGID", kTextBuffer, file);
        if (progId.empty()) break;
        Entry& entry = m_entries[static_cast<std::size_t>(m_nEntries)];
        // ProgIDs are plain ASCII names: widened character by character.
        entry.progId.assign(progId.begin(), progId.end());
        // Kept whole, however long the program's folder is.
        entry.bitmapPath = folder + ReadText(section, "BMPFILE", kTextBuffer, file);
        m_helpTexts.emplace_back(ReadText(section, "HELPTEXT", kHelpBuffer, file).c_str());
        entry.colorId = LeadingInt(ReadText(section, "COLORID", kTextBuffer, file).c_str());
        entry.intfId = LeadingInt(ReadText(section, "INTFID", kTextBuffer, file).c_str());
        m_menuTexts.emplace_back(ReadText(section, "MNSTR", kTextBuffer, file).c_str());
        // Counted only after both texts are appended, so every index below m_nEntries is valid in
        // the array and in both vectors.
        ++m_nEntries;
    }
}

void CDrawObjToolBar::AddObjectButtons() {
    for (int i = 0; i < m_nEntries; ++i) {
        Entry& entry = m_entries[static_cast<std::size_t>(i)];
        std::string path = entry.bitmapPath;
        std::replace(path.begin(), path.end(), '\\', '/');
        auto handle = static_cast<HBITMAP>(::LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        // A skipped entry still uses up its command number: if the second of three bitmaps fails,
        // the buttons are 51101 and 51103, and each still leads to its own entry.
        if (handle == nullptr) continue;
        entry.bitmap = std::make_unique<CBitmap>();
        // The CBitmap takes over the loaded handle and stays in the entry, so the image lives as
        // long as the toolbar.
        entry.bitmap->Attach(handle);
        TBBUTTON button;
        button.iBitmap = AddBitmap(1, entry.bitmap.get());
        button.idCommand = static_cast<int>(kFirstCommand) + i;
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = TBSTYLE_CHECK;
        AddButtons(1, &button);
    }
}

CString CDrawObjToolBar::GetMenuText(int index) const {
    return index >= 0 && index < m_nEntries ? m_menuTexts[static_cast<std::size_t>(index)] : CString();
}

CString CDrawObjToolBar::GetHelpText(int index) const {
    return index >= 0 && index < m_nEntries ? m_helpTexts[static_cast<std::size_t>(index)] : CString();
}

const std::string& CDrawObjToolBar::GetBitmapPath(int index) const {
    static const std::string none;
    return index >= 0 && index < m_nEntries ? m_entries[static_cast<std::size_t>(index)].bitmapPath : none;
}

const CDrawObjToolBar::Entry* CDrawObjToolBar::Current() const {
    // Checked against the array's size, not the number of entries read: an unfilled slot yields an
    // empty ProgID and zeros.
    return m_nCurrentIndex >= 0 && m_nCurrentIndex < kMaxEntries ? &m_entries[static_cast<std::size_t>(m_nCurrentIndex)] : nullptr;
}

bool CDrawObjToolBar::GetClassId(CLSID& clsid) const {
    const Entry* entry = Current();
    if (entry == nullptr || entry->progId.empty()) return false;
    // Only classes the program registered are found; nothing is loaded because of the name.
    return SUCCEEDED(::CLSIDFromProgID(entry->progId.c_str(), &clsid));
}

// Succeeds even without a current entry, giving 0, so the return value does not tell whether one
// is selected.
bool CDrawObjToolBar::GetColorId(int& colorId) const {
    const Entry* entry = Current();
    colorId = entry != nullptr ? entry->colorId : 0;
    return true;
}

bool CDrawObjToolBar::GetIntfId(int& intfId) const {
    const Entry* entry = Current();
    intfId = entry != nullptr ? entry->intfId : 0;
    return true;
}

BOOL CDrawObjToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == TTN_NEEDTEXT) return OnToolTipText(header, pResult);
    return CToolBar::OnNotify(wParam, lParam, pResult);
}

BOOL CDrawObjToolBar::OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* tip = reinterpret_cast<NMTTDISPINFO*>(pNMHDR);
    if (tip->uFlags == 0) return FALSE;
    const auto id = static_cast<UINT>(pNMHDR->idFrom);
    // With three entries only 51101 to 51103 pass. The check must come before the subtraction,
    // whose result indexes the text vectors directly.
    if (id < kFirstCommand || id >= kFirstCommand + static_cast<UINT>(m_nEntries)) return FALSE;
    const auto index = static_cast<std::size_t>(id - kFirstCommand);
    // strncpy writes no NUL when the text fills the limit, so the terminator comes from this
    // clearing.
    std::memset(tip->szText, 0, sizeof tip->szText);
    std::strncpy(tip->szText, m_menuTexts[index], kMaxTipText);
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) frame->SetStatusText(m_helpTexts[index]);
    if (pResult != nullptr) *pResult = 0;
    return TRUE;
}
