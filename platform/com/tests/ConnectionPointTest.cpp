/*
 * Tests how event sinks connect to an object and receive what it fires. An EventSource embeds a
 * container and one connection point, and the tests reach the point through FindConnectionPoint or
 * directly through the member. A sink passes from Advise, which returns a cookie, through fire to
 * Unadvise with that cookie. Reference counts are compared along the way, because point,
 * enumerator and object all hold references.
 */
#include <gtest/gtest.h>

#include "com/ConnectionPoints.h"
#include "TestObjects.h"

namespace {

// An object with one outgoing interface, as a control with events has.
class EventSource final : public IUnknown, public com::RefCounted {
public:
    // m_container is declared before m_point, so it is already constructed when the point receives
    // its address.
    EventSource() : m_container(this), m_point(this, &m_container, comtest::IID_ITestEvents) {
        m_container.addPoint(&m_point);
    }
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IConnectionPointContainer) return m_container.QueryInterface(riid, ppv);
        if (riid == IID_IUnknown) {
            *ppv = static_cast<IUnknown*>(this);
            addRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()

    com::ConnectionPointContainer m_container;
    com::ConnectionPoint m_point;
};

TEST(ConnectionPoint, AdvisedSinksReceiveFiredEventsUntilUnadvised) {
    auto source = com::ComPtr<EventSource>::attach(new EventSource);
    com::ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(source.queryInterface(IID_IConnectionPointContainer, container), S_OK);
    com::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(comtest::IID_ITestEvents, point.put()), S_OK);
    // The failed lookup writes through the same pointer, so the point is fetched again before it
    // is used.
    EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, point.put()), CONNECT_E_NOCONNECTION);
    ASSERT_EQ(container->FindConnectionPoint(comtest::IID_ITestEvents, point.put()), S_OK);

    auto sink = com::ComPtr<comtest::CountedDispatch>::attach(new comtest::CountedDispatch);
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);
    EXPECT_EQ(cookie, 1u);
    EXPECT_EQ(sink->refCount(), 2u);   // the point holds the sink

    // Arguments go to fire in declaration order. The sink walks rgvarg from the last element down,
    // so recording {10, 20} means that fire reversed them.
    VARIANT args[2] = {com::makeVariantI4(10), com::makeVariantI4(20)};
    source->m_point.fire(13, args, 2);
    ASSERT_EQ(sink->m_calls.size(), 1u);
    EXPECT_EQ(sink->m_calls[0].id, 13);
    EXPECT_EQ(sink->m_calls[0].args, (std::vector<LONG>{10, 20}));

    com::ComPtr<IEnumConnections> connections;
    ASSERT_EQ(point->EnumConnections(connections.put()), S_OK);
    CONNECTDATA data[2];
    ULONG fetched = 0;
    EXPECT_EQ(connections->Next(2, data, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(data[0].dwCookie, cookie);
    // The enumerator hands out pUnk with a reference; keeping it would break the final count of 1.
    data[0].pUnk->Release();
    connections.reset();   // the enumerator holds its own references

    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
    source->m_point.fire(13, args, 2);
    EXPECT_EQ(sink->m_calls.size(), 1u);
    EXPECT_EQ(sink->refCount(), 1u);
}

TEST(ConnectionPoint, ASinkWithoutTheEventInterfaceIsRefused) {
    auto source = com::ComPtr<EventSource>::attach(new EventSource);
    auto sink = com::ComPtr<comtest::CountedDispatch>::attach(new comtest::CountedDispatch);
    sink->m_answersEvents = false;
    // Starts nonzero so that the check for 0 proves a refused Advise overwrites the cookie.
    DWORD cookie = 7;
    EXPECT_EQ(source->m_point.Advise(sink.get(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(sink->refCount(), 1u);
}

TEST(ConnectionPoint, ThePointKeepsItsObjectAlive) {
    auto* source = new EventSource;
    IConnectionPoint* point = &source->m_point;
    point->AddRef();
    // The reference taken through the point is now the only one, so the object lives until
    // point->Release().
    source->Release();   // the creator's reference
    EXPECT_EQ(source->refCount(), 1u);
    IID iid{};
    EXPECT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, comtest::IID_ITestEvents);
    point->Release();
}

}  // namespace
