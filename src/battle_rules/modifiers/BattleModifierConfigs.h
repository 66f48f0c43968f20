// Each battle modifier kind's settings, with the defaults a new config starts with, and the config
// holding one of each. Content: assets/configs/battle_modifiers.json, {"modifiers": [{"type":
// "BOMBS", "bombsPerWave": 2, ...}, ...]}; a field left out keeps its default, a bad field is logged
// with the source and keeps its default, a null entry stays null (the modifier service refuses it).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_rules/modifiers/EBattleModifierType.h"

namespace brevok::Gameplays::BattleModifiers {

class BaseBattleModifierConfig {
public:
    virtual ~BaseBattleModifierConfig() = default;
    [[nodiscard]] virtual EBattleModifierType ModifierType() const = 0;
};

template <EBattleModifierType Kind>
class BattleModifierConfigOf : public BaseBattleModifierConfig {
public:
    static constexpr EBattleModifierType Type = Kind;
    [[nodiscard]] EBattleModifierType ModifierType() const override { return Kind; }
};

struct CarnageBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::CARNAGE> {
    float AttackEfficiency = 2.0f;
};

struct IronDefenceBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::IRON_DEFENCE> {
    float AttackEfficiency = 0.5f;
    bool WorkOnNeutrals = false;
};

struct FogOfWarBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::FOG_OF_WAR> {
    bool HideNeutrals = false;
    bool HideBots = true;
    bool ShowOnDamage = true;
    bool RehideAfterReveal = true;
};

struct StealthBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::STEALTH> {
    bool IsOwnFightersHidden = false;
    float FighterShowFadeDuration = 0.2f;
    float FighterHideFadeDuration = 0.2f;
    bool IsBuildingRevealEnabled = true;
    float BuildingRevealRadius = 4.0f;
    bool IsFighterRevealEnabled = true;
    float FighterRevealRadius = 3.0f;
};

struct SlowDownBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::SLOW_DOWN> {
    float SpeedMultiplier = 0.5f;
};

struct OvercrowdedBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::OVERCROWDED> {
    int Limit = 10;
    bool ClampOnActivate = true;
};

struct OverflowBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::OVERFLOW> {
    bool ClampOnActivate = true;
};

struct DropshipBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::DROPSHIP> {
    float DropIntervalSeconds = 8.0f;
    float SpawnMultiplier = 1.0f;
    float DelayBetweenBasesSeconds = 0.05f;
    bool ShowPlanes = true;
};

struct RobinHoodBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::ROBIN_HOOD> {
    float CheckIntervalSeconds = 8.0f;
    float SpawnMultiplier = 1.0f;
    bool ShowPlanes = true;
};

struct OrbitalStrikeBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::ORBITAL_STRIKE> {
    float DelayBeforeTargetSeconds = 8.0f;
    float DelayBeforeStrikeSeconds = 3.0f;
    float DamagePercent = 0.25f;
    bool CanTargetNeutrals = true;
    // Template key of the warning view.
    std::string WarningTemplate = "battle/modifiers/orbital_strike_warning";
    int AttackVibrationId = 22;
};

struct BombsBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::BOMBS> {
    float SpawnIntervalSeconds = 8.0f;
    int BombsPerWave = 2;
    float ExplosionDelaySeconds = 3.0f;
    bool CanTargetNeutrals = true;
    // Template key of the warning view.
    std::string WarningTemplate = "battle/modifiers/bombs_warning";
    int AttackVibrationId = 22;
};

struct TurboSpeedBattleModifierConfig final : BattleModifierConfigOf<EBattleModifierType::TURBO_SPEED> {
    float SpeedMultiplier = 3.0f;
};

class BattleModifiersConfig {
public:
    BattleModifiersConfig() = default;
    explicit BattleModifiersConfig(std::vector<std::shared_ptr<const BaseBattleModifierConfig>> modifiers)
        : _modifiers(std::move(modifiers)) {}

    // One config of every kind, each with its defaults.
    [[nodiscard]] static BattleModifiersConfig Defaults();
    // An entry whose type is unknown is logged and skipped.
    [[nodiscard]] static BattleModifiersConfig Load(const nlohmann::json& json, std::string_view source);
    // A config of the kind with its defaults; NONE gives null.
    [[nodiscard]] static std::shared_ptr<BaseBattleModifierConfig> MakeDefault(EBattleModifierType type);

    [[nodiscard]] const std::vector<std::shared_ptr<const BaseBattleModifierConfig>>& Modifiers() const {
        return _modifiers;
    }

private:
    std::vector<std::shared_ptr<const BaseBattleModifierConfig>> _modifiers;
};

}  // namespace brevok::Gameplays::BattleModifiers
