#include "DocumentPackage.h"

#include <array>
#include <climits>
#include <optional>

#include "PathParts.h"
#include "ReplacingFile.h"
#include "mfc/CArchiveException.h"
#include "mfc/CFile.h"
#include "mfc/CFileException.h"
#include "win32/FileOperations.h"
#include "win32/LastError.h"

namespace {

constexpr UINT kChunk = 64 * 1024;
constexpr int kEntriesBesidePictures = 2;
constexpr int kSizeField = 4;

void WriteInt(CFile& file, ULONGLONG value) {
    const auto v = static_cast<std::uint32_t>(value);
    const BYTE bytes[kSizeField] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
                                    static_cast<BYTE>(v >> 24)};
    file.Write(bytes, kSizeField);
}

int ReadInt(CFile& file) {
    BYTE bytes[kSizeField];
    if (file.Read(bytes, kSizeField) < kSizeField) AfxThrowArchiveException(CArchiveException::endOfFile);
    return static_cast<int>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

ULONGLONG BytesLeft(const CFile& file) { return file.GetLength() - file.GetPosition(); }

// A count or size of the package: from 0 up to what is left of the file after `reserved` more bytes.
ULONGLONG Bounded(int value, const CFile& file, ULONGLONG reserved) {
    const ULONGLONG left = BytesLeft(file);
    if (value < 0 || reserved > left || static_cast<ULONGLONG>(value) > left - reserved) {
        AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    return static_cast<ULONGLONG>(value);
}

void Copy(CFile& from, CFile* to, ULONGLONG count) {
    std::array<BYTE, kChunk> buffer;
    while (count > 0) {
        const UINT part = count < kChunk ? static_cast<UINT>(count) : kChunk;
        if (from.Read(buffer.data(), part) < part) AfxThrowArchiveException(CArchiveException::endOfFile);
        if (to != nullptr) to->Write(buffer.data(), part);
        count -= part;
    }
}

bool BeginsAsPicture(CFile& file) {
    BYTE start[3] = {};
    const UINT got = file.Read(start, sizeof start);
    file.SeekToBegin();
    const bool jpeg = got == 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF;
    const bool bitmap = got >= 2 && start[0] == 'B' && start[1] == 'M';
    return jpeg || bitmap;
}

// The size and bytes of one picture; size 0, and the reason, for one that is not packed.
std::optional<DocumentPackage::LeftOut> WritePicture(CFile& package, const CString& path) {
    using DocumentPackage::LeftOut;
    CFile file;
    std::optional<LeftOut> left;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        left = LeftOut::Unreadable;
    else if (file.GetLength() > static_cast<ULONGLONG>(INT_MAX))
        left = LeftOut::TooLarge;
    else if (!BeginsAsPicture(file))
        left = LeftOut::NotAPicture;
    if (left) {
        WriteInt(package, 0);
        return left;
    }
    const ULONGLONG size = file.GetLength();
    WriteInt(package, size);
    Copy(file, &package, size);
    return std::nullopt;
}

void WriteDocument(CFile& package, const CString& path) {
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    const ULONGLONG size = file.GetLength();
    if (size > static_cast<ULONGLONG>(INT_MAX)) AfxThrowFileException(CFileException::badSeek, -1, path);
    WriteInt(package, size);
    Copy(file, &package, size);
}

// The folder as a real folder: made when missing, refused when the name stands for a link or a file.
bool MakeFolder(const CString& folder) {
    if (::CreateDirectory(folder, nullptr)) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
    const DWORD attributes = ::GetFileAttributes(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace

namespace DocumentPackage {

std::vector<LeftOutPicture> Write(CFile& package, const std::vector<PackagePicture>& pictures,
                                  const CString& documentPath) {
    CString names;
    for (const PackagePicture& picture : pictures) names += picture.storedName + "\r\n";
    WriteInt(package, pictures.size() + kEntriesBesidePictures);
    WriteInt(package, static_cast<ULONGLONG>(names.GetLength()));
    if (!names.IsEmpty()) package.Write(names.GetString(), static_cast<UINT>(names.GetLength()));
    std::vector<LeftOutPicture> leftOut;
    for (const PackagePicture& picture : pictures) {
        if (const std::optional<LeftOut> reason = WritePicture(package, picture.path))
            leftOut.push_back({picture.path, *reason});
    }
    WriteDocument(package, documentPath);
    return leftOut;
}

CString PictureFileName(const CString& storedName) {
    const CString name = path_parts::FileNameOf(storedName);
    return name == "." || name == ".." ? CString() : name;
}

bool Read(CFile& package, const CString& pictureFolder, char separator, const CString& documentPath) {
    // Every picture takes at least its size field, and the document its own.
    const int entries = ReadInt(package);
    const int nameBytes = ReadInt(package);
    if (entries < kEntriesBesidePictures) AfxThrowArchiveException(CArchiveException::endOfFile);
    const ULONGLONG pictures = static_cast<ULONGLONG>(entries - kEntriesBesidePictures);
    const ULONGLONG textSize = Bounded(nameBytes, package, (pictures + 1) * kSizeField);
    CString text;
    if (textSize > 0) {
        std::string bytes(static_cast<std::size_t>(textSize), '\0');
        package.Read(bytes.data(), static_cast<UINT>(textSize));
        text = bytes.c_str();
    }
    Bounded(0, package, (pictures + 1) * kSizeField);
    if (pictures > 0 && !MakeFolder(pictureFolder)) return false;

    int start = 0;
    for (ULONGLONG i = 0; i < pictures; ++i) {
        const int end = text.Find("\r\n", start);
        const CString stored = start <= text.GetLength() ? (end < 0 ? text.Mid(start) : text.Mid(start, end - start)) : CString();
        start = end < 0 ? text.GetLength() + 1 : end + 2;
        const ULONGLONG size = Bounded(ReadInt(package), package, (pictures - i) * kSizeField);
        const CString name = PictureFileName(stored);
        if (size == 0) continue;
        if (name.IsEmpty()) {
            Copy(package, nullptr, size);
            continue;
        }
        WriteReplacing(path_parts::Join(pictureFolder, separator, name), [&](CFile& out) { Copy(package, &out, size); });
    }
    const ULONGLONG documentSize = Bounded(ReadInt(package), package, 0);
    if (documentSize > 0) WriteReplacing(documentPath, [&](CFile& out) { Copy(package, &out, documentSize); });
    return true;
}

}  // namespace DocumentPackage
