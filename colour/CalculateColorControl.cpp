// Life cycle of the colour-calculation facade.

#include "CalculateColorControl.h"

#include <clocale>

#include "ColorCalculator.h"
#include "StatisticsStore.h"
#include "win32/Locale.h"

CalculateColorControl::CalculateColorControl()
    : m_engine(std::make_unique<ColorCalculator>()), m_statistics(std::make_unique<StatisticsStore>()) {
    // Callers expect the user's number conventions after creating a calculator. Only the calling
    // thread is switched: other threads, and numbers written to files under CNumericLocaleScope, keep
    // their own conventions.
    setThreadLocale(LC_ALL, "");
}

// The members go in reverse order: the statistics first, then the engine, which gives back the shared
// user illuminants.
CalculateColorControl::~CalculateColorControl() = default;

CalculateColorControl* CalculateColorControl::getCalculateColorControl() {
    // Lives until the process ends; users hold on to the pointer.
    static CalculateColorControl* const instance = new CalculateColorControl();
    return instance;
}
