// The queue that decides which reward group the next show offers, saved after every change as
// "roaming_bonus.ids_to_show" with "roaming_bonus.refill_count". An empty queue is refilled with
// every definition: the first two refills in configuration order, each later one shuffled. Saved
// ids that no longer name a group are dropped. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "daily/roaming_bonus/state/RoamingBonusDefinitionsController.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RoamingBonus {

class RoamingBonusDefinitionSelector {
public:
    static constexpr std::string_view RefillCountKey = "refill_count";
    static constexpr std::string_view IdsToShowKey = "ids_to_show";

    using Inject = platform::di::Inject<const RoamingBonusDefinitionsController&, platform::ISettingsStore&>;
    RoamingBonusDefinitionSelector(const RoamingBonusDefinitionsController& definitions,
                                   platform::ISettingsStore& store);
    RoamingBonusDefinitionSelector(const RoamingBonusDefinitionSelector&) = delete;
    RoamingBonusDefinitionSelector& operator=(const RoamingBonusDefinitionSelector&) = delete;

    // The queued definitions, next first.
    [[nodiscard]] const std::vector<const RoamingBonusDefinition*>& DefinitionsToShow() const {
        return _queue;
    }
    // Removes and returns the next definition, refilling before and after as needed, and saves;
    // none when no group is configured.
    std::optional<RoamingBonusDefinition> Take();
    // Starts over: refill count 0, the queue in configuration order; saved.
    void Clear();

private:
    void Refill();
    void Save();

    const RoamingBonusDefinitionsController& _definitions;
    platform::ISettingsStore& _store;
    std::vector<const RoamingBonusDefinition*> _queue;
    int _refillCount = 0;
};

}  // namespace brevok::RoamingBonus
