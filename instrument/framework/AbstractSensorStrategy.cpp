/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "AbstractSensorStrategy.h"

AbstractSensorStrategy::~AbstractSensorStrategy() = default;
