#pragma once
// The informational keys every component of the platform writes below its class key when it registers.

#include "com/ServerRegistration.h"

inline void AddPlatformMarkerKeys(com::ServerClassInfo& info) {
    info.markerKeys = {{"OperatingSystem", {"NT4", "Linux"}}, {"ComponentModel", {"COM"}}, {"Processor", {"i386"}}};
}
