/*
 * Keeps one shared driver: getInstance creates it on demand, and its destructor clears the pointer
 * to it.
 */
#include "InstrumentCommandsTestSupport.h"

namespace instrument_test {

TransferStrategy* TransferStrategy::live = nullptr;

TransferStrategy::~TransferStrategy() {
    if (live == this) live = nullptr;
}

AbstractSensorStrategy* TransferStrategy::getInstance() {
    if (live == nullptr) live = new TransferStrategy;
    return live;
}

}  // namespace instrument_test
