#include "Varo20Fixture.h"

#include <map>

#include "CapIterator.h"
#include "win32/Messages.h"
#include "win32/Window.h"

namespace {

constexpr const char* kProbeClass = "Varo20MessageProbe";
std::map<HWND, MessageProbe*> g_probes;

}  // namespace

MessageProbe::MessageProbe() {
    static const bool registered = [] {
        WNDCLASS probe;
        probe.lpfnWndProc = &MessageProbe::procedure;
        probe.lpszClassName = kProbeClass;
        return RegisterClass(&probe) != 0;
    }();
    EXPECT_TRUE(registered);
    m_hwnd = CreateWindowEx(0, kProbeClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    g_probes[m_hwnd] = this;
}

MessageProbe::~MessageProbe() {
    g_probes.erase(m_hwnd);
    DestroyWindow(m_hwnd);
}

std::vector<MessageProbe::Message> MessageProbe::received(UINT message) const {
    std::vector<Message> found;
    for (const Message& m : m_messages)
        if (m.message == message)
            found.push_back(m);
    return found;
}

LRESULT MessageProbe::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto probe = g_probes.find(hwnd);
    if (message < WM_USER || probe == g_probes.end())
        return DefWindowProc(hwnd, message, wParam, lParam);
    probe->second->m_messages.push_back({message, wParam, lParam});
    if (probe->second->onMessage)
        probe->second->onMessage({message, wParam, lParam});
    return 0;
}

bool MessageProbe::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        MSG message;
        if (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        } else {
            Sleep(2);
        }
    }
    return true;
}

Varo20Test::Varo20Test(bool manualClock) {
    if (manualClock)
        m_clockInstalled.emplace(m_clock);
}

std::vector<int> Varo20UnderTest::codesOf(CapIterator* list) {
    std::vector<int> codes;
    for (list->First(); !list->IsDone();)
        codes.push_back(list->Next().id);
    return codes;
}

void Varo20Test::SetUp() {
    createStrategy();
    AfxClearMessageBoxRecords();
}

void Varo20Test::TearDown() {
    m_strategy.reset();
    m_bodies.clear();
}

void Varo20Test::createStrategy() {
    m_strategy.reset();
    m_strategy = makeStrategy();
}

void Varo20Test::attach(int count) {
    m_bodies.clear();
    std::vector<const varo20sim::Varo20Simulator*> attached;
    for (int i = 1; i <= count; ++i) {
        m_bodies.push_back(std::make_unique<varo20sim::Varo20Simulator>("400000" + std::to_string(11 * i)));
        attached.push_back(m_bodies.back().get());
    }
    varo20sim::attachBodies(attached);
    createStrategy();
}

void Varo20Test::connectOne() {
    attach(1);
    ASSERT_EQ(strategy().connect(), 0);
    forget();
}

void Varo20Test::forget() {
    for (auto& body : m_bodies)
        body->kit().clearTranscript();
    AfxClearMessageBoxRecords();
}

std::vector<std::string> Varo20Test::messageBoxTexts() {
    std::vector<std::string> texts;
    for (const auto& record : AfxGetMessageBoxRecords())
        texts.push_back(record.text.str());
    return texts;
}
