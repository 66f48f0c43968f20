/*
 * Keeps the coming groups as a queue of pointers into the definitions controller and saves only
 * their ids, which the constructor resolves again at the next start. The controller's definitions
 * must therefore stay in place while they are queued. Take and Clear both go through Refill, which
 * appends a full round and counts it.
 */
#include "daily/roaming_bonus/state/RoamingBonusDefinitionSelector.h"

#include "app/random/RandomExtensions.h"
#include "daily/roaming_bonus/state/RoamingBonusSaveLoad.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::RoamingBonus {

RoamingBonusDefinitionSelector::RoamingBonusDefinitionSelector(
    const RoamingBonusDefinitionsController& definitions, platform::ISettingsStore& store)
    : _definitions(definitions), _store(store) {
    _refillCount = RoamingBonusSaveLoad::LoadInt(_store, RefillCountKey);
    for (const std::string& id : RoamingBonusSaveLoad::LoadList(_store, IdsToShowKey)) {
        const RoamingBonusDefinition* definition = nullptr;
        // An unknown id is skipped while the others keep their order; a queue left empty here is
        // filled by the next Take.
        if (_definitions.TryGetWithId(id, definition)) {
            _queue.push_back(definition);
        }
    }
}

std::optional<RoamingBonusDefinition> RoamingBonusDefinitionSelector::Take() {
    if (_queue.empty()) {
        Refill();
    }
    if (_queue.empty()) {
        return std::nullopt;
    }
    // Copied out before the erase, so the caller's value does not depend on the queue or the
    // controller.
    RoamingBonusDefinition taken = *_queue.front();
    _queue.erase(_queue.begin());
    // Refilling right after the last one is taken keeps the next group known and saved between
    // shows.
    if (_queue.empty()) {
        Refill();
    }
    Save();
    return taken;
}

void RoamingBonusDefinitionSelector::Clear() {
    _queue.clear();
    // Refill raises this to 1 at once, so one more round in configuration order follows before
    // shuffling begins.
    _refillCount = 0;
    Refill();
    Save();
}

// With groups a and b, the count is 0 and then 1 for the first two rounds, both a, b; the third
// round sees 2 and is shuffled. It appends, so callers empty the queue first.
void RoamingBonusDefinitionSelector::Refill() {
    std::vector<const RoamingBonusDefinition*> all;
    for (const RoamingBonusDefinition& definition : _definitions.RoamingBonusDefinitions()) {
        all.push_back(&definition);
    }
    // A new player meets the groups twice in their order before the rounds are shuffled.
    if (_refillCount > 1) {
        all = app::RandomExtensions::Shuffle(all);
    }
    _queue.insert(_queue.end(), all.begin(), all.end());
    ++_refillCount;
    Save();
}

void RoamingBonusDefinitionSelector::Save() {
    std::vector<std::string> ids;
    ids.reserve(_queue.size());
    for (const RoamingBonusDefinition* definition : _queue) {
        ids.push_back(definition->Id());
    }
    RoamingBonusSaveLoad::SaveInt(_store, RefillCountKey, _refillCount);
    RoamingBonusSaveLoad::SaveList(_store, IdsToShowKey, ids);
    _store.Save();
}

}  // namespace brevok::RoamingBonus
