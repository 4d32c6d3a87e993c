/*
 * Keeps named streams in memory behind IStorage. A map holds one reference to each stream:
 * creating adds or replaces an entry, opening rewinds the stored stream and hands out another
 * reference to that same object, and destroying drops the map's reference. Writes land directly in
 * the stored stream, so Commit has nothing left to do.
 */
#include <map>
#include <string>

#include "com/Persist.h"

namespace com {

namespace {

class MemoryStorage final : public IStorage, public RefCounted {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IStorage) {
            *ppv = static_cast<IStorage*>(this);
            addRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()

    HRESULT CreateStream(const OLECHAR* pwcsName, DWORD grfMode, DWORD, DWORD, IStream** ppstm) override {
        if (pwcsName == nullptr || ppstm == nullptr) return STG_E_INVALIDPOINTER;
        *ppstm = nullptr;
        const std::u16string name(pwcsName);
        // An existing name is refused unless the caller passes STGM_CREATE, which replaces the
        // stream; holders of the old one keep it through their own references.
        if (m_streams.count(name) != 0 && (grfMode & STGM_CREATE) == 0) return STG_E_FILEALREADYEXISTS;
        ComPtr<IStream> stream = createMemoryStream();
        // The map takes its own reference here, before detach gives the local one to the caller.
        m_streams[name] = stream;
        *ppstm = stream.detach();
        return S_OK;
    }
    HRESULT OpenStream(const OLECHAR* pwcsName, void*, DWORD, DWORD, IStream** ppstm) override {
        if (pwcsName == nullptr || ppstm == nullptr) return STG_E_INVALIDPOINTER;
        *ppstm = nullptr;
        const auto found = m_streams.find(std::u16string(pwcsName));
        if (found == m_streams.end()) return STG_E_FILENOTFOUND;
        // Every opening reads from the start, as a freshly opened stream does.
        found->second->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
        ComPtr<IStream> copy = found->second;
        *ppstm = copy.detach();
        return S_OK;
    }
    HRESULT DestroyElement(const OLECHAR* pwcsName) override {
        if (pwcsName == nullptr) return STG_E_INVALIDPOINTER;
        return m_streams.erase(std::u16string(pwcsName)) != 0 ? S_OK : STG_E_FILENOTFOUND;
    }
    HRESULT Commit(DWORD) override { return S_OK; }

private:
    // Names match exactly, letter case included.
    std::map<std::u16string, ComPtr<IStream>> m_streams;
};

}  // namespace

ComPtr<IStorage> createMemoryStorage() {
    return ComPtr<IStorage>::attach(new MemoryStorage());
}

}  // namespace com
