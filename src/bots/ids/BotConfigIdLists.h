// The lists of valid bot configuration ids the configuration editor's pickers show and check: bot
// behaviours, bot presets, and the groups of behaviours, presets and skins. Each is one static
// id-list processor of its config type; in the running game every list holds "[NONE]" alone, so
// every other id reads as invalid here (collecting the real ids is the editor's job). Main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/types/IdsInspectorHelpersProcessor.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/configs/BotBehaviourConfig.h"
#include "bots/configs/BotGroupsConfig.h"

namespace brevok::Bots {

namespace detail {

template <class Config>
std::vector<std::string> GroupIds(const Config& config) {
    std::vector<std::string> ids;
    for (const BaseBotGroupConfigData& group : config.Groups()) {
        ids.push_back(group.Id());
    }
    return ids;
}

template <class Config>
std::vector<std::string> OwnId(const Config& config) {
    return {config.Id};
}

// The shared operations over one processor of Config listed by List.
template <class Config, std::vector<std::string> (*List)(const Config&)>
class BotIdsInspectorHelper {
public:
    [[nodiscard]] static const std::vector<std::string>& GetIds() { return Processor().GetIds(); }
    [[nodiscard]] static bool IsInvalidId(std::string_view id) { return Processor().IsInvalidId(id); }
    template <class Range>
    [[nodiscard]] static bool HasInvalidIds(const Range& ids) {
        return Processor().HasInvalidIds(ids);
    }
    template <class Range>
    [[nodiscard]] static std::string GetInvalidIds(const Range& ids) {
        return Processor().GetInvalidIds(ids);
    }

private:
    static app::IdsInspectorHelpersProcessor<Config>& Processor() {
        static app::IdsInspectorHelpersProcessor<Config> processor(List);
        return processor;
    }
};

}  // namespace detail

class BotBehavioursGroupsInspectorHelper
    : public detail::BotIdsInspectorHelper<BotBehavioursGroupsConfig,
                                           &detail::GroupIds<BotBehavioursGroupsConfig>> {};
class BotBehavioursInspectorHelper
    : public detail::BotIdsInspectorHelper<BotBehaviourConfig, &detail::OwnId<BotBehaviourConfig>> {};
class BotPresetsGroupsInspectorHelper
    : public detail::BotIdsInspectorHelper<BotPresetsGroupsConfig,
                                           &detail::GroupIds<BotPresetsGroupsConfig>> {};
class BotPresetsInspectorHelper
    : public detail::BotIdsInspectorHelper<BaseBotPreset, &detail::OwnId<BaseBotPreset>> {};
class BotSkinsGroupsInspectorHelper
    : public detail::BotIdsInspectorHelper<BotSkinsGroupsConfig, &detail::GroupIds<BotSkinsGroupsConfig>> {};

}  // namespace brevok::Bots
