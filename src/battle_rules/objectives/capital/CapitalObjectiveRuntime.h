// The capitals of a battle under the capital objective. At activation the first building of each
// owner on the stage becomes its capital and gets a crown (in the iron-defence pose for the whole
// battle under that modifier, lifted while the capital's shield is up). An owner whose capital is
// captured is eliminated at once; the battle step after, its remaining buildings turn neutral, its
// sending stops and its fighters vanish. A capital never moves and is never gained by capture.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/step/IBattleRulesTickable.h"
#include "battle_rules/objectives/capital/CapitalObjectiveConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {
class BattleClock;
class Building;
class BuildingViewsRegistry;
class BuildingsEventsBus;
class CapitalCrownView;
class FightersSpawner;
class FightersWaveSpawner;
class ILevelController;
namespace BattleModifiers {
class BattleModifierService;
}
namespace BattleMechanics {
class ShieldBuildingsService;
}
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

class CapitalObjectiveRuntime final : public BaseCombatObjectiveRuntime, public IBattleRulesTickable {
public:
    // Every PlayerType value, Neutral to Eighth.
    static constexpr std::size_t OWNERS_COUNT = 9;

    // A capital that fell, waiting for its owner's clean-up.
    struct PendingElimination {
        app::PlayerType Owner = app::PlayerType::Neutral;
        Building* CapitalBuilding = nullptr;
        // The battle step it fell in; it is cleaned up in the first tick of a later step.
        std::int64_t FallenAtStep = 0;
    };

    using Interfaces = platform::di::Interfaces<ICombatObjectiveRuntime, IBattleRulesTickable>;
    using Inject =
        platform::di::Inject<ILevelController&, BuildingsEventsBus&, FightersSpawner&, FightersWaveSpawner&,
                             const BattleModifiers::BattleModifierService&,
                             BattleMechanics::ShieldBuildingsService&, const CapitalObjectiveConfig&,
                             BattleClock&, platform::TweenManager&, const BuildingViewsRegistry*>;
    // buildingViews: draws the crowns on the buildings' views; without it crowns are only kept.
    CapitalObjectiveRuntime(ILevelController& levelController, BuildingsEventsBus& buildingsEventsBus,
                            FightersSpawner& fightersSpawner, FightersWaveSpawner& fightersWaveSpawner,
                            const BattleModifiers::BattleModifierService& battleModifierService,
                            BattleMechanics::ShieldBuildingsService& shieldBuildingsService,
                            const CapitalObjectiveConfig& config, BattleClock& battleClock,
                            platform::TweenManager& tweens, const BuildingViewsRegistry* buildingViews);
    ~CapitalObjectiveRuntime() override;
    CapitalObjectiveRuntime(const CapitalObjectiveRuntime&) = delete;
    CapitalObjectiveRuntime& operator=(const CapitalObjectiveRuntime&) = delete;

    // While active: cleans up the owners whose capitals fell in an earlier step, in the order they
    // fell.
    void Tick() override;

    // False for an owner that still has its capital or never had one.
    [[nodiscard]] bool IsEliminated(app::PlayerType owner) const;
    // False for no building.
    [[nodiscard]] bool IsCapital(app::PlayerType owner, const Building* building) const;
    [[nodiscard]] bool HasCapital(app::PlayerType owner) const;
    // The first owner from Player to Eighth whose capital it is; Neutral when none.
    [[nodiscard]] app::PlayerType GetCapitalOwner(const Building& building) const;
    // The building is the capital of an owner other than owner.
    [[nodiscard]] bool IsEnemyCapital(app::PlayerType owner, const Building& building) const;
    // The owner's capital; null when it has none.
    [[nodiscard]] Building* CapitalOf(app::PlayerType owner) const;
    // The crown on the building; null when it carries none.
    [[nodiscard]] const CapitalCrownView* CrownOf(const Building& building) const;
    // Capitals that fell and are not cleaned up yet, in the order they fell.
    [[nodiscard]] std::span<const PendingElimination> PendingEliminations() const {
        return _pendingEliminations;
    }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct Crown {
        Building* TheBuilding = nullptr;
        std::unique_ptr<CapitalCrownView> View;
    };

    void ResetState();
    void AssignCapitals();
    void ShowCrown(Building& building);
    void RemoveCrown(const Building& building);
    void OnBuildingOwnerChanged(Building& building, app::PlayerType newOwner, app::PlayerType oldOwner);
    void OnShieldActiveStateChanged(Building& building, bool isActive);
    // Cleans up the pending eliminations in the order they fell: with onlyEarlierSteps, those of the
    // steps before the current one; else all.
    void ProcessPendingEliminations(bool onlyEarlierSteps);
    void Eliminate(const PendingElimination& elimination);

    ILevelController& _levelController;
    BuildingsEventsBus& _buildingsEventsBus;
    FightersSpawner& _fightersSpawner;
    FightersWaveSpawner& _fightersWaveSpawner;
    const BattleModifiers::BattleModifierService& _battleModifierService;
    BattleMechanics::ShieldBuildingsService& _shieldBuildingsService;
    const CapitalObjectiveConfig& _config;
    BattleClock& _battleClock;
    platform::TweenManager& _tweens;
    const BuildingViewsRegistry* _buildingViews = nullptr;
    std::array<Building*, OWNERS_COUNT> _capitalBuildings{};
    std::array<bool, OWNERS_COUNT> _eliminatedOwners{};
    std::vector<Crown> _capitalCrownViews;
    // Reserved for one entry per owner, so a fall does not allocate.
    std::vector<PendingElimination> _pendingEliminations;
    std::vector<Building*> _buildings;
    bool _isIronDefenceActiveForBattle = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::CombatObjectives
