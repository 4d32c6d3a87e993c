// The template's picture: found after the format marker of the file's header, painted in control 1703.

#include <array>

#include "CLumetraApp.h"
#include "CSelectDocumentDlg.h"
#include "gdi/CDC.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"

namespace {

constexpr std::array<BYTE, 4> kMarker = {0x55, 0x66, 0x77, 0x88};
constexpr const char* kReadError = "Read error 1";

}  // namespace

bool CSelectDocumentDlg::LoadTemplatePreview(const CString& path) {
    CLumetraApp* app = GetLumetraApp();
    // A template without a picture of its own shows none, not the picture of the template chosen before.
    if (app != nullptr) app->FreePreviewBitmap();
    if (path.IsEmpty()) return true;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return false;
    bool read = false;
    try {
        read = ReadPreviewAfterMarker(file);
    } catch (CException* e) {
        e->Delete();
    }
    file.Close();
    if (!read) {
        if (app != nullptr) app->FreePreviewBitmap();
        AfxMessageBox(kReadError, MB_OK);
        return false;
    }
    return true;
}

bool CSelectDocumentDlg::ReadPreviewAfterMarker(CFile& file) {
    std::size_t matched = 0;
    BYTE byte = 0;
    while (file.Read(&byte, 1) == 1) {
        // A byte that breaks a partial match is not tried as the start of a new one.
        matched = byte == kMarker[matched] ? matched + 1 : 0;
        if (matched == kMarker.size()) {
            CLumetraApp* app = GetLumetraApp();
            return app != nullptr && app->ReadPreviewBitmap(&file);
        }
    }
    return true;
}

void CSelectDocumentDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
    if (nIDCtl != kPreview || lpDrawItemStruct == nullptr) return;
    CLumetraApp* app = GetLumetraApp();
    if (m_bPreviewLoaded && app != nullptr && app->m_dib.HasImage())
        app->DrawPreviewBitmap(GetDlgItem(kPreview));
    else
        DrawNoPreview(lpDrawItemStruct);
}

void CSelectDocumentDlg::DrawNoPreview(LPDRAWITEMSTRUCT lpDrawItemStruct) const {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CWnd* preview = GetDlgItem(kPreview);
    if (dc == nullptr || preview == nullptr) return;
    CRect client;
    preview->GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    CString text;
    text.LoadString(kNoPreviewText);
    CGdiObject* font = dc->SelectStockObject(DEFAULT_GUI_FONT);
    const int mode = dc->SetBkMode(TRANSPARENT);
    dc->TextOut(client.Width() / 5, client.Height() / 2, text);
    dc->SetBkMode(mode);
    if (font != nullptr) dc->SelectObject(font);
}
