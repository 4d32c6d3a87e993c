// Conversions that work without records: the standard values of one colour, the inverse conversions
// into X, Y, Z and the display colour of X, Y, Z.

#include "CalculateColorControl.h"

#include "CalculateRoutine.h"
#include "ColorCalculator.h"

namespace {

// The display colour of X, Y, Z: each channel is taken in extended precision and rounded to a float
// before it is clamped to 0 .. 255 and truncated.
unsigned long displayChannel(long double r) {
    // The argument is on a percent scale, so 100 becomes 255 and 50 becomes 127.5, which ends as
    // 127. Rounding to float comes first because a product just under a whole number may round up
    // to it and so survive the truncation.
    const float channel = static_cast<float>(r * 2.55L);
    // Written as a negation because a comparison with NaN is false; a plain test for less than
    // zero would let NaN through to the integer conversion, where the result is undefined.
    if (!(channel >= 0.0f))  // negative, or not a number
        return 0;
    // The channels are packed into one byte each, so a larger value would spill into the next one:
    // an unclamped red of 300 would add 1 to green.
    if (channel > 255.0f)
        return 255;
    return static_cast<unsigned long>(channel);
}

}  // namespace

void CalculateColorControl::setDataForCalculate(double* XYZ) { m_engine->setDataForCalculate(XYZ); }

void CalculateColorControl::setDataForCalculate(std::vector<double>& data, const int& step, const int& start,
                                                const int& end, int type) {
    m_engine->setDataForCalculate(data, step, start, end, type);
}

bool CalculateColorControl::getCalculateData(std::vector<double>& out) {
    // Replaces the whole content of the caller's vector; earlier elements do not remain.
    out = m_engine->getCalculateData();
    return true;
}

void CalculateColorControl::setHazeConstant(const double* first, const double* second, unsigned int count) {
    m_engine->setHazeConstant(first, second, count);
}

bool CalculateColorControl::convertYxyToXYZ(double* Yxy, double* XYZ) {
    if (Yxy == nullptr || XYZ == nullptr)
        return false;
    // No white point is involved, so this works whatever setObsIll selected. The formulas answer 1
    // for success, which becomes true here.
    return CalculateRoutine().YxyToXYZ(Yxy, XYZ) == 1;
}

bool CalculateColorControl::convertLabToXYZ(double* Lab, double* XYZ) {
    const double* white = m_engine->directConversionWhitePoint();
    // A missing white point is treated like a null argument: the answer is false and XYZ is not
    // touched.
    if (Lab == nullptr || XYZ == nullptr || white == nullptr)
        return false;
    return CalculateRoutine().LabToXYZ(Lab, XYZ, white) == 1;
}

bool CalculateColorControl::convertHLabToXYZ(double* HunterLab, double* XYZ) {
    const double* white = m_engine->directConversionWhitePoint();
    if (HunterLab == nullptr || XYZ == nullptr || white == nullptr)
        return false;
    return CalculateRoutine().HLabToXYZ(HunterLab, XYZ, white) == 1;
}

bool CalculateColorControl::convertYuvToXYZ(double* Yuv, double* XYZ) {
    if (Yuv == nullptr || XYZ == nullptr)
        return false;
    return CalculateRoutine().YuvToXYZ(Yuv, XYZ) == 1;
}

namespace {

// The five-argument conversions only serve the conditions the engine is computing under.
bool underSlotConditions(const ColorCalculator& engine, int slot, int observer, int illuminant) {
    // The range test stands first so that the engine is asked only for the illuminant of slots 1
    // to 3. Observer and illuminant must both match; a slot number alone is not enough.
    return slot >= 1 && slot <= 3 && observer == engine.observer() && illuminant == engine.slotIlluminant(slot);
}

}  // namespace

bool CalculateColorControl::convertYxyToXYZ(double* in, double* out, const int& slot, int observer,
                                            const int& illuminant) {
    if (!underSlotConditions(*m_engine, slot, observer, illuminant))
        return false;
    // The slot conditions act only as a gate here: the result does not depend on the slot's white.
    // The two-argument form also does the null checks.
    return convertYxyToXYZ(in, out);
}

bool CalculateColorControl::convertLabToXYZ(double* in, double* out, const int& slot, int observer,
                                            const int& illuminant) {
    const double* white = m_engine->slotWhitePoint(slot);
    if (!underSlotConditions(*m_engine, slot, observer, illuminant) || in == nullptr || out == nullptr ||
        white == nullptr)
        return false;
    // Uses the white of the given slot, where the two-argument form uses that of the setObsIll
    // selection; the same L*, a*, b* can therefore give different X, Y, Z in the two forms.
    return CalculateRoutine().LabToXYZ(in, out, white) == 1;
}

bool CalculateColorControl::convertLChToXYZ(double* in, double* out, const int& slot, int observer,
                                            const int& illuminant) {
    // Tested before the first step because LCHToLab reads the input directly; the conversion
    // called at the end would check too late.
    if (!underSlotConditions(*m_engine, slot, observer, illuminant) || in == nullptr || out == nullptr)
        return false;
    double Lab[3];
    CalculateRoutine().LCHToLab(in, Lab);
    // The second step repeats the condition test and supplies the slot's white point, so this
    // method never handles the white itself.
    return convertLabToXYZ(Lab, out, slot, observer, illuminant);
}

bool CalculateColorControl::convertHLabToXYZ(double* in, double* out, const int& slot, int observer,
                                             const int& illuminant) {
    const double* white = m_engine->slotWhitePoint(slot);
    if (!underSlotConditions(*m_engine, slot, observer, illuminant) || in == nullptr || out == nullptr ||
        white == nullptr)
        return false;
    return CalculateRoutine().HLabToXYZ(in, out, white) == 1;
}

bool CalculateColorControl::convertYuvToXYZ(double* in, double* out, const int& slot, int observer,
                                            const int& illuminant) {
    if (!underSlotConditions(*m_engine, slot, observer, illuminant))
        return false;
    return convertYuvToXYZ(in, out);
}

void CalculateColorControl::convertXYZtoRGB(float* XYZ, unsigned long* colour) {
    if (XYZ == nullptr || colour == nullptr)
        return;
    const long double X = XYZ[0], Y = XYZ[1], Z = XYZ[2];
    // X = Y = Z = 50 gives 58.53, 47.13 and 45.47 before scaling, so the channels are 149, 120 and
    // 115 and the packed colour is 149 + 30720 + 7536640 = 7567509. Colours outside the display
    // range are clipped per channel: 0, 100, 0 gives red 0, green 255, blue 0.
    const unsigned long r = displayChannel(2.739386694L * X - 1.144708939L * Y - 0.424074844L * Z);
    const unsigned long g = displayChannel(-1.118986713L * X + 2.028500773L * Y + 0.033144618L * Z);
    const unsigned long b = displayChannel(0.137976247L * X - 0.333450588L * Y + 1.104800777L * Z);
    *colour = r + 256 * g + 65536 * b;
}
