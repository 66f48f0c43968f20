// A leader ability: its kind, per-level stats and the wait between an accepted request and the
// activation (one for the player, one for every bot). One class per kind fixes the skill type and
// what Stat1/Stat2 mean (duration, value). Built from the skins sheet, never changed afterwards;
// a leader skin replaces its config only when the new one is not Equals to it.
#pragma once

#include <vector>

#include "abilities/leader/AbilityData.h"
#include "abilities/skills/ISkillConfig.h"
#include "app/types/PlayerType.h"

namespace brevok::Abilities {

class IAbilityConfig {
public:
    virtual ~IAbilityConfig() = default;
    [[nodiscard]] virtual float GetStat1(int level) const = 0;
    [[nodiscard]] virtual float GetStat2(int level) const = 0;
    [[nodiscard]] virtual float GetDuration(int level) const = 0;
    [[nodiscard]] virtual float GetActivationDelay(app::PlayerType owner) const = 0;
    [[nodiscard]] virtual float GetCooldown(int level) const = 0;
    [[nodiscard]] virtual float GetPreload(int level) const = 0;
};

class AbilityConfig : public Skills::ISkillConfig, public IAbilityConfig {
public:
    AbilityConfig(std::vector<AbilityData> rows, float playerActivationDelay, float botActivationDelay)
        : _stat(std::move(rows)),
          _playerActivationDelay(playerActivationDelay),
          _botActivationDelay(botActivationDelay) {}

    [[nodiscard]] float GetValue(int level) const override { return GetStat1(level); }
    [[nodiscard]] float GetStat1(int level) const override { return GetStatData(level).Stat1; }
    [[nodiscard]] float GetStat2(int level) const override { return GetStatData(level).Stat2; }
    [[nodiscard]] float GetCooldown(int level) const override { return GetStatData(level).Cooldown; }
    [[nodiscard]] float GetPreload(int level) const override { return GetStatData(level).Preload; }
    // The player's delay for Player, the bots' for every other owner.
    [[nodiscard]] float GetActivationDelay(app::PlayerType owner) const override {
        return owner == app::PlayerType::Player ? _playerActivationDelay : _botActivationDelay;
    }
    [[nodiscard]] const AbilityStats& Stats() const { return _stat; }
    [[nodiscard]] float PlayerActivationDelay() const { return _playerActivationDelay; }
    [[nodiscard]] float BotActivationDelay() const { return _botActivationDelay; }

    // The same object; or an AbilityConfig of the same kind with equal stats and delays.
    [[nodiscard]] bool Equals(const Skills::ISkillConfig* other) const override;
    [[nodiscard]] bool Equals(const AbilityConfig& other) const;

protected:
    [[nodiscard]] AbilityData GetStatData(int level) const { return _stat.GetData(level); }

private:
    AbilityStats _stat;
    float _playerActivationDelay = 0.0f;
    float _botActivationDelay = 0.0f;
};

// Stat1: duration.
class LeaderInvincibilitySkillConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderInvincibility; }
    [[nodiscard]] float GetDuration(int level) const override { return GetStat1(level); }
};

// Stat1: shield per building; Stat2: targets (0 = all). No active phase.
class LeaderShieldSkillConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderShield; }
    [[nodiscard]] float GetDuration(int) const override { return 0.0f; }
    [[nodiscard]] int GetTargetsCount(int level) const { return static_cast<int>(GetStat2(level)); }
};

// Stat1: speed bonus (speed x (1 + Stat1)); Stat2: duration.
class LeaderIncreaseSpeedSkillConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderSpeedup; }
    [[nodiscard]] float GetDuration(int level) const override { return GetStat2(level); }
};

// Stat1: damage multiplier; Stat2: duration.
class LeaderBerserkerSkillConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderBerserker; }
    [[nodiscard]] float GetDuration(int level) const override { return GetStat2(level); }
};

// Stat1: production multiplier; Stat2: duration.
class LeaderProductionBoostSkillConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderProductionBoost; }
    [[nodiscard]] float GetDuration(int level) const override { return GetStat2(level); }
};

// Stat1: multiplier of the enemies' production and speed; Stat2: duration.
class LeaderFreezeSkillConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderFreeze; }
    [[nodiscard]] float GetDuration(int level) const override { return GetStat2(level); }
};

// Stat1: kill rate before the owner's Spawn factor; Stat2: duration.
class LeaderPoisonSkillConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderPoison; }
    [[nodiscard]] float GetDuration(int level) const override { return GetStat2(level); }
};

// Stat1: fighters per target before the owner's Start factor; Stat2: targets (0 = all). 1 s active.
class LeaderSabotageSkillConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderSabotage; }
    [[nodiscard]] float GetDuration(int) const override { return 1.0f; }
    [[nodiscard]] int GetTargetsCount(int level) const { return static_cast<int>(GetStat2(level)); }
};

}  // namespace brevok::Abilities
