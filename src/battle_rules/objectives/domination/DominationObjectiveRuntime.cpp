/*
 * Turns building ownership into a domination state and publishes it as a snapshot. Activation
 * counts the level's buildings by owner, fixes how many are needed and subscribes to owner
 * changes; from then on each change moves two counters and re-evaluates the dominator. The
 * counters, the leader and the hold's end time are shared state, so they are updated first and
 * published last. The hold is kept as an end time on the battle clock, and this class does not act
 * when the clock reaches it.
 */
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

std::string_view OwnerName(app::PlayerType owner) {
    return app::PlayerTypeExtensions::Name(owner);
}

}  // namespace

DominationObjectiveRuntime::DominationObjectiveRuntime(ILevelController& levelController,
                                                       BuildingsEventsBus& buildingsEvents,
                                                       const DominationObjectiveConfig& config,
                                                       BattleClock& clock)
    : BaseCombatObjectiveRuntime(ECombatObjectiveType::DOMINATION),
      _levelController(levelController),
      _buildingsEventsBus(buildingsEvents),
      _config(config),
      _clock(clock) {
    // No buildings are known yet, so this leaves zero counts, and the snapshot starts out
    // inactive.
    InitializeOwnerBuildingCounts();
    Publish(false);
}

DominationObjectiveRuntime::~DominationObjectiveRuntime() {
    _buildingsEventsBus.BuildingOwnerChanged.Unsubscribe(_ownerChanged);
}

int DominationObjectiveRuntime::RequiredTerritories(float threshold, int buildings) {
    // The share in double, and a share a hair above a whole number (0.1 x 30 = 3.0000000000000004)
    // taken as that number, so the ceiling does not ask for one building more.
    const double share = static_cast<double>(threshold) / 100.0 * static_cast<double>(buildings);
    const double nearest = std::round(share);
    // The tolerance is absolute for shares up to 1 and relative above. At 60 % of 7 the share is
    // 4.2, too far from 4, so the ceiling gives 5.
    if (std::abs(share - nearest) < 1e-6 * std::max(1.0, std::abs(share))) {
        return static_cast<int>(nearest);
    }
    return static_cast<int>(std::ceil(share));
}

void DominationObjectiveRuntime::OnActivate() {
    LevelInfo* level = _levelController.CurrentLevel();
    // The span does not own the buildings, so the level's list must stay in place until
    // deactivation. Without a level it is empty.
    _buildings = level != nullptr ? level->CurrentBuildings() : std::span<Building* const>{};
    _requiredTerritories =
        RequiredTerritories(_config.DominationThreshold(), static_cast<int>(_buildings.size()));
    InitializeOwnerBuildingCounts();
    // A leader left standing would match the candidate below, and its hold would not be started
    // anew.
    _leader = app::PlayerType::Neutral;
    _holdEndGameTime = 0.0;
    platform::Log::Info("DominationObjectiveRuntime", "OnActivate",
                        fmt::format("{} of {} buildings make the dominator; the hold lasts {} s",
                                    _requiredTerritories, _buildings.size(), _config.HoldTime()));
    // Needs the counts and the requirement from above. An owner that already holds enough starts
    // its hold here, without waiting for a capture.
    RefreshDominationProgress();
    _ownerChanged = _buildingsEventsBus.BuildingOwnerChanged.Subscribe(
        [this](Building&, app::PlayerType newOwner, app::PlayerType oldOwner) {
            OnBuildingOwnerChanged(newOwner, oldOwner);
        });
}

void DominationObjectiveRuntime::OnDeactivate() {
    _buildingsEventsBus.BuildingOwnerChanged.Unsubscribe(_ownerChanged);
    _ownerChanged = 0;
    // Emptied before the recount, which therefore yields zeros.
    _buildings = {};
    InitializeOwnerBuildingCounts();
    _leader = app::PlayerType::Neutral;
    _holdEndGameTime = 0.0;
    Publish(false);
}

void DominationObjectiveRuntime::InitializeOwnerBuildingCounts() {
    _ownerBuildingCounts.fill(0);
    for (const Building* building : _buildings) {
        ++_ownerBuildingCounts[static_cast<std::size_t>(building->Owner())];
    }
}

void DominationObjectiveRuntime::OnBuildingOwnerChanged(app::PlayerType newOwner, app::PlayerType oldOwner) {
    // Stays right only while each change is reported once with its true old owner, since a full
    // recount happens only at activation and deactivation.
    --_ownerBuildingCounts[static_cast<std::size_t>(oldOwner)];
    ++_ownerBuildingCounts[static_cast<std::size_t>(newOwner)];
    RefreshDominationProgress();
}

void DominationObjectiveRuntime::RefreshDominationProgress() {
    app::PlayerType candidate = app::PlayerType::Neutral;
    // Several owners can qualify at a low threshold. With 4 of 10 needed, Second leading with 5
    // loses the lead once Player, earlier in the order, reaches 4.
    for (const app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        if (owner != app::PlayerType::Neutral &&
            _ownerBuildingCounts[static_cast<std::size_t>(owner)] >= _requiredTerritories) {
            candidate = owner;
            break;
        }
    }
    // When the candidate is already the leader neither branch runs, so the hold continues. A lead
    // taken at 40 s with a 30 s hold ends at 70 s, whatever else the leader captures meanwhile.
    if (candidate == app::PlayerType::Neutral) {
        if (_leader != app::PlayerType::Neutral) {
            platform::Log::Info("DominationObjectiveRuntime", "RefreshDominationProgress",
                                fmt::format("{} is no longer the dominator", OwnerName(_leader)));
        }
        _leader = app::PlayerType::Neutral;
        _holdEndGameTime = 0.0;
    } else if (candidate != _leader) {
        _leader = candidate;
        _holdEndGameTime = _clock.Time() + static_cast<double>(_config.HoldTime());
        platform::Log::Info(
            "DominationObjectiveRuntime", "RefreshDominationProgress",
            fmt::format("{} is the dominator with {} buildings; its hold ends at {:.2f} s",
                        OwnerName(_leader), _ownerBuildingCounts[static_cast<std::size_t>(_leader)],
                        _holdEndGameTime));
    }
    // Published even when the dominator stays the same, because the counts may have changed.
    Publish(true);
}

void DominationObjectiveRuntime::Publish(bool isActive) {
    _snapshot.IsActive = isActive;
    _snapshot.HasDominator = _leader != app::PlayerType::Neutral;
    _snapshot.Dominator = _leader;
    _snapshot.RequiredTerritories = _requiredTerritories;
    _snapshot.OwnerTerritoryCounts = _ownerBuildingCounts;
    _snapshot.HoldEndGameTime = _holdEndGameTime;
    SnapshotChanged.Invoke(_snapshot);
}

}  // namespace brevok::Gameplays::CombatObjectives
