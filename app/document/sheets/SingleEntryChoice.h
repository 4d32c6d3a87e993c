#pragma once
// The one measurement a picture, label or pseudo-colour object shows: chosen from the document's current
// lists by the object's source (targets or samples) and its unlinked-target preference.

#include <functional>

#include "CListManager.h"

struct SingleEntryChoice {
    bool fromTargets = false;
    bool fromSamples = true;
    // With targets shown: the first unlinked target follows the first target and replaces it.
    bool useUnlinked = false;
    // Targets without samples: the only entry of a one-entry list counts as chosen.
    bool singleTargetCounts = false;

    // Calls push for each entry in order, or clearAgain when there are no lists at all.
    void Run(CListManager::EntryList* targets, CListManager::EntryList* samples,
             const std::function<void(ItemComposite&)>& push, const std::function<void()>& clearAgain) const;
};
