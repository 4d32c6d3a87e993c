#pragma once
// A device-independent bitmap read from and written to bitmap files, drawn stretched into a rectangle.
// The splash window draws its picture with it. Failures are told to the person in the fixed texts below
// and answered with FALSE.

#include <vector>

#include "gdi/Bitmaps.h"
#include "mfc/CObject.h"
#include "win32/GdiTypes.h"
#include "win32/Geometry.h"

class CArchive;
class CDC;
class CFile;

class CDib : public CObject {
    DECLARE_SERIAL(CDib)
public:
    static constexpr const char* kShortHeader = "read error 1";
    static constexpr const char* kInvalidFile = "Invalid bitmap file";
    static constexpr const char* kReadFailed = "Read error 1";
    static constexpr const char* kWriteFailed = "write error";

    CDib() = default;
    ~CDib() override;
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // Replaces what is held by the bitmap at the file's position. The bits offset and every size are
    // checked against the bytes the file has left before anything is allocated.
    BOOL Read(CFile* pFile);
    // The bitmap file header, the information header with its colour table, the pixel bits. FALSE, and
    // nothing written, when nothing is held.
    BOOL Write(CFile* pFile);
    // The whole picture stretched into the rectangle, through the colour table; FALSE when nothing is held
    // or its rows do not fit the pixel block.
    BOOL Draw(CDC* pDC, int x, int y, int cx, int cy);
    // The archive's buffer goes to its file first; the bitmap is read or written on that file.
    void Serialize(CArchive& ar) override;
    void Empty();

    bool IsEmpty() const { return m_info.empty(); }
    CSize GetDimensions() const;
    int GetColorTableEntries() const { return m_nColorTableEntries; }
    DWORD GetImageSize() const { return m_dwSizeImage; }
    HPALETTE GetPalette() const { return m_hPalette; }
    const BITMAPINFOHEADER* GetHeader() const;

private:
    void MakePalette();
    void FreePalette();

    // The information header with its colour table, and the pixel rows.
    std::vector<BYTE> m_info;
    std::vector<BYTE> m_image;
    DWORD m_dwSizeImage = 0;
    int m_nColorTableEntries = 0;
    HPALETTE m_hPalette = nullptr;
};
