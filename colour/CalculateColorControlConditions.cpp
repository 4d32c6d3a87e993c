// Observing conditions, user illuminants and the weights of the weighted differences.

#include "CalculateColorControl.h"

#include "ColorCalculator.h"
#include "ItemIterator.h"
#include "UserIlluminantStore.h"

namespace {

// Passes observing conditions and formula weights on to the engine, and user illuminants to a
// process-shared store held only for the length of one call. Observer and illuminants arrive as
// iterators and are flattened here to one observer code and a list of up to three illuminant
// codes. Weights are kept per record key: the short setters and the getters address key 0, and the
// long setters address keys 0 and 1.
constexpr int kSlots = 3;

// Every weight that has no setter of its own reads back as 1.
constexpr float kUnusedWeight = 1.0f;

// Holds the shared user-illuminant store for the length of one call; the engine keeps it alive in
// between.
class UserIlluminants {
public:
    // Acquire here and Release in the destructor form a pair, so the store is given back on every
    // way out of the calling method.
    UserIlluminants() : m_store(UserIlluminantStore::Acquire()) {}
    ~UserIlluminants() { UserIlluminantStore::Release(); }
    // A copy would call Release a second time for a single Acquire, so copying is ruled out.
    UserIlluminants(const UserIlluminants&) = delete;
    UserIlluminants& operator=(const UserIlluminants&) = delete;
    UserIlluminantStore* operator->() const { return m_store; }

private:
    UserIlluminantStore* m_store;
};

}  // namespace

void CalculateColorControl::setObserverAndIlluminant(ItemIterator* observers, ItemIterator* illuminants) {
    // Without an observer entry the engine keeps its observer rather than reading past the list.
    int observer = m_engine->observer();
    // A null list and an empty list end the same way: the observer read above is handed back to
    // the engine unchanged.
    if (observers != nullptr) {
        observers->First();
        if (!observers->IsDone())
            observer = observers->Next().id;
    }
    // The position in the list decides the slot: entries A, B, C, D give slots 1, 2 and 3 the
    // codes A, B and C, and D is not read. A null or empty list sends an empty vector.
    std::vector<int> slots;
    if (illuminants != nullptr) {
        illuminants->First();
        while (!illuminants->IsDone() && static_cast<int>(slots.size()) < kSlots)
            slots.push_back(illuminants->Next().id);
    }
    m_engine->setObserverAndIlluminant(observer, slots);
}

void CalculateColorControl::setObsIll(const int& observer, const int& illuminant) {
    m_engine->setObsIll(observer, illuminant);
}

void CalculateColorControl::setUserWhitePoint(const double* XYZ) { m_engine->setUserWhitePoint(XYZ); }

void CalculateColorControl::setUserIlluminant(int n, const CString& name, const double* spd) {
    UserIlluminants store;
    // The file is rewritten only when the store accepts the illuminant, so a refused call leaves
    // the file as it was.
    if (store->SetIlluminant(n, name, spd))
        store->SaveToFile();
}

double* CalculateColorControl::getUserIlluminant(int n, CString& name) {
    UserIlluminants store;
    // The local hold ends on return, so the pointer handed out relies on the engine's own hold on
    // the store.
    return store->GetIlluminant(n, name);
}

void CalculateColorControl::setBrightnessUnit(int unit) { m_engine->setBrightnessUnit(unit); }

void CalculateColorControl::setCmc(const float& l, const float& c, float) { m_engine->setCmc(0, l, c); }

void CalculateColorControl::setCmc(const float& l0, const float& c0, const float& l1, const float& c1) {
    m_engine->setCmc(0, l0, c0);
    m_engine->setCmc(1, l1, c1);
}

void CalculateColorControl::getCmc(float& l, float& c, float& third) {
    m_engine->getCmc(0, l, c);
    // Reads back as 1 whatever was given as the third argument of setCmc, since that argument is
    // dropped there.
    third = kUnusedWeight;
}

void CalculateColorControl::setDeltaE94(const float& kL, const float& kC, const float& kH) {
    // Sends weights for key 0 only; a caller working with two records uses the six-argument form
    // to set key 1 as well.
    m_engine->setDeltaE94(0, kL, kC, kH);
}

void CalculateColorControl::setDeltaE94(const float& kL0, const float& kC0, const float& kH0, const float& kL1,
                                        const float& kC1, const float& kH1) {
    m_engine->setDeltaE94(0, kL0, kC0, kH0);
    m_engine->setDeltaE94(1, kL1, kC1, kH1);
}

void CalculateColorControl::getDeltaE94(float& kL, float& kC, float& kH) { m_engine->getDeltaE94(0, kL, kC, kH); }

void CalculateColorControl::setDeltaE00(const float& kL, const float& kC, const float& kH) {
    m_engine->setDeltaE00(0, kL, kC, kH);
}

void CalculateColorControl::setDeltaE00(const float& kL0, const float& kC0, const float& kH0, const float& kL1,
                                        const float& kC1, const float& kH1) {
    m_engine->setDeltaE00(0, kL0, kC0, kH0);
    m_engine->setDeltaE00(1, kL1, kC1, kH1);
}

void CalculateColorControl::getDeltaE00(float& kL, float& kC, float& kH) { m_engine->getDeltaE00(0, kL, kC, kH); }

void CalculateColorControl::setGanzParameters(const double* whiteness, const double* tint, bool sample) {
    m_engine->setGanzParameters(whiteness, tint, sample);
}
