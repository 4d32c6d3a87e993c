// Code inside the test library, to show that a library finds its own module and its own texts.

#include "win32/Module.h"
#include "win32/StringTable.h"

extern "C" __attribute__((visibility("default"))) HMODULE resourceTestTextsModule() {
    return thisModule();
}

extern "C" __attribute__((visibility("default"))) const char* resourceTestTextsOwnString(UINT id) {
    return findModuleString(thisModule(), id);
}
