// The item, observer and illuminant vocabulary of the facade, served by the engine's vocabulary.

#include "CalculateColorControl.h"

#include "ColorCalculator.h"

// Answers questions about observers, illuminants and colour items by asking the vocabulary object
// that the engine owns, so each instance sees the lists of its own engine. The lists are returned
// by value: one fetched before updateColorSpaceList keeps its old entries and must be fetched
// again.
std::vector<ItemMap> CalculateColorControl::getObserverList() { return m_engine->vocabulary().observerList(); }

std::vector<ItemMap> CalculateColorControl::getIlluminantList() { return m_engine->vocabulary().illuminantList(); }

std::vector<ItemMap> CalculateColorControl::getColorSpaceList() { return m_engine->vocabulary().colorSpaceList(); }

void CalculateColorControl::updateColorSpaceList(enumBANK bank, int count) {
    // Goes to the engine itself, not to its vocabulary as the queries do.
    m_engine->updateColorSpaceList(bank, count);
}

CString CalculateColorControl::getColorSpaceShortName(int code) {
    return m_engine->vocabulary().getColorSpaceShortName(code);
}

bool CalculateColorControl::isEntryColorSpace(int code) { return m_engine->vocabulary().isEntryColorSpace(code); }

bool CalculateColorControl::isAvailableColorSpace(int code) {
    return m_engine->vocabulary().isAvailableColorSpace(code);
}

bool CalculateColorControl::isAvailableIlluminant(int code) {
    return m_engine->vocabulary().isAvailableIlluminant(code);
}

int CalculateColorControl::getSignificantFigure(int code) { return m_engine->vocabulary().getSignificantFigure(code); }
