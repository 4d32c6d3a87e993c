#include "Varo30Fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "CRegistryAccess.h"
#include "CapIterator.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Registry.h"
#include "win32/Window.h"

namespace {

constexpr const char* kProbeClass = "Varo30ProgressProbe";
std::map<HWND, ProgressProbe*> g_probes;

}  // namespace

ProgressProbe::ProgressProbe() {
    static const bool registered = [] {
        WNDCLASS probe;
        probe.lpfnWndProc = &ProgressProbe::procedure;
        probe.lpszClassName = kProbeClass;
        return RegisterClass(&probe) != 0;
    }();
    EXPECT_TRUE(registered);
    m_hwnd = CreateWindowEx(0, kProbeClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    g_probes[m_hwnd] = this;
}

ProgressProbe::~ProgressProbe() {
    g_probes.erase(m_hwnd);
    DestroyWindow(m_hwnd);
}

std::vector<ProgressProbe::Message> ProgressProbe::received(UINT message) const {
    std::vector<Message> found;
    for (const Message& m : messages)
        if (m.message == message)
            found.push_back(m);
    return found;
}

LRESULT ProgressProbe::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto probe = g_probes.find(hwnd);
    if (message >= WM_USER && probe != g_probes.end()) {
        const Message m{message, wParam, lParam, win32::currentClock().now()};
        probe->second->messages.push_back(m);
        if (probe->second->onMessage)
            probe->second->onMessage(m);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::vector<int> codesOf(CapIterator* list) {
    std::vector<int> codes;
    for (list->First(); !list->IsDone();)
        codes.push_back(list->Next().id);
    return codes;
}

CommaLocale::CommaLocale() : m_locale(newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr))) {
    if (m_locale != static_cast<locale_t>(nullptr))
        m_previous = uselocale(m_locale);
}

CommaLocale::~CommaLocale() {
    if (m_locale != static_cast<locale_t>(nullptr)) {
        uselocale(m_previous);
        freelocale(m_locale);
    }
}

void Varo30Test::SetUp() {
    m_sim = std::make_unique<varo30sim::Varo30Simulator>();
    writeString("Varo-30", "MeasurementCOM", m_sim->devicePath());
    m_installed = std::make_unique<ui::ScopedOperator>(m_operator);
    createStrategy();
    AfxClearMessageBoxRecords();
}

void Varo30Test::TearDown() {
    m_strategy.reset();
    m_installed.reset();
    m_sim.reset();
    EXPECT_TRUE(m_operator.problems().empty()) << m_operator.problems().front();
}

void Varo30Test::createStrategy() {
    m_strategy.reset();
    m_strategy = std::make_unique<Varo30UnderTest>();
}

void Varo30Test::connect() {
    ASSERT_EQ(m_strategy->connect(), 0);
    forget();
}

void Varo30Test::forget() {
    m_sim->kit().clearTranscript();
    AfxClearMessageBoxRecords();
}

void Varo30Test::setLinkTimeout(DWORD seconds) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Portavel", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    RegSetValueEx(key, "Timeout", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&seconds), sizeof seconds);
    RegCloseKey(key);
}

std::string Varo30Test::systemFolder() const {
    const std::filesystem::path folder = m_home / "Varo30";
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

std::string Varo30Test::fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "(missing)";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Varo30Test::writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> Varo30Test::messageBoxTexts() {
    std::vector<std::string> texts;
    for (const auto& record : AfxGetMessageBoxRecords())
        texts.push_back(record.text.str());
    return texts;
}

std::string Varo30Test::readString(const char* section, const char* value) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    char text[257] = {};
    registry.ReadString(section, value, "(missing)", text, sizeof text);
    return text;
}

int Varo30Test::readInt(const char* section, const char* value, int defaultValue) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    return registry.ReadInt(section, value, defaultValue);
}

void Varo30Test::writeString(const char* section, const char* value, const std::string& text) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    registry.WriteString(section, value, text.c_str());
}

void Varo30Test::writeInt(const char* section, const char* value, int number) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    registry.WriteInt(section, value, number);
}
