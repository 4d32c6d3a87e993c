/*
 * Lets clients connect sinks to an object's event interfaces and calls those sinks. A
 * ConnectionPointContainer finds points by IID; each ConnectionPoint keeps its sinks with their
 * cookies, and fire invokes them through IDispatch. Enumeration and firing work on snapshots
 * holding their own references, because a sink's code may change the connection list while it
 * runs.
 */
#include "com/ConnectionPoints.h"

#include <algorithm>

namespace com {

namespace {

// Enumerators over a snapshot: each item holds a reference until the enumerator goes.
template <typename Interface, typename Item, const IID& kIid>
class SnapshotEnumerator final : public Interface, public RefCounted {
public:
    // The copied items are bare pointers, so each needs a reference here, balanced by the
    // destructor.
    explicit SnapshotEnumerator(std::vector<Item> items) : m_items(std::move(items)) {
        for (Item& item : m_items) hold(item);
    }
    ~SnapshotEnumerator() override {
        for (Item& item : m_items) drop(item);
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == kIid) {
            *ppv = static_cast<Interface*>(this);
            addRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()

    HRESULT Next(ULONG count, Item* out, ULONG* fetched) override {
        // Without `fetched` a caller cannot learn of a short result, so null is allowed only for a
        // count of at most 1.
        if (out == nullptr || (count > 1 && fetched == nullptr)) return E_POINTER;
        ULONG n = 0;
        while (n < count && m_position < m_items.size()) {
            out[n] = m_items[m_position++];
            // This reference belongs to the caller, who must release it; the snapshot keeps its
            // own.
            hold(out[n]);
            ++n;
        }
        if (fetched) *fetched = n;
        // Asking for 5 with 3 left delivers 3 and returns S_FALSE.
        return n == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) override {
        // Comparing with what is left avoids a sum of position and count that could overflow.
        const std::size_t left = m_items.size() - m_position;
        if (count > left) {
            m_position = m_items.size();
            return S_FALSE;
        }
        m_position += count;
        return S_OK;
    }
    HRESULT Reset() override {
        m_position = 0;
        return S_OK;
    }
    HRESULT Clone(Interface** out) override {
        if (out == nullptr) return E_POINTER;
        // The copy takes its own references and continues from the same position.
        auto* copy = new SnapshotEnumerator(m_items);
        copy->m_position = m_position;
        *out = copy;
        return S_OK;
    }

private:
    // Overloads for both item types let the template treat connections and points alike.
    static void hold(CONNECTDATA& d) {
        if (d.pUnk) d.pUnk->AddRef();
    }
    static void drop(CONNECTDATA& d) {
        if (d.pUnk) d.pUnk->Release();
    }
    static void hold(IConnectionPoint* p) {
        if (p) p->AddRef();
    }
    static void drop(IConnectionPoint* p) {
        if (p) p->Release();
    }

    std::vector<Item> m_items;
    std::size_t m_position = 0;
};

using ConnectionEnumerator = SnapshotEnumerator<IEnumConnections, CONNECTDATA, IID_IEnumConnections>;
using PointEnumerator = SnapshotEnumerator<IEnumConnectionPoints, IConnectionPoint*, IID_IEnumConnectionPoints>;

}  // namespace

// Owner and container are kept without a reference: the point is part of the owner, and counting
// it would keep the owner alive for good.
ConnectionPoint::ConnectionPoint(IUnknown* owner, IConnectionPointContainer* container, REFIID iid)
    : m_owner(owner), m_container(container), m_iid(iid) {}

ConnectionPoint::~ConnectionPoint() { disconnectAll(); }

HRESULT ConnectionPoint::QueryInterface(REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IConnectionPoint) {
        *ppv = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* pIID) {
    if (pIID == nullptr) return E_POINTER;
    *pIID = m_iid;
    return S_OK;
}

// Without a container, *ppCPC is null and the result is E_FAIL.
HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** ppCPC) {
    if (ppCPC == nullptr) return E_POINTER;
    *ppCPC = m_container;
    if (m_container) m_container->AddRef();
    return m_container ? S_OK : E_FAIL;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (sink == nullptr || cookie == nullptr) return E_POINTER;
    *cookie = 0;
    void* asked = nullptr;
    // The reference obtained here becomes the connection's own, released by Unadvise or
    // disconnectAll.
    if (FAILED(sink->QueryInterface(m_iid, &asked)) || asked == nullptr) return CONNECT_E_CANNOTCONNECT;
    // The counter wraps to 0 after the last DWORD value. Refusing then keeps cookies unique, and
    // the reference just obtained has to be returned.
    if (m_nextCookie == 0) {   // all cookies used up
        static_cast<IUnknown*>(asked)->Release();
        return CONNECT_E_ADVISELIMIT;
    }
    m_connections.push_back({static_cast<IUnknown*>(asked), m_nextCookie});
    *cookie = m_nextCookie++;
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
    auto it = std::find_if(m_connections.begin(), m_connections.end(),
                           [cookie](const CONNECTDATA& d) { return d.dwCookie == cookie; });
    if (it == m_connections.end()) return CONNECT_E_NOCONNECTION;
    IUnknown* sink = it->pUnk;
    // Erased before the release, since Release may run sink code that calls back into this point.
    m_connections.erase(it);
    sink->Release();
    return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** ppEnum) {
    if (ppEnum == nullptr) return E_POINTER;
    *ppEnum = new ConnectionEnumerator(m_connections);
    return S_OK;
}

std::vector<ComPtr<IUnknown>> ConnectionPoint::sinks() const {
    std::vector<ComPtr<IUnknown>> result;
    for (const CONNECTDATA& d : m_connections) result.emplace_back(d.pUnk);
    return result;
}

HRESULT ConnectionPoint::fire(DISPID id, VARIANT* argsInOrder, UINT count) {
    // The snapshot lets a sink disconnect during its call; one connected meanwhile is first called
    // at the next firing.
    for (const ComPtr<IUnknown>& sink : sinks()) {
        ComPtr<IDispatch> dispatch;
        // Sinks that do not offer IDispatch are skipped.
        if (FAILED(sink.queryInterface(IID_IDispatch, dispatch))) continue;
        VARIANT result;
        VariantInit(&result);
        invokeById(dispatch.get(), id, DISPATCH_METHOD, argsInOrder, count, &result);
        // Each sink gets a fresh result, cleared here so that a returned string or object is not
        // leaked.
        VariantClear(&result);
    }
    return S_OK;
}

void ConnectionPoint::disconnectAll() {
    std::vector<CONNECTDATA> connections;
    // Emptying the member first means that calls coming back from a Release find no connections
    // and cannot disturb the loop.
    connections.swap(m_connections);
    for (CONNECTDATA& d : connections) d.pUnk->Release();
}

HRESULT ConnectionPointContainer::QueryInterface(REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IConnectionPointContainer) {
        *ppv = static_cast<IConnectionPointContainer*>(this);
        AddRef();
        return S_OK;
    }
    // Everything else, IUnknown included, goes to the owner, so the container shares the owner's
    // COM identity.
    return m_owner->QueryInterface(riid, ppv);
}

HRESULT ConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** ppEnum) {
    if (ppEnum == nullptr) return E_POINTER;
    // The enumerator's references on these points count on the owner, which therefore lives at
    // least as long as the enumerator.
    std::vector<IConnectionPoint*> points(m_points.begin(), m_points.end());
    *ppEnum = new PointEnumerator(points);
    return S_OK;
}

HRESULT ConnectionPointContainer::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) {
    if (ppCP == nullptr) return E_POINTER;
    *ppCP = nullptr;
    for (ConnectionPoint* point : m_points) {
        if (point->iid() == riid) {
            *ppCP = point;
            // Counts on the owner as well, so the caller's release of the point is a release of
            // the whole object.
            point->AddRef();
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

}  // namespace com
