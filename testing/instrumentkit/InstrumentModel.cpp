/*
 * Gives the model interface's virtual destructor its one out-of-line definition.
 */
#include "instrumentkit/InstrumentModel.h"

namespace instrumentkit {

InstrumentModel::~InstrumentModel() = default;

}  // namespace instrumentkit
