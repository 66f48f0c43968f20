/*
 * Finds the developer's elements by owner and lays them out as slot-ordered lists. Both getters of
 * the provider go through Slots and differ only in the pointer they pick from an element. Building
 * the lists reads neither the master switch nor an element's own, so checking IsActive is left to
 * the caller.
 */
#include "bots/configs/BotsDebugConfigsProvider.h"

#include <algorithm>

namespace brevok::Bots {

// On success config points into _configs, so it is valid only until that vector changes; on a miss
// it is set to null.
bool BotsDebugConfig::TryGetConfig(app::PlayerType owner, const BotDebugConfig*& config) const {
    for (const BotDebugConfig& element : _configs) {
        if (element._owner == owner) {
            config = &element;
            return true;
        }
    }
    config = nullptr;
    return false;
}

bool BotsDebugConfig::HasConfig(app::PlayerType owner) const {
    const BotDebugConfig* config = nullptr;
    return TryGetConfig(owner, config);
}

// Only the owner's first element counts: when that one is off, a later enabled one for the same
// owner still gives false.
bool BotsDebugConfig::HasEnabledConfig(app::PlayerType owner) const {
    const BotDebugConfig* config = nullptr;
    return TryGetConfig(owner, config) && config->_isEnabled;
}

namespace {

template <class T, class Pick>
std::vector<const T*> Slots(const BotsDebugConfig& config, int maxCount, Pick pick) {
    const int count = std::clamp(maxCount, 0, BotsDebugConfigsProvider::BOTS_COUNT);
    std::vector<const T*> result(static_cast<std::size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const BotDebugConfig* element = nullptr;
        // Slot 0 asks for Second, slot 1 for the value after it. An owner without an element
        // leaves null in its slot, so later bots keep their positions.
        if (config.TryGetConfig(static_cast<app::PlayerType>(static_cast<int>(app::PlayerType::Second) + i),
                                element)) {
            result[static_cast<std::size_t>(i)] = pick(*element);
        }
    }
    return result;
}

}  // namespace

std::vector<const BotBehaviourConfig*> BotsDebugConfigsProvider::GetBotsBehaviours(int maxCount) {
    return Slots<BotBehaviourConfig>(
        _config, maxCount, [](const BotDebugConfig& element) { return element._debugBehaviourConfig; });
}

std::vector<const BaseBotPreset*> BotsDebugConfigsProvider::GetBotsPresets(int maxCount) {
    return Slots<BaseBotPreset>(_config, maxCount,
                                [](const BotDebugConfig& element) { return element._debugPreset; });
}

}  // namespace brevok::Bots
