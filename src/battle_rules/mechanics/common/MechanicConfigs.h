// The mechanics' config assets, read only: one file a kind under assets/configs/battle_mechanics/,
// each a list of named configs ({"configs": [{"id": "turret", ...}]}) that level templates name by
// id. Besides the rule's numbers a config carries its view's look (zone, timings, colours, sound).
// Bad values are logged with the file and the place and fall back to their defaults; a config
// without an id, or a percentage at or below -100, is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "battle_rules/mechanics/common/ActiveZoneView.h"
#include "platform/tween/Curve.h"

namespace brevok::Gameplays::BattleMechanics {

struct TurretBuildingConfig {
    std::string Id;
    bool WorkForNeutrals = false;
    bool WorkWhenPopulationIsZero = true;
    float StartRotationDelay = 0.1f;
    float EndShootingDelay = 1.2f;
    float RotationDuration = 0.35f;
    float ShootingRayDuration = 0.3f;
    // The view's look.
    ActiveZoneSettings Zone{2.2f, true, 1.0f};
    // The fraction of the ray's time after which it reaches the target.
    float ShotOffset = 0.6f;
    std::string ShootingSoundKey = "turret_shot";
    glm::vec3 BaseShootingScale{1.15f, 1.15f, 1.0f};
    platform::Curve BaseShootingScaleAnimationCurve;
    platform::Curve RayColorAnimationCurve;
};

struct ShieldBuildingConfig {
    std::string Id;
    int ShieldAmount = 10;
    ActiveZoneSettings Zone{1.1f, true, 1.0f};
    float IconTweenDuration = 0.2f;
};

struct PropagandaBuildingConfig {
    std::string Id;
    bool WorkWhenPopulationIsZero = true;
    // Production change in percent, above -100.
    float ImpactPercentage = 20.0f;
    // Seconds of one turn of the spinning part (also the pulse's period).
    float RotationSpeed = 2.0f;
    glm::vec3 BumpScale{1.12f, 1.12f, 1.0f};
    platform::Curve BumpAnimationCurve;
    float BackLineWidth = 0.16f;
    float ActiveLineWidth = 0.08f;
    float ActiveLineTextureScale = 0.5f;
};

struct MovementSpeedZoneConfig {
    std::string Id;
    // Speed change in percent, above -100.
    float ImpactPercentage = -30.0f;
    ActiveZoneSettings Zone{1.0f, false, 1.0f};
    glm::vec4 Color{0.4f, 0.7f, 1.0f, 0.25f};
};

struct AdditionalFightersBuildingConfig {
    std::string Id;
    int FightersAmount = 10;
    float ShowAnimationDelay = 0.5f;
};

class MechanicConfigsLibrary {
public:
    // Reads what it can of each document; a missing document (null) leaves that kind empty.
    static MechanicConfigsLibrary Load(const nlohmann::json* turrets, const nlohmann::json* shields,
                                       const nlohmann::json* propagandas, const nlohmann::json* zones,
                                       const nlohmann::json* bonuses, std::string_view sourceFolder);

    // Null for an unknown id.
    [[nodiscard]] const TurretBuildingConfig* FindTurret(std::string_view id) const;
    [[nodiscard]] const ShieldBuildingConfig* FindShield(std::string_view id) const;
    [[nodiscard]] const PropagandaBuildingConfig* FindPropaganda(std::string_view id) const;
    [[nodiscard]] const MovementSpeedZoneConfig* FindZone(std::string_view id) const;
    [[nodiscard]] const AdditionalFightersBuildingConfig* FindBonus(std::string_view id) const;
    // The shield every building without a placed one carries (hidden): the first shield config, or a
    // built-in one.
    [[nodiscard]] const ShieldBuildingConfig& DefaultShield() const;

    std::vector<TurretBuildingConfig> Turrets;
    std::vector<ShieldBuildingConfig> Shields;
    std::vector<PropagandaBuildingConfig> Propagandas;
    std::vector<MovementSpeedZoneConfig> Zones;
    std::vector<AdditionalFightersBuildingConfig> Bonuses;

private:
    ShieldBuildingConfig _builtInShield{"", 0, {}, 0.2f};
};

}  // namespace brevok::Gameplays::BattleMechanics
