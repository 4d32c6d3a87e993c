// Sample and target records. The set... forms are the add... forms for record key 0 (and key 1).

#include "CalculateColorControl.h"

#include "ColorCalculator.h"

// Hands sample and target records to the engine, which holds them in two separate lists that are
// cleared separately. Each list takes spectral records and X, Y, Z records through overloads told
// apart only by the number of integers before the vector. The set... forms add nothing of their
// own but the key: they call the add... form with key 0, and with key 1 for a second record. They
// do not clear the list first.
void CalculateColorControl::clearSampleData() { m_engine->clearSampleData(); }

void CalculateColorControl::clearTargetData() { m_engine->clearTargetData(); }

// Six integers before the vector select this spectral form; the X, Y, Z form takes five.
void CalculateColorControl::addSampleData(int key, int type, int step, int start, int end, int attribute,
                                          const std::vector<double>& data) {
    m_engine->addSampleData(key, type, step, start, end, attribute, data);
}

// The second integer is the illuminant slot here, where the spectral form has the record type.
void CalculateColorControl::addSampleData(int key, int slot, int observer, int illuminant, int attribute,
                                          const std::vector<double>& XYZ) {
    m_engine->addSampleData(key, slot, observer, illuminant, attribute, XYZ);
}

void CalculateColorControl::addTargetData(int key, int type, int step, int start, int end, int attribute,
                                          const std::vector<double>& data) {
    m_engine->addTargetData(key, type, step, start, end, attribute, data);
}

void CalculateColorControl::addTargetData(int key, int slot, int observer, int illuminant, int attribute,
                                          const std::vector<double>& XYZ) {
    m_engine->addTargetData(key, slot, observer, illuminant, attribute, XYZ);
}

void CalculateColorControl::setSampleData(const int& type, const int& step, const int& start, const int& end,
                                          const int& attribute, const std::vector<double>& data) {
    // The leading 0 is needed for more than the key: without it five integers and a vector remain,
    // which compiles as the X, Y, Z form and takes type for the key and step for the slot.
    addSampleData(0, type, step, start, end, attribute, data);
}

void CalculateColorControl::setSampleData(const int& type, const int& step, const int& start, const int& end,
                                          const int& attribute0, const std::vector<double>& data0,
                                          const int& attribute1, const std::vector<double>& data1) {
    // Both records share type, step and wavelength range; only attribute and data differ. Spectra
    // measured over different ranges need two addSampleData calls.
    addSampleData(0, type, step, start, end, attribute0, data0);
    addSampleData(1, type, step, start, end, attribute1, data1);
}

void CalculateColorControl::setSampleData(const int& slot, const int& observer, const int& illuminant,
                                          const int& attribute, const std::vector<double>& XYZ) {
    // Leaving out the key here would not compile, since no add... form takes four integers.
    addSampleData(0, slot, observer, illuminant, attribute, XYZ);
}

void CalculateColorControl::setSampleData(const int& slot, const int& observer, const int& illuminant,
                                          const int& attribute0, const std::vector<double>& XYZ0, const int& attribute1,
                                          const std::vector<double>& XYZ1) {
    // The two records are given for the same slot, observer and illuminant. To supply X, Y, Z for
    // more than one slot, call once per slot.
    addSampleData(0, slot, observer, illuminant, attribute0, XYZ0);
    addSampleData(1, slot, observer, illuminant, attribute1, XYZ1);
}

void CalculateColorControl::setTargetData(const int& type, const int& step, const int& start, const int& end,
                                          const int& attribute, const std::vector<double>& data) {
    // The key must stay in front for the same reason as with samples: without it the X, Y, Z
    // overload would be chosen silently.
    addTargetData(0, type, step, start, end, attribute, data);
}

void CalculateColorControl::setTargetData(const int& type, const int& step, const int& start, const int& end,
                                          const int& attribute0, const std::vector<double>& data0,
                                          const int& attribute1, const std::vector<double>& data1) {
    // Key 0 goes in before key 1, as for samples, so that sample and target records of one pair
    // carry the same key.
    addTargetData(0, type, step, start, end, attribute0, data0);
    addTargetData(1, type, step, start, end, attribute1, data1);
}

void CalculateColorControl::setTargetData(const int& slot, const int& observer, const int& illuminant,
                                          const int& attribute, const std::vector<double>& XYZ) {
    addTargetData(0, slot, observer, illuminant, attribute, XYZ);
}

void CalculateColorControl::setTargetData(const int& slot, const int& observer, const int& illuminant,
                                          const int& attribute0, const std::vector<double>& XYZ0, const int& attribute1,
                                          const std::vector<double>& XYZ1) {
    // As with samples, one slot and one pair of conditions serve both records; only attribute and
    // values are separate.
    addTargetData(0, slot, observer, illuminant, attribute0, XYZ0);
    addTargetData(1, slot, observer, illuminant, attribute1, XYZ1);
}
