#pragma once
// The document package (".lmx"): a document file together with the picture files its records point to.
// Little-endian: the entry count N (pictures + 2, int32), the length L of the name text (int32), the name
// text (each picture's stored name followed by CR LF), each picture as its size (int32) and its bytes,
// then the document file as its size (int32) and its bytes.

#include <vector>

#include "PackagePictures.h"
#include "mfc/CString.h"

class CFile;

namespace DocumentPackage {

// Why a picture is stored with size 0.
enum class LeftOut {
    NotAPicture,  // it begins as neither a JPEG nor a bitmap file
    TooLarge,     // its size does not fit the package's 32-bit size field
    Unreadable,   // it does not exist or cannot be read
};

struct LeftOutPicture {
    CString path;
    LeftOut reason;
};

// Writes the package. Only files that begin as a JPEG or a bitmap file (what the picture viewer shows) are
// packed; any other picture, one too large for the size field and one that cannot be read is stored with
// size 0 and answered, in storage order. A document too large for the size field throws the file exception
// badSeek: a package without its document is no package.
std::vector<LeftOutPicture> Write(CFile& package, const std::vector<PackagePicture>& pictures,
                                  const CString& documentPath);

// The name a stored name gives to its file in the picture folder: the part after the last backslash or
// slash; empty for a name that would not make a file inside the folder ("", "." or "..").
CString PictureFileName(const CString& storedName);

// Unpacks: the pictures into the folder, made when the package holds pictures, and the document into its
// file; each file is written beside its name and then takes it. False, with nothing written, when the
// folder cannot be made or is a link. Counts and sizes beyond the bytes left throw the archive's
// end-of-file exception before anything is allocated; file errors are the file's exceptions.
bool Read(CFile& package, const CString& pictureFolder, char separator, const CString& documentPath);

}  // namespace DocumentPackage
