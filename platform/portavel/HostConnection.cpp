#include "HostConnection.h"

HostConnection::~HostConnection() = default;
