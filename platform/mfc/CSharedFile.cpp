/*
 * Stores a memory file's bytes in a global block by overriding how the base allocates and frees
 * its buffer. The block stays locked while the file holds it, since the buffer pointer is the
 * address the lock returned; it is unlocked only to be resized, freed or handed over.
 */
#include "mfc/CSharedFile.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes) : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags) {}

CSharedFile::~CSharedFile() {
    // The base would free through its own Free once this part is gone.
    CMemFile::Free();
}

BYTE* CSharedFile::Realloc(BYTE* lpMem, std::size_t nBytes) {
    if (!m_bAllowGrow && lpMem) return nullptr;
    if (!m_hGlobalMemory) {
        m_hGlobalMemory = ::GlobalAlloc(m_nAllocFlags, nBytes);
        return static_cast<BYTE*>(::GlobalLock(m_hGlobalMemory));
    }
    ::GlobalUnlock(m_hGlobalMemory);
    // Resizing may move the block, so the address is taken anew by the lock below; on failure the
    // old block is locked again.
    if (!::GlobalReAlloc(m_hGlobalMemory, nBytes, m_nAllocFlags)) {
        ::GlobalLock(m_hGlobalMemory);
        return nullptr;
    }
    return static_cast<BYTE*>(::GlobalLock(m_hGlobalMemory));
}

void CSharedFile::Free(BYTE*) {
    if (!m_hGlobalMemory) return;
    ::GlobalUnlock(m_hGlobalMemory);
    ::GlobalFree(m_hGlobalMemory);
    m_hGlobalMemory = nullptr;
}

HGLOBAL CSharedFile::Detach() {
    const HGLOBAL block = m_hGlobalMemory;
    const std::size_t length = m_nFileSize;
    if (block) {
        ::GlobalUnlock(block);
        // The reader of the block learns the data's length from its size.
        ::GlobalReAlloc(block, length, m_nAllocFlags);
    }
    // Forgetting the handle keeps a later Free from releasing the caller's block.
    m_hGlobalMemory = nullptr;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = true;
    return block;
}

void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow) {
    CMemFile::Free();
    m_bAllowGrow = bAllowGrow;
    if (!hGlobalMemory) return;
    m_hGlobalMemory = hGlobalMemory;
    m_lpBuffer = static_cast<BYTE*>(::GlobalLock(hGlobalMemory));
    m_nBufferSize = m_lpBuffer ? ::GlobalSize(hGlobalMemory) : 0;
    // The whole block counts as data, so a reported size of 100 gives a file of length 100.
    m_nFileSize = m_nBufferSize;
    m_nPosition = 0;
    m_bAutoDelete = true;
}
