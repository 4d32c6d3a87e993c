#include "DocumentFileHeader.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "ApplicationValues.h"
#include "DibBuffer.h"
#include "DocumentPanelFrame.h"
#include "PanelLayoutRecord.h"
#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"
#include "mfc/CException.h"
#include "mfc/CMemFile.h"

namespace {

constexpr BYTE kMarker[4] = {0x55, 0x66, 0x77, 0x88};
constexpr BYTE kOlderMarker[4] = {0x11, 0x22, 0x33, 0x44};

void RemoveAll(std::string& text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// "1.50.0004" -> 1500004, "ver.1.10.0000" -> 1100000: the leading digits once every ".", "ver" and " "
// is gone; 0 without digits or beyond the range of the version.
int FileVersionOf(const CString& text) {
    std::string digits = text.GetString();
    RemoveAll(digits, ".");
    RemoveAll(digits, "ver");
    RemoveAll(digits, " ");
    int version = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    return error == std::errc() ? version : 0;
}

// The frame reads its panel's record itself; it is handed the record only once it is known to fit a screen.
void ReadPanelLayout(CArchive& ar, DocumentPanelFrame* frame) {
    PanelLayoutRecord record;
    record.Read(ar);
    if (frame == nullptr) return;
    CMemFile checked;
    {
        CArchive out(&checked, CArchive::store);
        record.Write(out);
        out.Close();
    }
    checked.SeekToBegin();
    CArchive in(&checked, CArchive::load);
    frame->SerializeTreeListLayout(in);
    in.Close();
}

}  // namespace

void SerializeDocumentFileHeader(CArchive& ar) {
    DocumentPanelFrame* frame = DocumentPanelFrameOf(ar.m_pDocument);
    DibBuffer& picture = GetFilePicture();
    if (ar.IsStoring()) {
        ar << GetProductVersion();
        if (frame != nullptr) {
            frame->SerializeTreeListLayout(ar);
        } else {
            PanelLayoutRecord::Frameless().Write(ar);
        }
        ar.Flush();
        ar.Write(kMarker, sizeof kMarker);
        ar.Flush();
        // Every file carries a picture of its own document's window, whichever window is active; its
        // readers expect one, so a window that cannot be pictured gives the white one.
        if (frame != nullptr) picture.CaptureThumbnail(frame->PictureWindow());
        if (!picture.HasImage()) picture.CaptureThumbnail(nullptr);
        picture.Write(ar.GetFile());
        return;
    }
    CString version;
    ar >> version;
    SetReadFileVersion(FileVersionOf(version));
    ReadPanelLayout(ar, frame);
    BYTE marker[sizeof kMarker];
    if (ar.Read(marker, sizeof marker) < sizeof marker) AfxThrowArchiveException(CArchiveException::endOfFile);
    if (std::equal(marker, marker + sizeof marker, kMarker)) {
        SetReadFileFormat(2);
    } else if (std::equal(marker, marker + sizeof marker, kOlderMarker)) {
        SetReadFileFormat(1);
    } else {
        AfxThrowUserException();
    }
    ar.Flush();
    // A picture that is no bitmap is passed over; the document's data follow the 14 bytes taken.
    picture.Read(ar.GetFile());
}
