// The capital objective's settings: how strongly bots go for the other owners' capitals and hold
// their own, and how a capital's crown is made. Content: assets/configs/combat_objectives/capital.json;
// a field that is missing or bad is logged as an error naming the source and keeps its default, an
// unknown key is logged and skipped.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace brevok::Gameplays::CombatObjectives {

// What a new crown is made with: where it sits over its building (in building units at scale 1)
// and how it moves out of the way of a shield or of iron defence.
struct CapitalCrownSettings {
    glm::vec2 DefaultLocalPosition{0.0f, 0.95f};
    glm::vec2 ShieldLocalOffset{0.0f, 0.5f};
    glm::vec2 IronDefenceLocalOffset{0.0f, 0.3f};
    float MoveDuration = 0.2f;
};

class CapitalObjectiveConfig {
public:
    CapitalObjectiveConfig() = default;
    CapitalObjectiveConfig(float enemyCapitalTargetMultiplier, float ownCapitalDefenseMultiplier,
                           float ownCapitalUnderAttackDefenseMultiplier, CapitalCrownSettings crown = {})
        : _enemyCapitalTargetMultiplier(enemyCapitalTargetMultiplier),
          _ownCapitalDefenseMultiplier(ownCapitalDefenseMultiplier),
          _ownCapitalUnderAttackDefenseMultiplier(ownCapitalUnderAttackDefenseMultiplier),
          _capitalCrownTemplate(crown) {}

    // Bad fields keep the defaults below.
    [[nodiscard]] static CapitalObjectiveConfig Load(const nlohmann::json& json, std::string_view source);

    // Interest factor of another owner's capital for a bot; at least 0.
    [[nodiscard]] float EnemyCapitalTargetMultiplier() const { return _enemyCapitalTargetMultiplier; }
    // Interest factor of a bot's own capital; at least 0.
    [[nodiscard]] float OwnCapitalDefenseMultiplier() const { return _ownCapitalDefenseMultiplier; }
    // Further factor of a bot's own capital while enemy fighters head for it; at least 0.
    [[nodiscard]] float OwnCapitalUnderAttackDefenseMultiplier() const {
        return _ownCapitalUnderAttackDefenseMultiplier;
    }
    [[nodiscard]] const CapitalCrownSettings& CapitalCrownTemplate() const { return _capitalCrownTemplate; }

private:
    float _enemyCapitalTargetMultiplier = 3.0f;
    float _ownCapitalDefenseMultiplier = 1.5f;
    float _ownCapitalUnderAttackDefenseMultiplier = 2.0f;
    CapitalCrownSettings _capitalCrownTemplate;
};

}  // namespace brevok::Gameplays::CombatObjectives
