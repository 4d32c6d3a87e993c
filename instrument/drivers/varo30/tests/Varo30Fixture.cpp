#include "Varo30Fixture.h"

#include "CRegistryAccess.h"
#include "CapIterator.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Registry.h"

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
