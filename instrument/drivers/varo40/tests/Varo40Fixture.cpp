/*
 * Sets up and takes down the surroundings of each Varo-40 test. SetUp starts the simulator, writes
 * its device path to the registry as the port name, and only then builds the strategy, so the
 * entry is there whenever the strategy looks for it. The list helpers walk a capability list from
 * its start and leave it at its end.
 */
#include "Varo40Fixture.h"

#include "CRegistryAccess.h"
#include "win32/Clock.h"
#include "win32/Messages.h"
#include "win32/Window.h"

std::vector<float> tableOf(float first, float step) {
    std::vector<float> values(varo40sim::kPoints);
    // Each value is computed from its index, not summed up, so rounding does not build up:
    // tableOf(1, 0.5) gives 1, 1.5, 2 and so on.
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
    // The strategy goes before the simulator at the other end of its port.
    m_strategy.reset();
    m_sim.reset();
    TempHomeTest::TearDown();
}

void Varo40Test::createStrategy() {
    // Destroys the old strategy before the new one is constructed; assignment alone would let both
    // exist for a moment.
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
        // The inner block gives the model lock back before connect needs the simulator's answers.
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
