#pragma once
// CalculateColorControl: the one class through which the application, the instrument control and the
// drivers compute colour. Each user keeps its own instance (a document, a driver, the instrument
// control); an instance is used by one thread at a time. It forwards every call either to its
// calculation engine (vocabulary, conditions, records, items, direct conversions) or to its statistics
// store. Nothing is thrown and nothing is reported: a value that cannot exist is FLT_MAX, a conversion
// that cannot be done answers false, a refused statistic answers 0 with FLT_MAX.
//
// The signatures are shared by every library of the family; keep them as they are.

#include <memory>
#include <vector>

#include "ItemMap.h"
#include "ItemValue.h"
#include "enumBANK.h"
#include "mfc/CString.h"

class ColorCalculator;
class ItemIterator;
class StatisticsStore;

class CalculateColorControl {
public:
    // Builds the engine (and with it the observer, illuminant and item lists; the shared user
    // illuminants are loaded from their file) and the statistics store, and puts the calling thread
    // in the user's locale.
    CalculateColorControl();
    virtual ~CalculateColorControl();
    CalculateColorControl(const CalculateColorControl&) = delete;
    CalculateColorControl& operator=(const CalculateColorControl&) = delete;

    // One instance for the whole process, created by the first call and never deleted.
    static CalculateColorControl* getCalculateColorControl();

    // ---- vocabulary (CalculateColorControlVocabulary.cpp) ----
    std::vector<ItemMap> getObserverList();
    std::vector<ItemMap> getIlluminantList();
    std::vector<ItemMap> getColorSpaceList();
    // bank selects the light-source items (2, 4, 5, 6) or the object-colour items (every other value);
    // count is the number of records per list (keys 0 .. count - 1).
    void updateColorSpaceList(enumBANK bank, int count);
    // code: a signed item code without slot (1100, -1101). Empty when the item has no short name.
    CString getColorSpaceShortName(int code);
    bool isEntryColorSpace(int code);
    // Looks for the item part of code, with the code's sign.
    bool isAvailableColorSpace(int code);
    bool isAvailableIlluminant(int code);
    // Decimals to show a value of code with.
    int getSignificantFigure(int code);

    // ---- conditions (CalculateColorControlConditions.cpp) ----
    // The first observer entry becomes the engine observer; up to three illuminant entries become
    // slots 1, 2, 3. Callers clear both lists and add their records again afterwards.
    void setObserverAndIlluminant(ItemIterator* observers, ItemIterator* illuminants);
    // The observer and illuminant of the direct conversions; sets the engine observer too.
    void setObsIll(const int& observer, const int& illuminant);
    // X, Y, Z of the white the light-source items are computed against.
    void setUserWhitePoint(const double* XYZ);
    // n 1 .. 3 (illuminant codes 101 .. 103): a name and 401 values, 380 .. 780 nm. Rewrites the
    // user-illuminant file at once.
    void setUserIlluminant(int n, const CString& name, const double* spd);
    // The 401 values stay owned by the library; null for n outside 1 .. 3.
    double* getUserIlluminant(int n, CString& name);
    // 0 cd/m2; any other value foot-lambert.
    void setBrightnessUnit(int unit);
    // CMC l and c of record key 0; the third argument is not used.
    void setCmc(const float& l, const float& c, float);
    void setCmc(const float& l0, const float& c0, const float& l1, const float& c1);
    // Weights of key 0; third is always 1.
    void getCmc(float& l, float& c, float& third);
    void setDeltaE94(const float& kL, const float& kC, const float& kH);
    void setDeltaE94(const float& kL0, const float& kC0, const float& kH0, const float& kL1, const float& kC1,
                     const float& kH1);
    void getDeltaE94(float& kL, float& kC, float& kH);
    void setDeltaE00(const float& kL, const float& kC, const float& kH);
    void setDeltaE00(const float& kL0, const float& kC0, const float& kH0, const float& kL1, const float& kC1,
                     const float& kH1);
    void getDeltaE00(float& kL, float& kC, float& kH);
    // Seven doubles each for the Ganz whiteness and tint formulas, for the samples (sample true) or
    // the targets; a null pointer keeps that set.
    void setGanzParameters(const double* whiteness, const double* tint, bool sample);
    // Two 10-nm spectra of count values: 31 (400 .. 700 nm) or 39 (360 .. 740 nm).
    void setHazeConstant(const double* first, const double* second, unsigned int count);

    // ---- sample and target records (CalculateColorControlRecords.cpp) ----
    void clearSampleData();
    void clearTargetData();
    // Spectral record: type 1 with step 10 (percent, start .. end nm) or step 1 (401 values at 1 nm);
    // type 3 (401 values at 1 nm); any other type clears the list.
    void addSampleData(int key, int type, int step, int start, int end, int attribute, const std::vector<double>& data);
    // X, Y, Z of illuminant slot 1 .. 3, taken when observer and illuminant are 0 or the engine's.
    void addSampleData(int key, int slot, int observer, int illuminant, int attribute, const std::vector<double>& XYZ);
    void addTargetData(int key, int type, int step, int start, int end, int attribute, const std::vector<double>& data);
    void addTargetData(int key, int slot, int observer, int illuminant, int attribute, const std::vector<double>& XYZ);
    // The same for key 0, and for keys 0 and 1.
    void setSampleData(const int& type, const int& step, const int& start, const int& end, const int& attribute,
                       const std::vector<double>& data);
    void setSampleData(const int& type, const int& step, const int& start, const int& end, const int& attribute0,
                       const std::vector<double>& data0, const int& attribute1, const std::vector<double>& data1);
    void setSampleData(const int& slot, const int& observer, const int& illuminant, const int& attribute,
                       const std::vector<double>& XYZ);
    void setSampleData(const int& slot, const int& observer, const int& illuminant, const int& attribute0,
                       const std::vector<double>& XYZ0, const int& attribute1, const std::vector<double>& XYZ1);
    void setTargetData(const int& type, const int& step, const int& start, const int& end, const int& attribute,
                       const std::vector<double>& data);
    void setTargetData(const int& type, const int& step, const int& start, const int& end, const int& attribute0,
                       const std::vector<double>& data0, const int& attribute1, const std::vector<double>& data1);
    void setTargetData(const int& slot, const int& observer, const int& illuminant, const int& attribute,
                       const std::vector<double>& XYZ);
    void setTargetData(const int& slot, const int& observer, const int& illuminant, const int& attribute0,
                       const std::vector<double>& XYZ0, const int& attribute1, const std::vector<double>& XYZ1);

    // ---- calculation (CalculateColorControlCalculation.cpp) ----
    // kind 0 samples, 1 targets. Computes exactly the items whose value is FLT_MIN and whose code is a
    // colour item; they then hold their value, FLT_MAX, or FLT_MIN when the code names nothing the
    // engine computes. Always true.
    bool calculateColor(int kind, int key, std::vector<ItemValue>& items);
    // Record key 0 (key 1 is evaluated alongside and its value discarded).
    bool calculateColor(const int& kind, std::vector<ItemValue>& items);
    // Key 0 into items0 and key 1 into items1 at the same positions; the codes of items0 decide.
    bool calculateColor(const int& kind, std::vector<ItemValue>& items0, std::vector<ItemValue>& items1);

    // ---- direct conversions (CalculateColorControlConversions.cpp) ----
    // Standard values from X, Y, Z, or from a spectrum (type 1 with step 10: percent reflectance,
    // start .. end nm; type 3: 401 1-nm radiance values), under the setObsIll selection.
    void setDataForCalculate(double* XYZ);
    void setDataForCalculate(std::vector<double>& data, const int& step, const int& start, const int& end, int type);
    // X, Y, Z, L*, a*, b*, Hunter L, a, b, Y, x, y and the three u'v' values.
    bool getCalculateData(std::vector<double>& out);
    // Inverse conversions with the white point of the setObsIll selection.
    bool convertYxyToXYZ(double* Yxy, double* XYZ);
    bool convertLabToXYZ(double* Lab, double* XYZ);
    bool convertHLabToXYZ(double* HunterLab, double* XYZ);
    bool convertYuvToXYZ(double* Yuv, double* XYZ);
    // Inverse conversions with the white point of slot 1 .. 3; false unless observer and illuminant are
    // the engine observer and the slot's illuminant.
    bool convertYxyToXYZ(double* in, double* out, const int& slot, int observer, const int& illuminant);
    bool convertLabToXYZ(double* in, double* out, const int& slot, int observer, const int& illuminant);
    bool convertLChToXYZ(double* in, double* out, const int& slot, int observer, const int& illuminant);
    bool convertHLabToXYZ(double* in, double* out, const int& slot, int observer, const int& illuminant);
    bool convertYuvToXYZ(double* in, double* out, const int& slot, int observer, const int& illuminant);
    // Display colour of X, Y, Z as R + 256 G + 65536 B.
    void convertXYZtoRGB(float* XYZ, unsigned long* colour);

    // ---- statistics (CalculateColorControlStatistics.cpp) ----
    // Slots 1 .. 5 hold the statistics of measured data, slots 6 .. 10 the averaging of repeated
    // measurements. style true divides the variance by count - 1, false by count.
    void setCalculateStyle(const int& slot, bool style);
    // 1 .. 5 empties that slot, 0 empties 1 .. 5; anything else does nothing.
    void clearData(const int& slot);
    // Empties slots 6 .. 10.
    void clearAverageData();
    // judgement: 0 pass, 1 fail, 2 none. FLT_MAX values are not counted.
    void addData(const int& slot, const int& code, const double& value, const int& judgement);
    // Each answers the number of values counted (1 for the NG count, OK percent and non-uniformity),
    // or 0 with out = FLT_MAX when the slot, the code or the data do not allow the statistic.
    int getMax(const int& slot, const int& code, double& out);
    int getMin(const int& slot, const int& code, double& out);
    int getAverage(const int& slot, const int& code, double& out);
    int getVariance(const int& slot, const int& code, double& out);
    int getStdDiv(const int& slot, const int& code, double& out);
    // +3 sigma when style is true, -3 sigma when false.
    int get3StdDiv(const int& slot, const int& code, double& out, bool style);
    int getNGCount(const int& slot, const int& code, double& out);
    int getOKPercent(const int& slot, const int& code, double& out);
    int getNonUniformity(const int& slot, const int& code, double& out);

private:
    std::unique_ptr<ColorCalculator> m_engine;
    std::unique_ptr<StatisticsStore> m_statistics;
};
