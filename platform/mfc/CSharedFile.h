#pragma once
// CSharedFile: a memory file kept in a global block (win32/GlobalMemory.h), as the clipboard and data
// transfers pass files. It grows by its grow size; Detach hands the block over, cut to the file's length,
// and SetHandle makes a block the file's data (the file then owns it). Reads never pass the block's size.

#include "mfc/CMemFile.h"
#include "win32/GlobalMemory.h"

class CSharedFile : public CMemFile {
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT nAllocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT nGrowBytes = 4096);
    ~CSharedFile() override;

    // The block with the file's bytes (null for an empty file), now the caller's; the file is left empty.
    HGLOBAL Detach();
    // The file reads the block from its start; with bAllowGrow writes may grow it.
    void SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow = TRUE);

protected:
    BYTE* Realloc(BYTE* lpMem, std::size_t nBytes) override;
    void Free(BYTE* lpMem) override;

    UINT m_nAllocFlags;
    HGLOBAL m_hGlobalMemory = nullptr;
    BOOL m_bAllowGrow = TRUE;
};
