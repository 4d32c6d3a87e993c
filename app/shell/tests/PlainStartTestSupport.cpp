/*
 * Holds the fake instrument's single instance and makes it on first request.
 */
#include "PlainStartTestSupport.h"

namespace plain_test {

FakeInstrument* FakeInstrument::live = nullptr;

AbstractSensorStrategy* FakeInstrument::getInstance() {
    if (live == nullptr) live = new FakeInstrument;
    return live;
}

}  // namespace plain_test
