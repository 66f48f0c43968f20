// Every booster definition with the fallback one that an unknown id resolves to. Loaded from
// assets/configs/boosters.json ({"boosters": [definition, ...], "fallback": definition}).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "skins/boosters/BoosterConfig.h"

namespace brevok::Boosters {

class BoosterConfigCollection {
public:
    BoosterConfigCollection() = default;
    BoosterConfigCollection(std::vector<BoosterConfig> boosterConfigs, std::optional<BoosterConfig> fallback)
        : _boosterConfigs(std::move(boosterConfigs)), _fallbackBoosterConfig(std::move(fallback)) {}

    [[nodiscard]] static BoosterConfigCollection Load(const nlohmann::ordered_json& json,
                                                      std::string_view source);

    [[nodiscard]] const std::vector<BoosterConfig>& BoosterConfigs() const { return _boosterConfigs; }
    // The first definition with the id; otherwise the fallback with a warning (null without one).
    [[nodiscard]] const BoosterConfig* GetBoosterConfig(std::string_view id) const;
    [[nodiscard]] bool ContainsBoosterConfig(std::string_view id) const;
    // The first definition with the id for the sheet to fill; never the fallback.
    [[nodiscard]] BoosterConfig* FindBoosterConfig(std::string_view id);

private:
    std::vector<BoosterConfig> _boosterConfigs;
    std::optional<BoosterConfig> _fallbackBoosterConfig;
};

}  // namespace brevok::Boosters
