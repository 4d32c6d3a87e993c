#include "Varo20Fixture.h"

#include "CapIterator.h"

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

std::vector<std::string> Varo20Test::settingWrites(int index) {
    std::vector<std::string> found;
    for (const std::string& command : commands(index))
        if (command.starts_with("LNS") || command.starts_with("SPS") || command.starts_with("SCS") ||
            command.starts_with("CHS"))
            found.push_back(command);
    return found;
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
