// Statistics of measured values, kept by the statistics store. Items that are not averaged (Munsell
// hue, metamerism index, pseudo colour) and codes that name no value are refused here, so that no
// caller reads an average of them.

#include "CalculateColorControl.h"

#include <algorithm>
#include <cfloat>
#include <iterator>

#include "StatisticsStore.h"

namespace {

// Guards the reading side of the statistics store: every getter first passes its slot and code
// through one common test, and only an accepted request reaches the store. Writing, clearing and
// the choice of variance style go to the store without that test. The list below holds three item
// numbers, 1701, 2100 and 2110, each under the leading digits 1, 2 and 3; a further item to be
// refused needs all three entries.
constexpr int kNotAveraged[] = {11701, 12100, 12110, 21701, 22100, 22110, 31701, 32100, 32110};

// Accepts 11100 and 450, refuses 11701 because it is listed, and refuses 1100 and 10000 because
// they fall between the two accepted ranges.
bool isStatisticsCode(int code) {
    if (code > 10000 || code < -10000)
        return std::find(std::begin(kNotAveraged), std::end(kNotAveraged), code) == std::end(kNotAveraged);
    // The spectral items: 1-nm values, K/S and absorbance.
    return code >= 300 && code <= 999;
}

// Slot 0 means all measuring slots in clearData and names no single one to read, so it is refused.
// The output is set before answering true, which lets the getters simply return 0.
bool refused(int slot, int code, double& out) {
    if (slot != 0 && isStatisticsCode(code))
        return false;
    out = FLT_MAX;
    return true;
}

}  // namespace

void CalculateColorControl::setCalculateStyle(const int& slot, bool style) {
    m_statistics->setCalculateStyle(slot, style);
}

void CalculateColorControl::clearData(const int& slot) { m_statistics->clearData(slot); }

void CalculateColorControl::clearAverageData() { m_statistics->clearAverageData(); }

// Values are passed on whatever their code; a refused item may be added, but it cannot be read
// back through the getters.
void CalculateColorControl::addData(const int& slot, const int& code, const double& value, const int& judgement) {
    m_statistics->addData(slot, code, value, judgement);
}

int CalculateColorControl::getMax(const int& slot, const int& code, double& out) {
    return refused(slot, code, out) ? 0 : m_statistics->getMax(slot, code, out);
}

int CalculateColorControl::getMin(const int& slot, const int& code, double& out) {
    return refused(slot, code, out) ? 0 : m_statistics->getMin(slot, code, out);
}

int CalculateColorControl::getAverage(const int& slot, const int& code, double& out) {
    return refused(slot, code, out) ? 0 : m_statistics->getAverage(slot, code, out);
}

int CalculateColorControl::getVariance(const int& slot, const int& code, double& out) {
    return refused(slot, code, out) ? 0 : m_statistics->getVariance(slot, code, out);
}

int CalculateColorControl::getStdDiv(const int& slot, const int& code, double& out) {
    return refused(slot, code, out) ? 0 : m_statistics->getStdDiv(slot, code, out);
}

int CalculateColorControl::get3StdDiv(const int& slot, const int& code, double& out, bool style) {
    // Here style picks the sign of the three-sigma value; it is unrelated to the style of
    // setCalculateStyle, which picks the divisor.
    return refused(slot, code, out) ? 0 : m_statistics->get3StdDiv(slot, code, out, style);
}

int CalculateColorControl::getNGCount(const int& slot, const int& code, double& out) {
    return refused(slot, code, out) ? 0 : m_statistics->getNGCount(slot, code, out);
}

int CalculateColorControl::getOKPercent(const int& slot, const int& code, double& out) {
    return refused(slot, code, out) ? 0 : m_statistics->getOKPercent(slot, code, out);
}

int CalculateColorControl::getNonUniformity(const int& slot, const int& code, double& out) {
    return refused(slot, code, out) ? 0 : m_statistics->getNonUniformity(slot, code, out);
}
