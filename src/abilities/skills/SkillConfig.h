// A skin skill's config: its kind and its stat rows. Skin skills read the row of the skin level
// plus one (SkillsConstants::ToSkillLevel). One small class per skin-skill kind, each fixing its
// ESkillType; SkillsConfigsContainer is the list a skin carries. Immutable after construction.
#pragma once

#include <memory>
#include <vector>

#include "abilities/skills/ISkillConfig.h"
#include "abilities/skills/SkillStats.h"
#include "app/types/EUpgradeType.h"
#include "battle/stats/EOperationType.h"

namespace brevok::Skills {

class SkillConfig : public ISkillConfig {
public:
    explicit SkillConfig(SkillStats stat) : _stat(std::move(stat)) {}

    // Stat1 of the row for the skin level.
    [[nodiscard]] float GetValue(int level) const override { return GetStatData(level).Stat1; }
    // The row for skin level (its skill level is level + 1).
    [[nodiscard]] SkillData GetStats(int level) const { return GetStatData(level); }
    [[nodiscard]] SkillData GetStatData(int level) const;
    [[nodiscard]] const SkillStats& Stats() const { return _stat; }
    // False unless other is a SkillConfig of the same kind with equal stats.
    [[nodiscard]] bool Equals(const ISkillConfig* other) const override;

private:
    SkillStats _stat;
};

template <app::ESkillType Type>
class TypedSkillConfig final : public SkillConfig {
public:
    using SkillConfig::SkillConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return Type; }
};

// A skill whose effect lasts: Stat1 is the impact's value, Stat2 the seconds it lasts.
class TemporarySkillConfig : public SkillConfig {
public:
    TemporarySkillConfig(app::EUpgradeType upgradeType, Gameplays::EOperationType operationType, SkillStats stat)
        : SkillConfig(std::move(stat)), _upgradeType(upgradeType), _operationType(operationType) {}

    [[nodiscard]] app::EUpgradeType UpgradeType() const { return _upgradeType; }
    [[nodiscard]] Gameplays::EOperationType OperationType() const { return _operationType; }
    // Stat2 of the row for the skin level, in seconds.
    [[nodiscard]] virtual float GetDuration(int level) const { return GetStatData(level).Stat2; }

private:
    app::EUpgradeType _upgradeType;
    Gameplays::EOperationType _operationType;
};

// The timed production skills: a cumulative Spawn impact of Stat1 for Stat2 seconds.
template <app::ESkillType Type>
class TypedTemporarySkillConfig final : public TemporarySkillConfig {
public:
    static constexpr app::EUpgradeType UPGRADE_TYPE = app::EUpgradeType::Spawn;
    static constexpr Gameplays::EOperationType OPERATION_TYPE = Gameplays::EOperationType::MULTIPLY_CUMULATIVE;
    explicit TypedTemporarySkillConfig(SkillStats stat)
        : TemporarySkillConfig(UPGRADE_TYPE, OPERATION_TYPE, std::move(stat)) {}
    [[nodiscard]] app::ESkillType SkillType() const override { return Type; }
};

// Stat1: the rebirth chance in [0, 1]; Stat2: the ghost's flight speed multiplier.
class RebornAfterDieSkillConfig final : public SkillConfig {
public:
    using SkillConfig::SkillConfig;
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::REBORN_AFTER_DIE; }
    [[nodiscard]] float GetFlightSpeedMultiplier(int level) const { return GetStatData(level).Stat2; }
};

using IncreaseSelfAttackSpeedSkillConfig = TypedSkillConfig<app::ESkillType::SpeedUpMoveToEnemy>;
using SlowDownInBuildingAreaSkillConfig = TypedSkillConfig<app::ESkillType::SlowDownEnemyMoveToCapture>;
using ReduceSelfDefenceSpeedSkillConfig = TypedSkillConfig<app::ESkillType::SlowDownMoveToSelf>;
using ReduceProductionAfterDamageSkillConfig =
    TypedTemporarySkillConfig<app::ESkillType::ReduceEnemyProductionAfterDamage>;
using IncreaseProductionAfterDamageSkillConfig =
    TypedTemporarySkillConfig<app::ESkillType::IncreaseSelfProductionAfterDamage>;
using DuplicateOnSpawnSkillConfig = TypedSkillConfig<app::ESkillType::DuplicateUnitOnSpawn>;
using UnlimitedPopulationProduceSkillConfig = TypedSkillConfig<app::ESkillType::UnlimitedPopulation>;
using PauseProductionAfterCaptureSkillConfig = TypedTemporarySkillConfig<app::ESkillType::PauseProductionAfterCapture>;

// The skill configs one skin carries, in sheet order.
class SkillsConfigsContainer {
public:
    SkillsConfigsContainer() = default;
    explicit SkillsConfigsContainer(std::vector<std::shared_ptr<const SkillConfig>> configs)
        : _skillConfigs(std::move(configs)) {}

    [[nodiscard]] int Count() const { return static_cast<int>(_skillConfigs.size()); }
    [[nodiscard]] const std::vector<std::shared_ptr<const SkillConfig>>& SkillConfigs() const {
        return _skillConfigs;
    }
    // Same length and equal config by config.
    [[nodiscard]] bool Equals(const SkillsConfigsContainer& other) const;

private:
    std::vector<std::shared_ptr<const SkillConfig>> _skillConfigs;
};

}  // namespace brevok::Skills
