// The common part of the two skills that bend the speed of a skill owner's fighters by where they
// are sent: a fighter spawned from one of the owner's buildings (drops, with no source building,
// are left alone) toward a target the derived skill accepts gets a Speed impact (cumulative, Stat1
// of the owner's level) until it leaves play or the owner's skill is removed; the choice is made
// once, at the spawn. Kept per pool slot and sized with the spawner's pool, so spawns and despawns
// allocate nothing. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "abilities/skills/BaseSkillBehaviour.h"
#include "abilities/skills/FighterSlotImpacts.h"
#include "app/types/EUpgradeType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatsController.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace brevok::Skills {

template <class T>
class SpawnSpeedSkillBehaviour : public BaseSkillBehaviour<T>,
                                 public platform::di::IInitializable,
                                 public platform::di::IDisposable {
public:
    SpawnSpeedSkillBehaviour(Gameplays::StatsController& stats, Gameplays::FightersSpawner& fightersSpawner)
        : _statsController(stats), _fightersSpawner(fightersSpawner) {}

    void Initialize() override {
        _subscriptions.Add(_fightersSpawner.PoolReserved, [this](std::size_t size) {
            for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
                if (this->AppliedLevel(owner)) {
                    _impactHandlesDict[OwnerIndex(owner)].Reserve(size);
                }
            }
        });
        _subscriptions.Add(_fightersSpawner.Spawned,
                           [this](const Gameplays::FighterSpawnInfo& info) { OnFighterSpawned(info); });
        _subscriptions.Add(_fightersSpawner.Despawned,
                           [this](const Gameplays::FighterSpawnInfo& info) { OnFighterDespawned(info); });
    }
    void Dispose() override {
        _subscriptions.Clear();
        for (FighterSlotImpacts& impacts : _impactHandlesDict) {
            impacts.ReleaseAll();
        }
    }

    // One line per fighter of the owner under the impact: "{fighter} - {speed} speed".
    [[nodiscard]] std::vector<DebugSkillInfo> GetDebugSkillInfo(app::PlayerType owner) const override {
        std::vector<DebugSkillInfo> lines;
        _impactHandlesDict[OwnerIndex(owner)].ForEach([&](const FighterSlotImpacts::Entry& entry) {
            const std::string name = fmt::format("Fighter {}", entry.TheFighter->PoolIndex());
            lines.push_back({fmt::format("{0} - {1} speed", name,
                                         _statsController.GetStat(*entry.TheFighter, app::EUpgradeType::Speed)),
                             name});
        });
        return lines;
    }
    // The fighter carries the owner's impact of this skill.
    [[nodiscard]] bool IsImpacted(const Gameplays::Fighter& fighter) const {
        return _impactHandlesDict[OwnerIndex(fighter.Owner())].Find(fighter) != nullptr;
    }

protected:
    // Whether a fighter of the skill owner sent to a building of targetOwner gets the impact.
    [[nodiscard]] virtual bool IsImpactedTarget(app::PlayerType owner, app::PlayerType targetOwner) const = 0;

    void InternalApply(app::PlayerType owner, int level) override {
        const std::size_t index = OwnerIndex(owner);
        _impactHandlesDict[index].ReleaseAll();
        _impactHandlesDict[index].Reserve(_fightersSpawner.PoolSize());
        _impacts[index] = Gameplays::StatImpact{app::EUpgradeType::Speed,
                                                Gameplays::EOperationType::MULTIPLY_CUMULATIVE,
                                                this->SkillConfig->GetValue(level)};
    }
    // The prepared impact stays until the next apply replaces it.
    void InternalRemove(app::PlayerType owner) override { _impactHandlesDict[OwnerIndex(owner)].ReleaseAll(); }

private:
    void OnFighterSpawned(const Gameplays::FighterSpawnInfo& info) {
        const std::size_t index = OwnerIndex(info.Owner);
        if (!this->AppliedLevel(info.Owner) || !info.Spawner || !info.Target || !info.TheFighter ||
            !IsImpactedTarget(info.Owner, info.Target->Owner()) || !_impacts[index]) {
            return;
        }
        FighterSlotImpacts& impacts = _impactHandlesDict[index];
        impacts.Reserve(_fightersSpawner.PoolSize());
        if (FighterSlotImpacts::Entry* entry = impacts.Keep(*info.TheFighter)) {
            entry->Handle = _statsController.ApplyTargetImpact(*info.TheFighter, *_impacts[index]);
        }
    }
    void OnFighterDespawned(const Gameplays::FighterSpawnInfo& info) {
        if (!info.TheFighter || !this->AppliedLevel(info.Owner)) {
            return;
        }
        if (FighterSlotImpacts::Entry* entry = _impactHandlesDict[OwnerIndex(info.Owner)].Find(*info.TheFighter)) {
            FighterSlotImpacts::Release(*entry);
        }
    }

    Gameplays::StatsController& _statsController;
    Gameplays::FightersSpawner& _fightersSpawner;
    // The prepared impact per skill owner.
    std::array<std::optional<Gameplays::StatImpact>, app::PlayerTypeExtensions::PLAYERS_COUNT> _impacts{};
    // The skill owner's fighters under the impact, with their handles.
    std::array<FighterSlotImpacts, app::PlayerTypeExtensions::PLAYERS_COUNT> _impactHandlesDict{};
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Skills
