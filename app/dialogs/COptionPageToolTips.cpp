/*
 * Keeps one tooltip control per path edit, keyed by the edit's control id and owned by the map.
 * Start has to run before the other methods find anything for an edit; until then Update does
 * nothing and Find gives null. The tooltips show only if the page passes its messages to Relay.
 */
#include "COptionPageToolTips.h"

#include "win32/ToolTips.h"

void COptionPageToolTips::Start(CWnd* page, int editId, const CString& path) {
    CWnd* edit = page != nullptr ? page->GetDlgItem(editId) : nullptr;
    if (edit == nullptr) return;
    auto tip = std::make_unique<CToolTipCtrl>();
    // A path's "&" is a letter of the path, not the mark of an underlined one.
    tip->Create(page, TTS_NOPREFIX);
    tip->AddTool(edit, path);
    tip->Activate(TRUE);
    // Starting again for the same edit replaces its tooltip and destroys the earlier one.
    m_tips[editId] = std::move(tip);
}

void COptionPageToolTips::Update(CWnd* page, int editId, const CString& path) {
    const auto it = m_tips.find(editId);
    CWnd* edit = page != nullptr ? page->GetDlgItem(editId) : nullptr;
    if (it == m_tips.end() || edit == nullptr) return;
    it->second->UpdateTipText(path, edit);
}

void COptionPageToolTips::Relay(MSG* pMsg) {
    for (auto& [id, tip] : m_tips) tip->RelayEvent(pMsg);
}

CString COptionPageToolTips::GetText(CWnd* page, int editId) const {
    CString text;
    const auto it = m_tips.find(editId);
    CWnd* edit = page != nullptr ? page->GetDlgItem(editId) : nullptr;
    // The tooltip is asked for its present text, so the result follows any Update.
    if (it != m_tips.end() && edit != nullptr) it->second->GetText(text, edit);
    return text;
}

const CToolTipCtrl* COptionPageToolTips::Find(int editId) const {
    const auto it = m_tips.find(editId);
    return it != m_tips.end() ? it->second.get() : nullptr;
}
