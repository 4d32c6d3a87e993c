#pragma once
// Connection points: how an object calls back the sinks that clients connect to its outgoing (event)
// interfaces. ConnectionPoint and ConnectionPointContainer are parts of a larger object: they count
// references on their owner, which answers every other interface.

#include <vector>

#include "com/Dispatch.h"

struct IConnectionPointContainer;

struct CONNECTDATA {
    IUnknown* pUnk = nullptr;
    DWORD dwCookie = 0;
};

struct IEnumConnections : IUnknown {
    virtual HRESULT Next(ULONG cConnections, CONNECTDATA* rgcd, ULONG* pcFetched) = 0;
    virtual HRESULT Skip(ULONG cConnections) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumConnections** ppEnum) = 0;

protected:
    ~IEnumConnections() = default;
};

struct IConnectionPoint : IUnknown {
    virtual HRESULT GetConnectionInterface(IID* pIID) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** ppCPC) = 0;
    virtual HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie) = 0;
    virtual HRESULT Unadvise(DWORD dwCookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** ppEnum) = 0;

protected:
    ~IConnectionPoint() = default;
};

struct IEnumConnectionPoints : IUnknown {
    virtual HRESULT Next(ULONG cConnections, IConnectionPoint** ppCP, ULONG* pcFetched) = 0;
    virtual HRESULT Skip(ULONG cConnections) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumConnectionPoints** ppEnum) = 0;

protected:
    ~IEnumConnectionPoints() = default;
};

struct IConnectionPointContainer : IUnknown {
    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** ppEnum) = 0;
    virtual HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

namespace com {

// One outgoing interface. A sink is accepted when it answers that interface's IID; cookies start at 1
// and are never reused by one point.
class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(IUnknown* owner, IConnectionPointContainer* container, REFIID iid);
    ~ConnectionPoint();
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override { return m_owner->AddRef(); }
    ULONG Release() override { return m_owner->Release(); }

    HRESULT GetConnectionInterface(IID* pIID) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override;
    HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie) override;
    HRESULT Unadvise(DWORD dwCookie) override;
    HRESULT EnumConnections(IEnumConnections** ppEnum) override;

    const IID& iid() const { return m_iid; }
    // The connected sinks, each with a reference of its own, so that a sink may disconnect while fired.
    std::vector<ComPtr<IUnknown>> sinks() const;
    // Calls the member on every sink (as IDispatch) with the arguments in declaration order. Failures of
    // single sinks are ignored; the result is S_OK.
    HRESULT fire(DISPID id, VARIANT* argsInOrder, UINT count);
    // Drops every connection (an object going away).
    void disconnectAll();

private:
    IUnknown* m_owner;
    IConnectionPointContainer* m_container;
    IID m_iid;
    std::vector<CONNECTDATA> m_connections;
    DWORD m_nextCookie = 1;
};

class ConnectionPointContainer final : public IConnectionPointContainer {
public:
    explicit ConnectionPointContainer(IUnknown* owner) : m_owner(owner) {}

    void addPoint(ConnectionPoint* point) { m_points.push_back(point); }

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override { return m_owner->AddRef(); }
    ULONG Release() override { return m_owner->Release(); }
    HRESULT EnumConnectionPoints(IEnumConnectionPoints** ppEnum) override;
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override;

private:
    IUnknown* m_owner;
    std::vector<ConnectionPoint*> m_points;
};

}  // namespace com
