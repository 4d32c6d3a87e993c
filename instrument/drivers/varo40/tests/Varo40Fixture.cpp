#include "Varo40Fixture.h"

#include "CRegistryAccess.h"
#include "win32/Clock.h"
#include "win32/Messages.h"
#include "win32/Window.h"

namespace {

constexpr const char* kProbeClass = "Varo40MessageProbe";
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
    for (const Message& m : messages)
        if (m.message == message)
            found.push_back(m);
    return found;
}

LRESULT MessageProbe::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto probe = g_probes.find(hwnd);
    if (message >= WM_USER && probe != g_probes.end()) {
        probe->second->messages.push_back({message, wParam, lParam});
        if (probe->second->onMessage)
            probe->second->onMessage({message, wParam, lParam});
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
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

std::vector<float> tableOf(float first, float step) {
    std::vector<float> values(varo40sim::kPoints);
    for (int i = 0; i < varo40sim::kPoints; ++i)
        values[static_cast<std::size_t>(i)] = first + step * static_cast<float>(i);
    return values;
}

std::vector<int> Varo40UnderTest::codesOf(CapIterator* list) const {
    std::vector<int> codes;
    for (list->First(); !list->IsDone();)
        codes.push_back(list->Next().id);
    return codes;
}

std::vector<CString> Varo40UnderTest::textsOf(CapIterator* list) const {
    std::vector<CString> texts;
    for (list->First(); !list->IsDone();)
        texts.push_back(list->Next().name);
    return texts;
}

void Varo40Test::SetUp() {
    TempHomeTest::SetUp();
    m_sim = std::make_unique<varo40sim::Varo40Simulator>();
    writePortName(m_sim->devicePath());
    createStrategy();
    AfxClearMessageBoxRecords();
}

void Varo40Test::TearDown() {
    m_strategy.reset();
    m_sim.reset();
    TempHomeTest::TearDown();
}

void Varo40Test::createStrategy() {
    m_strategy.reset();
    m_strategy = std::make_unique<Varo40UnderTest>();
}

void Varo40Test::writePortName(const std::string& name) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    registry.WriteString("Varo-40", "MeasurementCOM", name.c_str());
}

void Varo40Test::connectWithRom(const std::string& romVersion) {
    {
        auto lock = m_sim->lockModel();
        m_sim->model().romVersion = romVersion;
    }
    ASSERT_EQ(m_strategy->connect(), 0);
    m_sim->kit().clearTranscript();
    AfxClearMessageBoxRecords();
}

std::vector<CString> Varo40Test::messageBoxTexts() const {
    std::vector<CString> texts;
    for (const auto& record : AfxGetMessageBoxRecords())
        texts.push_back(record.text);
    return texts;
}
