// The picture of the viewer: loaded from a JPEG or bitmap file named by the container or chosen by the
// person, handed over as a bitmap, or removed.

#include <cstdint>

#include "CPictureViewCtrl.h"
#include "JpegPicture.h"
#include "com/BstrCodePage.h"
#include "gdi/Images.h"
#include "gdi/Objects.h"
#include "mfc/CArchiveException.h"
#include "mfc/CException.h"
#include "mfc/CFileDialog.h"

namespace imagora {

namespace {

constexpr const char* kOpenFilter = "Jpeg Files (*.jpg)|*.jpg|Bitmap Files(*.bmp)|*.bmp|All files (*.*)|*.*||";
constexpr const char* kDefaultExtension = "jpg";
constexpr const char* kInitialFileName = "*.jpg";

// Which reader a path asks for is decided by its extension written in one of two ways anywhere in the
// path, so ".Jpg" asks for neither, and a folder named "x.jpg" makes everything below it a JPEG.
bool namesJpeg(const CString& path) { return path.Find(".jpg") >= 0 || path.Find(".JPG") >= 0; }
bool namesBitmap(const CString& path) { return path.Find(".bmp") >= 0 || path.Find(".BMP") >= 0; }

}  // namespace

void CPictureViewCtrl::deletePicture() {
    if (m_picture != nullptr) ::DeleteObject(m_picture);
    m_picture = nullptr;
}

void CPictureViewCtrl::takePicture(HBITMAP picture) {
    if (picture == m_picture) return;
    deletePicture();
    m_picture = picture;
}

bool CPictureViewCtrl::loadPicture(const CString& path) {
    if (path.IsEmpty()) return false;
    if (namesJpeg(path)) {
        const HBITMAP decoded = loadJpegPicture(path.GetString());
        if (decoded == nullptr) AfxThrowArchiveException(CArchiveException::badIndex);
        takePicture(decoded);
        return true;
    }
    if (namesBitmap(path)) {
        const auto read = static_cast<HBITMAP>(
            ::LoadImage(nullptr, path.GetString(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        if (read == nullptr) return false;
        takePicture(read);
        return true;
    }
    return false;
}

void CPictureViewCtrl::setPath(LPCTSTR strPath) {
    m_path = strPath != nullptr ? strPath : "";
    try {
        loadPicture(m_path);
    } catch (CException* e) {
        // The container never hears of it: the picture before stays.
        e->Delete();
    }
    InvalidateControl();
}

BSTR CPictureViewCtrl::openFile() {
    CFileDialog dialog(TRUE, kDefaultExtension, kInitialFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       kOpenFilter, m_hWnd != nullptr ? this : nullptr);
    if (dialog.DoModal() != IDOK) return com::bstrFromAnsi("");
    m_path = dialog.GetPathName();
    // A JPEG that cannot be read ends the call as an error of the call.
    if (loadPicture(m_path)) {
        InvalidateControl();
        SetModifiedFlag();
    }
    return com::bstrFromAnsi(m_path.GetString());
}

void CPictureViewCtrl::clearFile() {
    m_path.Empty();
    deletePicture();
    InvalidateControl();
}

void CPictureViewCtrl::setBmpFile(unsigned long hHandle) {
    // The caller hands over a handle of its own: only a bitmap that exists is taken, as anything else
    // would be deleted or drawn from as if it were one.
    const auto handle = reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(hHandle));
    if (handle == nullptr || ::GetObjectType(handle) != OBJ_BITMAP) return;
    takePicture(handle);
    InvalidateControl();
}

}  // namespace imagora
