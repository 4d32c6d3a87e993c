/*
 * Picks the entries to show from whichever lists exist and passes them to the caller's push. Which
 * of the two pointers are null selects the branch, and the flags then narrow the choice.
 */
#include "SingleEntryChoice.h"

#include <algorithm>

#include "ItemComposite.h"

namespace {

ItemComposite* FirstSelected(CListManager::EntryList& list) {
    const auto found =
        std::find_if(list.begin(), list.end(), [](ItemComposite* entry) { return entry->IsFirstSelected(); });
    return found != list.end() ? *found : nullptr;
}

}  // namespace

void SingleEntryChoice::Run(CListManager::EntryList* targets, CListManager::EntryList* samples,
                            const std::function<void(ItemComposite&)>& push,
                            const std::function<void()>& clearAgain) const {
    if (targets != nullptr && samples != nullptr) {
        if (!targets->empty() && fromTargets) {
            // Later pushes replace earlier ones, so order matters: with targets A and B, B being
            // unlinked, A goes out first, then B, then the selected sample.
            push(*targets->front());
            if (useUnlinked) {
                const auto unlinked = std::find_if(targets->begin(), targets->end(),
                                                   [](ItemComposite* entry) { return entry->IsFirstUnlinked(); });
                if (unlinked != targets->end()) push(**unlinked);
            }
        }
        ItemComposite* sample = FirstSelected(*samples);
        if (sample != nullptr && fromSamples) push(*sample);
    } else if (targets != nullptr) {
        if (!fromTargets) return;
        ItemComposite* target =
            singleTargetCounts && targets->size() == 1 ? targets->front() : FirstSelected(*targets);
        if (target != nullptr) push(*target);
    } else if (samples == nullptr) {
        // Reached only when both lists are null; an empty list pushes nothing and clears nothing.
        clearAgain();
    } else if (ItemComposite* sample = FirstSelected(*samples); sample != nullptr && fromSamples) {
        push(*sample);
    }
}
