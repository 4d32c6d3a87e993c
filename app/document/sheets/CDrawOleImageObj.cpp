/*
 * Shows one measurement's picture in a control and marks the measuring position on it. SetData
 * clears the control and turns the saved source and unlinked flag into a SingleEntryChoice, which
 * is given PushPicture and ClearAll as callbacks. PushPicture sends the path, then the position
 * and colour of the mark.
 */
#include "CDrawOleImageObj.h"

#include <cfloat>

#include "ItemComposite.h"
#include "SingleEntryChoice.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawOleImageObj, CDrawOleObj, 0)

namespace {

constexpr WORD kImageMinorWritten = 1;

}  // namespace

CDrawOleImageObj::CDrawOleImageObj() : CDrawOleImageObj(CRect(0, 0, 0, 0)) {}

CDrawOleImageObj::CDrawOleImageObj(const CRect& position) : CDrawOleObj(position) {
    m_kind = kKind;
    m_versionMinor = kImageMinorWritten;
}

void CDrawOleImageObj::Serialize(CArchive& ar) {
    // An object loaded from an older record may carry a lower minor number; it is raised before
    // the base part is written so that the version matches the two fields that follow.
    if (ar.IsStoring()) m_versionMinor = kImageMinorWritten;
    CDrawOleObj::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_source << m_useUnlinked;
    } else if (GetVersion() > 65536L) {
        ar >> m_source >> m_useUnlinked;
    }
}

CDrawObj* CDrawOleImageObj::Clone(int page, CSheetDocument* pDoc) {
    return CloneObject(page, pDoc, [](const CDrawOleObj& from, CDrawOleObj& to) {
        const auto& source = static_cast<const CDrawOleImageObj&>(from);
        auto& copy = static_cast<CDrawOleImageObj&>(to);
        copy.m_source = source.m_source;
        copy.m_useUnlinked = source.m_useUnlinked;
    });
}

void CDrawOleImageObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                               const std::vector<int>&, int) {
    ClearAll();
    SingleEntryChoice choice;
    choice.fromTargets = m_source == 0;
    choice.fromSamples = m_source != 0;
    choice.useUnlinked = m_useUnlinked != 0;
    choice.Run(
        targets, samples, [this](ItemComposite& entry) { PushPicture(entry); }, [this] { ClearAll(); });
}

void CDrawOleImageObj::PushPicture(ItemComposite& entry) {
    const CString path = entry.GetFirstPicturePath();
    // Without a path the control is not called, but the position below is still looked up and may
    // be sent.
    if (!path.IsEmpty()) SetPath(path);
    // FLT_MAX stands for "no position". If either coordinate still holds it after the lookup,
    // neither the mark's position nor its colour is sent, though the path may already have been.
    float x = FLT_MAX;
    float y = FLT_MAX;
    entry.GetFirstPicturePosition(x, y);
    if (x == FLT_MAX || y == FLT_MAX) return;
    SetMesPosition(x, y);
    SetMarkColor(entry.GetFirstMarkColor());
}

void CDrawOleImageObj::ClearAll() {
    CallMethod("clearFile", {});
    CallMethod("clearMark", {});
}

void CDrawOleImageObj::SetPath(const CString& path) { CallMethod("setPath", {LateBoundArgument::Text(path)}); }

void CDrawOleImageObj::SetMesPosition(float x, float y) {
    CallMethod("setMesPosition", {LateBoundArgument::R4(x), LateBoundArgument::R4(y)});
}

void CDrawOleImageObj::SetMarkColor(UINT colour) { CallMethod("setMarkColor", {LateBoundArgument::Uint(colour)}); }
