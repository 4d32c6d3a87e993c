// The capability list builders: each code a model supports becomes one (code, word) item of its list.

#include <span>

#include "ConcreteSensor.h"
#include "mfc/VocabrixSession.h"

namespace {

// One row of a word table. Rows are found by code and not by position, so their order matters only
// if a code appears twice; then the first row wins.
struct CapabilityWord {
    int code;
    UINT wordId;
};

constexpr CapabilityWord kModeWords[] = {{1, 22101}, {2, 22102}, {3, 22103}};

// The word ids do not run parallel to the codes: code 3 has 22114 while code 7 has 22113. A word
// therefore has to be looked up and cannot be computed from its code.
constexpr CapabilityWord kLensWords[] = {
    {1, 22111}, {2, 22112}, {3, 22114}, {4, 22115},  {5, 22116},  {6, 22117},
    {7, 22113}, {8, 22118}, {9, 22119}, {10, 22120}, {11, 22125},
};

// Measurement angles are coded from 21 on.
constexpr CapabilityWord kAreaWords[] = {{21, 22121}, {22, 22122}, {23, 22123}, {24, 22124}};

// Codes 2 to 4 and 13 to 14 break the run of ids: 2 gives 22504, 3 gives 22502, and 14 gives
// 22513.
constexpr CapabilityWord kSpeedWords[] = {
    {1, 22501}, {2, 22504},  {3, 22502},  {4, 22503},  {5, 22505},  {6, 22506},  {7, 22507},
    {8, 22508}, {9, 22509}, {10, 22510}, {11, 22511}, {12, 22512}, {13, 22514}, {14, 22513},
};

constexpr CapabilityWord kSyncWords[] = {
    {1, 22401}, {2, 22402}, {3, 22403}, {4, 22404}, {5, 22405}, {6, 22406}, {7, 22407}, {8, 22408},
};

constexpr CapabilityWord kCalModeWords[] = {
    {1, 22650},  {2, 22651},  {3, 22652},  {4, 22653},  {5, 22654},  {6, 22655}, {7, 22656},
    {8, 22657},  {9, 22658},  {21, 22670}, {22, 22671}, {23, 22672}, {24, 22673},
};

// Observers 90 and 91 stand for the two close-up lenses and share their words.
constexpr CapabilityWord kObserverWords[] = {{2, 22730}, {10, 22731}, {90, 22115}, {91, 22116}};

constexpr CapabilityWord kIlluminantWords[] = {
    {0, 22740},   {1, 22700},   {2, 22701},   {3, 22702},  {4, 22703},  {5, 22704},  {6, 22705},
    {7, 22706},   {8, 22707},   {9, 22708},   {10, 22709}, {11, 22710}, {12, 22713}, {13, 22714},
    {14, 22715},  {15, 22711},  {16, 22716},  {17, 22717}, {101, 22712}, {102, 22718}, {103, 22719},
};

// Code 0 is an ordinary row here with a word of its own, not a sign that nothing was given.
constexpr CapabilityWord kNdWords[] = {{0, 22740}, {15, 22180}, {16, 22181}};

constexpr CapabilityWord kInsertNdWords[] = {{0, 22104}, {1, 22105}, {2, 22106}};

// Searches the table from the front and adds one item at the first match. Code 7 with kLensWords
// adds the string 22113 under code 7; code 12 matches no row, so the list stays as it was and the
// caller is not told. Nothing here checks whether the code is already in the list.
void addCapability(CapIteratorOperate& list, std::span<const CapabilityWord> words, int code) {
    for (const CapabilityWord& word : words) {
        if (word.code == code) {
            list.AddItem(code, loadVocabrixString(word.wordId));
            return;
        }
    }
}

}  // namespace

// Has to run before the setters below, because it empties the lists they fill.
void ConcreteSensor::initializeCapability() {
    CapIteratorOperate* const lists[] = {&listMode,     &listLens,       &listArea, &listSpeed,
                                         &listSync,     &listCalMode,    &listObserver,
                                         &listIlluminant, &listNd,       &listInsertNd};
    // The setters only add, so without this step the items of an earlier setup would remain beside
    // the new ones.
    for (CapIteratorOperate* list : lists) {
        list->Clear();
    }
    setupCapability.setListMode(&listMode);
    setupCapability.setListLens(&listLens);
    setupCapability.setListArea(&listArea);
    setupCapability.setListSpeed(&listSpeed);
    setupCapability.setListSync(&listSync);
    setupCapability.setListCalMode(&listCalMode);
    setupCapability.setListObserver(&listObserver);
    setupCapability.setListIlluminant(&listIlluminant);
    setupCapability.setListNd(&listNd);
    setupCapability.setListInsertNd(&listInsertNd);
}

// Adds at most one item per call, so a model calls it once for each code it supports. The list is
// handed over again after each call, even when the code was unknown and nothing changed; the
// setters below work the same way with their own tables.
void ConcreteSensor::setCapabilityMode(int code) {
    addCapability(listMode, kModeWords, code);
    setupCapability.setListMode(&listMode);
}

void ConcreteSensor::setCapabilityLens(int code) {
    addCapability(listLens, kLensWords, code);
    setupCapability.setListLens(&listLens);
}

void ConcreteSensor::setCapabilityArea(int code) {
    addCapability(listArea, kAreaWords, code);
    setupCapability.setListArea(&listArea);
}

void ConcreteSensor::setCapabilitySpeed(int code) {
    addCapability(listSpeed, kSpeedWords, code);
    setupCapability.setListSpeed(&listSpeed);
}

void ConcreteSensor::setCapabilitySync(int code) {
    addCapability(listSync, kSyncWords, code);
    setupCapability.setListSync(&listSync);
}

void ConcreteSensor::setCapabilityCalMode(int code) {
    addCapability(listCalMode, kCalModeWords, code);
    setupCapability.setListCalMode(&listCalMode);
}

// Code 90 adds the word that lens code 4 has, and 91 that of lens code 5.
void ConcreteSensor::setCapabilityObserver(int code) {
    addCapability(listObserver, kObserverWords, code);
    setupCapability.setListObserver(&listObserver);
}

void ConcreteSensor::setCapabilityIlluminant(int code) {
    addCapability(listIlluminant, kIlluminantWords, code);
    setupCapability.setListIlluminant(&listIlluminant);
}

// Codes are not interchangeable with those of setCapabilityInsertNd: 15 has a word only here, 1
// only there.
void ConcreteSensor::setCapabilityNd(int code) {
    addCapability(listNd, kNdWords, code);
    setupCapability.setListNd(&listNd);
}

void ConcreteSensor::setCapabilityInsertNd(int code) {
    addCapability(listInsertNd, kInsertNdWords, code);
    setupCapability.setListInsertNd(&listInsertNd);
}
