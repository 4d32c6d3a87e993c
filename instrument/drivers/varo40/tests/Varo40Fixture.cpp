#include "Varo40Fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "CRegistryAccess.h"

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
    char pattern[] = "/tmp/varo40-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_home = pattern;
    setenv("LUMETRA_HOME", m_home.c_str(), 1);
    m_sim = std::make_unique<varo40sim::Varo40Simulator>();
    writePortName(m_sim->devicePath());
    createStrategy();
    AfxClearMessageBoxRecords();
}

void Varo40Test::TearDown() {
    m_strategy.reset();
    m_sim.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_home, ignored);
    unsetenv("LUMETRA_HOME");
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
