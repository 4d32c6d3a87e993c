#pragma once
// ColorCalculator: the calculation engine behind one colour-calculation facade. It holds the observing
// conditions (one observer, up to three illuminant slots with their weighting tables), the sample and
// target records, and the results computed from them per slot and item group. A caller asks for one
// item code at a time; the engine brings the item's group up to date for every record of the list and
// answers from the cache. Differences are always sample minus target.

#include <algorithm>
#include <array>
#include <cfloat>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CalculateRoutine.h"
#include "CalculationSide.h"
#include "ItemVocabulary.h"
#include "RecordList.h"
#include "ResultCache.h"
#include "WeightingTableProvider.h"

class IndexCalculator;

class ColorCalculator {
public:
    ColorCalculator();
    ~ColorCalculator();
    ColorCalculator(const ColorCalculator&) = delete;
    ColorCalculator& operator=(const ColorCalculator&) = delete;

    // ---- vocabulary (ColorCalculator.cpp) ----
    const ItemVocabulary& vocabulary() const { return m_vocabulary; }
    // bank: the measurement kind (0 .. 6), which selects the list kind; count: records per list (1 .. 5).
    void updateColorSpaceList(int bank, int count);
    int listKind() const { return m_vocabulary.listKind(); }
    // The number of record keys evaluated, bounded to the keys the engine has room for.
    int recordCount() const { return std::clamp(m_vocabulary.recordCount(), 0, tintoric::kMaxRecords); }

    // ---- conditions (ColorCalculatorConditions.cpp) ----
    // illuminants: the first three become slots 1, 2, 3, each loaded under observer; an empty list
    // leaves every slot unused and the observer as it was.
    void setObserverAndIlluminant(int observer, const std::vector<int>& illuminants);
    // The observer and illuminant of the direct conversions; sets the engine observer too.
    void setObsIll(int observer, int illuminant);
    void setUserWhitePoint(const double XYZ[3]);
    // 0 cd/m2, anything else foot-lambert.
    void setBrightnessUnit(int unit) { m_brightnessUnit = unit; }
    // Weights of the weighted differences, per record key 0 .. 4 (other keys are ignored; getters give 1).
    void setCmc(int key, float l, float c);
    void getCmc(int key, float& l, float& c) const;
    void setDeltaE94(int key, float kL, float kC, float kH);
    void getDeltaE94(int key, float& kL, float& kC, float& kH) const;
    void setDeltaE00(int key, float kL, float kC, float kH);
    void getDeltaE00(int key, float& kL, float& kC, float& kH) const;
    // Seven doubles each; a null pointer keeps that set. Either call marks the side's set as present.
    void setGanzParameters(const double* whiteness, const double* tint, bool sample);

    int observer() const { return m_observer; }
    // Illuminant code of slot 1 .. 3; 0 for an unused slot or any other number.
    int slotIlluminant(int slot) const;
    // X, Y, Z of the white of slot 1 .. 3 (the 1-nm white for slot 1); null for a slot without one.
    const double* slotWhitePoint(int slot) const;
    // The white of the direct conversions' observer and illuminant; null before any or without light.
    const double* directConversionWhitePoint() const;

    // ---- records (ColorCalculatorRecords.cpp) ----
    // Spectral record: type 1 with step 10 (percent from start to end nm) or step 1 (401 values at
    // 1 nm); type 3 (401 values at 1 nm); any other type clears the list.
    void addSampleData(int key, int type, int step, int start, int end, int attribute, const std::vector<double>& data);
    void addTargetData(int key, int type, int step, int start, int end, int attribute, const std::vector<double>& data);
    // X, Y, Z for slot 1 .. 3, taken when observer and illuminant are 0 or those of the engine and slot.
    void addSampleData(int key, int slot, int observer, int illuminant, int attribute, const std::vector<double>& XYZ);
    void addTargetData(int key, int slot, int observer, int illuminant, int attribute, const std::vector<double>& XYZ);
    void clearSampleData() { clearList(tintoric::Side::Sample); }
    void clearTargetData() { clearList(tintoric::Side::Target); }
    const tintoric::RecordList& recordList(tintoric::Side side) const { return m_lists[tintoric::indexOf(side)]; }

    // ---- direct conversions (ColorCalculatorDirectConversions.cpp) ----
    // The standard values of one colour, from X, Y, Z or from a spectrum (type 1 with step 10: percent
    // from start to end nm; type 3: 401 1-nm radiance values), under the setObsIll selection.
    void setDataForCalculate(const double XYZ[3]);
    void setDataForCalculate(const std::vector<double>& data, int step, int start, int end, int type);
    // X, Y, Z, L*, a*, b*, Hunter L, a, b, Y, x, y and the three u'v' values; 0 for a value never stored.
    std::vector<double> getCalculateData() const;
    // The haze constants of two 10-nm spectra of count values (31: 400 .. 700 nm, 39: 360 .. 740 nm).
    void setHazeConstant(const double* first, const double* second, unsigned int count);
    double hazeConstant(int index) const { return m_hazeConstants[index]; }

    // ---- items (ColorCalculatorDispatch.cpp) ----
    // The value of one item code for record key of list kind (0 sample, 1 target): FLT_MAX when it has
    // none; no value at all (false, value untouched) for a code that names no colour item.
    bool evaluateItem(int kind, int key, int code, double& value);
    std::optional<double> evaluateItem(int kind, int key, int code) {
        double value = 0.0;
        return evaluateItem(kind, key, code, value) ? std::optional<double>(value) : std::nullopt;
    }

private:
    // One item as the dispatcher hands it to a handler.
    struct ItemRequest {
        int code;
        int item;       // signed, without slot; a run of sub-items folded onto its first item
        int subIndex;   // position within such a run
        int slot;       // the code's slot 0 .. 2, or -1 when it names none (or a slot that does not exist)
        int cacheSlot;  // the slot whose cache holds the results, or -1
        int key;
        tintoric::Side side;
        bool difference;
    };
    using ItemHandler = double (ColorCalculator::*)(const ItemRequest&);
    enum class CacheSlot { CodeSlot, SlotOne, None };
    // One row of the dispatch table: the items first .. last share cache rule, conditions and handler.
    struct ItemRoute {
        int first;
        int last;
        CacheSlot cache;
        bool needsIlluminant;
        ItemHandler handler;
        // A difference item that a target answers too (the dispatcher otherwise gives targets none).
        bool targetHasDifference = false;
    };
    static const ItemRoute* findRoute(int item);
    // What a code says before any record is looked at: its slot, item and row. Callers ask for the same
    // codes record after record, so the first codes met are kept in an open-addressed table (up to
    // three quarters of its places; codes beyond those are parsed each time).
    struct ParsedCode {
        int code = 0;
        bool parsed = false;
        bool noValue = false;  // names a slot that does not exist, or nothing the engine computes
        ItemRequest request{};
        const ItemRoute* route = nullptr;
    };
    static constexpr int kParsedCodeBits = 7;
    static constexpr int kParsedCodes = 1 << kParsedCodeBits;
    // The parsed code: kept in the table, or in scratch when the table is full.
    const ParsedCode& parsedCode(int code, ParsedCode& scratch);
    void parse(int code, ParsedCode& parsed) const;

    // One difference formula: its items, the group whose difference it needs, and the per-key
    // computation writing one value per item.
    using DifferenceCompute = bool (ColorCalculator::*)(int slot, int key, double out[4]) const;
    struct DifferenceFormula {
        int items[4];
        int outputs;
        int source;
        DifferenceCompute compute;
    };
    static const DifferenceFormula* findDifferenceFormula(int item);

    struct SlotConditions {
        int illuminant = 0;
        bool has10nm = false;
        double weighting10nm[3][tintoric::kPoints10nm] = {};
        double white[3] = {};
    };
    struct DifferenceWeights {
        float cmc[2] = {1.0f, 1.0f};
        float deltaE94[3] = {1.0f, 1.0f, 1.0f};
        float deltaE00[3] = {1.0f, 1.0f, 1.0f};
    };
    struct GanzParameters {
        double whiteness[7] = {};
        double tint[7] = {};
        bool present = false;
    };
    struct DirectConversionSelection {
        bool loaded = false;
        int observer = 0;
        int illuminant = 0;
        bool has10nm = false;
        double weighting10nm[3][tintoric::kPoints10nm] = {};
        double weighting1nm[3][tintoric::kPoints1nm] = {};
        double white[3] = {};
    };
    // Weightings of conditions an item fixes for itself (an index, the Munsell system, the haze
    // constants), loaded on first use; they never replace the slots' or the direct conversions'.
    struct OwnConditions {
        int observer = 0;
        int illuminant = 0;
        bool loaded10nm = false;
        bool has10nm = false;
        double weighting10nm[3][tintoric::kPoints10nm] = {};
        double white10nm[3] = {};
        bool loaded1nm = false;
        bool has1nm = false;
        std::unique_ptr<double[][tintoric::kPoints1nm]> weighting1nm;
        double white1nm[3] = {};
    };
    // The last input, white and result of a derived colour space's formula for one side and key.
    // Light sources integrate alike in every slot and have one white, so a later slot finds its
    // result here rather than computing it again.
    static constexpr int kDerivedGroupCount = 8;
    struct DerivedResult {
        bool known = false;
        double input[3] = {};
        double white[3] = {};
        bool computed = false;
        double value[3] = {};
    };
    // What an index calculator reads per side and record key: a triple or the 43 10-nm values.
    struct IndexInputs {
        bool present[2][tintoric::kMaxRecords] = {};
        double values[2][tintoric::kMaxRecords][tintoric::kPoints10nm] = {};
    };

    // conditions
    void conditionsChanged(bool observerChanged, const bool slotChanged[tintoric::kSlotCount]);
    static bool sameConditions(const SlotConditions& a, const SlotConditions& b);
    // The white of the colour spaces in slot: the user white point for light sources, else the slot's;
    // null when the slot has none.
    const double* whitePoint(int slot) const;

    // records
    tintoric::RecordList& list(tintoric::Side side) { return m_lists[tintoric::indexOf(side)]; }
    void addSpectral(tintoric::Side side, int key, int type, int step, int start, int end, int attribute,
                     const std::vector<double>& data);
    void addColorimetric(tintoric::Side side, int key, int slot, int observer, int illuminant, int attribute,
                         const std::vector<double>& XYZ);
    void clearList(tintoric::Side side);

    // colour-space groups (ColorCalculatorColourSpaces.cpp)
    bool evaluateSide(int slot, int group, tintoric::Side side);
    // The entry of group whose side is still to be computed; null when the side is done or its list
    // has no data for the slot (its triples are then made invalid).
    tintoric::CacheEntry* pendingSide(int slot, int group, tintoric::Side side);
    bool evaluateTristimulus(int slot, tintoric::Side side);
    bool evaluateDerived(int slot, int group, tintoric::Side side);
    bool evaluateDifference(int slot, int group);
    bool tristimulusOfRecord(int slot, const tintoric::CalculationRecord& record, double XYZ[3]) const;
    // Absolute X, Y, Z of a record's 1-nm radiance under the 2- or 10-degree observer, computed once
    // for the record's values.
    void radianceTristimulus(const tintoric::CalculationRecord& record, bool tenDegree, double XYZ[3]) const;
    // The values a caller gave for slot, when they fit the present conditions.
    void givenTristimulus(int slot, const tintoric::CalculationRecord& record, tintoric::Triple& triple) const;
    const tintoric::TripleBlock* block(int slot, int group, int key) const;
    // The triples of key after evaluateSide or evaluateDifference; null when the group has no entry.
    const tintoric::TripleBlock* sideBlock(int slot, int group, tintoric::Side side, int key);
    const tintoric::TripleBlock* differenceBlock(int slot, int group, int key);
    double luminance(tintoric::Side side, int key, double cachedY) const;
    double spectralValue(tintoric::Side side, int key, int wavelength) const;
    double colourSpaceItem(const ItemRequest& request);
    double luminanceItem(const ItemRequest& request);
    double luminanceDifferenceItem(const ItemRequest& request);
    double pseudoColourItem(const ItemRequest& request);

    // colour differences (ColorCalculatorDifferences.cpp)
    bool evaluateColourDifference(int slot, const DifferenceFormula& formula);
    double colourDifferenceItem(const ItemRequest& request);
    double metamerismIndexItem(const ItemRequest& request);
    bool deltaEab(int slot, int key, double out[4]) const;
    bool deltaCmc(int slot, int key, double out[4]) const;
    bool deltaE94(int slot, int key, double out[4]) const;
    bool deltaE00(int slot, int key, double out[4]) const;
    bool deltaHunter(int slot, int key, double out[4]) const;
    bool deltaE99(int slot, int key, double out[4]) const;
    bool deltaFmc2(int slot, int key, double out[4]) const;
    bool deltaNbs100(int slot, int key, double out[4]) const;
    bool deltaNbs200(int slot, int key, double out[4]) const;
    bool deltaNbs(int slot, int key, double k, double out[4]) const;
    bool deltaJnd(int slot, int key, double out[4]) const;
    bool deltaAutomotiveA(int slot, int key, double out[4]) const;
    bool deltaAutomotiveY(int slot, int key, double out[4]) const;
    bool colourAssessment(int slot, int key, double out[4]) const;
    bool colourAssessmentAB(int slot, int key, double out[4]) const;

    // own conditions and standard values (ColorCalculatorDirectConversions.cpp)
    bool loadOwn10nm(OwnConditions& conditions) const;
    // X, Y, Z of a record's spectrum under conditions and the white they are relative to; false when
    // the record holds no spectrum those conditions can integrate.
    bool ownTristimulus(OwnConditions& conditions, const tintoric::CalculationRecord& record, double XYZ[3],
                        const double*& white) const;
    // 1001 .. 1003, 1101 .. 1103, 1201 .. 1203 (withLCh), 1301 .. 1303, 1501 .. 1503, 1601 .. 1603 of one
    // colour; FLT_MAX where a formula has no result.
    void standardValues(const double XYZ[3], const double* white, bool withLCh, std::map<int, double>& out) const;

    // index, ratio, haze and two-colour items (ColorCalculatorIndices.cpp)
    bool prepareIndexInputs(IndexCalculator& calculator, IndexInputs& inputs);
    // Runs a one-colour calculator over every key of side; false when the side's list is empty.
    bool runIndexSide(IndexCalculator& calculator, const IndexInputs& inputs, tintoric::Side side,
                      double values[tintoric::kMaxRecords]);
    // Brings the sample side, the target side and (withDifference) the difference of a one-colour index
    // up to date in slot 1's entry of its code. evaluatedSides receives which sides were computed now.
    tintoric::CacheEntry* evaluateIndex(int code, bool withDifference, bool evaluatedSides[2]);
    double indexItem(const ItemRequest& request);
    double munsellValueDifferenceItem(const ItemRequest& request);
    double twoColourItem(const ItemRequest& request);
    double luminousRatioItem(const ItemRequest& request);
    double hazeItem(const ItemRequest& request);

    // Munsell (ColorCalculatorMunsell.cpp)
    void evaluateMunsell(tintoric::Side side);
    double munsellItem(const ItemRequest& request);

    // strength, K/S and absorbance, Gross value (ColorCalculatorStrength.cpp)
    double spectralItem(const ItemRequest& request);
    double strengthItem(const ItemRequest& request);
    bool strengthOfKey(int item, int subIndex, const double target[tintoric::kPoints10nm],
                       const double sample[tintoric::kPoints10nm], double& out) const;
    bool residualDifference(int observer, int illuminant, const double target[tintoric::kPoints10nm],
                            const double sample[tintoric::kPoints10nm], double& out) const;
    double tristimulusStrengthItem(const ItemRequest& request);
    double grossItem(const ItemRequest& request);

    // light-source items (ColorCalculatorLightSource.cpp)
    // Y, x, y of a record in slot; null when it has none.
    const double* chromaticity(int slot, tintoric::Side side, int key);
    double contrastItem(const ItemRequest& request);
    bool gamutTriangle(int slot, tintoric::Side side, const double* corners[3]);
    double gamutItem(const ItemRequest& request);
    double gamutComparisonItem(const ItemRequest& request);
    double colourTemperatureItem(const ItemRequest& request);
    double radiometricItem(const ItemRequest& request);
    double dominantWavelength(int slot, tintoric::Side side, int key, int item);
    double dominantWavelengthItem(const ItemRequest& request);
    void evaluateRendering(tintoric::Side side);
    double renderingItem(const ItemRequest& request);
    void evaluateVisibleMetamerism(int item, tintoric::Side side);
    double visibleMetamerismItem(const ItemRequest& request);
    double metamerismGradeItem(const ItemRequest& request);
    double peakWavelengthItem(const ItemRequest& request);

    WeightingTableProvider m_weighting;
    CalculateRoutine m_routine;
    ItemVocabulary m_vocabulary;
    int m_observer = 0;
    SlotConditions m_slots[tintoric::kSlotCount];
    double m_userWhite[3] = {100.0, 100.0, 100.0};
    bool m_slot1Has1nm = false;
    double m_slot1Weighting1nm[3][tintoric::kPoints1nm] = {};
    tintoric::RecordList m_lists[2];  // by side: samples, targets
    int m_brightnessUnit = 0;
    tintoric::ResultCache m_cache;
    DifferenceWeights m_weights[tintoric::kMaxRecords];
    GanzParameters m_ganz[2];                        // by side
    double m_hazeConstants[2] = {FLT_MAX, FLT_MAX};  // illuminant A, illuminant C
    // Constants of the automotive difference formula, fixed for every engine.
    const double m_automotive[7] = {1.589, 1.252, 1.0, 0.018, 0.045, 0.015, 75.0};
    DirectConversionSelection m_direct;
    std::map<int, double> m_standardValues;
    std::array<ParsedCode, kParsedCodes> m_parsedCodes;
    int m_parsedCodeCount = 0;
    DerivedResult m_derivedResults[kDerivedGroupCount][2][tintoric::kMaxRecords];
    // The last colour temperature computed, for the next item of the same colour.
    struct TemperatureResult {
        bool known = false;
        double Yxy[3] = {};
        int observer = 0;
        short computed = 0;
        double out[3] = {};
    } m_lastTemperature;
};
