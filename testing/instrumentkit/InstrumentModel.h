#pragma once
// The state model of one instrument: it takes command lines and gives the bytes it sends back.

#include <functional>
#include <string>
#include <utility>

namespace instrumentkit {

class InstrumentModel {
public:
    virtual ~InstrumentModel();
    // `command` comes without its line end. The answer holds every byte sent back, line ends included
    // (see InstrumentSimulator::line); empty for no answer.
    virtual std::string respond(const std::string& command) = 0;
};

// A model written as one function, for tests that need no state of their own.
class FunctionModel : public InstrumentModel {
public:
    explicit FunctionModel(std::function<std::string(const std::string&)> respond) : m_respond(std::move(respond)) {}
    std::string respond(const std::string& command) override { return m_respond(command); }

private:
    std::function<std::string(const std::string&)> m_respond;
};

}  // namespace instrumentkit
