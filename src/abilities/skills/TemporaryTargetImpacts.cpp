/*
 * Keeps one list of stat impacts held on targets, found by the target's address. Add ties the
 * impact handle to a subscription on the target's Cleared, and Remove takes back both along with
 * the entry.
 */
#include "abilities/skills/TemporaryTargetImpacts.h"

#include <algorithm>
#include <utility>

namespace brevok::Skills {

void TemporaryTargetImpacts::Add(Gameplays::IImpactable& target, app::PlayerType by,
                                 Gameplays::StatImpactHandle handle,
                                 platform::Event<Gameplays::IImpactable&>::Handler onCleared) {
    Entry& entry = _entries.emplace_back();
    entry.Target = &target;
    entry.By = by;
    entry.Handle = std::move(handle);
    entry.Cleared = target.Cleared.Subscribe(std::move(onCleared));
}

bool TemporaryTargetImpacts::Remove(const Gameplays::IImpactable& target) {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&target](const Entry& entry) { return entry.Target == &target; });
    if (found == _entries.end()) {
        return false;
    }
    // The stored pointer is followed here, so the target must still exist when its entry is
    // removed.
    found->Target->Cleared.Unsubscribe(found->Cleared);
    found->Handle.Dispose();
    // Erasing shifts the later entries down in order, so references taken from Entries() no longer
    // hold.
    _entries.erase(found);
    return true;
}

bool TemporaryTargetImpacts::Contains(const Gameplays::IImpactable& target) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&target](const Entry& entry) { return entry.Target == &target; });
}

}  // namespace brevok::Skills
