// The extra base: invincible player reinforcements capture the neutral buildings nearest to the
// player's first building, ceil(Modifier) of them; the stage's tutorial building (normally the
// nearest neutral) is taken only when too few others exist. A stage with nothing to measure from
// (no player building) or nothing to take leaves the bonus unused and its unit kept. Active until
// the next level loads. Main thread only.
#pragma once

#include <vector>

#include "abilities/bonuses/behaviours/BaseBonus.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class ILevelController;
class LevelInfo;
class Stage;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Bonuses {

class ExtraBaseReinforcement;

class ExtraBaseBonus final : public BaseBonus,
                             public platform::di::IInitializable,
                             public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IBonus>;
    using Inject =
        platform::di::Inject<BonusConfigs&, BonusAmountService&, Dravik::Analytics::LevelActionAnalytics&,
                             Gameplays::ILevelController&, Gameplays::StatsController&,
                             ExtraBaseReinforcement&>;
    ExtraBaseBonus(BonusConfigs& configs, BonusAmountService& amountService,
                   Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics,
                   Gameplays::ILevelController& levelController, Gameplays::StatsController& statsController,
                   ExtraBaseReinforcement& extraBaseReinforcement);

    [[nodiscard]] EBonusType BonusType() const override { return EBonusType::EXTRA_BASE; }

    // Creates the stored amount and follows the level loads.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    // The buildings the bonus would take on stage now, in sending order; empty without a player
    // building on the stage or without any neutral or tutorial building.
    void GetTargetBuildings(const Gameplays::Stage& stage, int count,
                            std::vector<Gameplays::Building*>& targets) const;

protected:
    [[nodiscard]] bool CanActivate() override;
    void InternalActivate() override;

private:
    [[nodiscard]] int TargetsCount() const;
    // The targets on the current level's stage into _targets.
    void FindTargets();

    Gameplays::ILevelController& _levelController;
    Gameplays::StatsController& _statsController;
    ExtraBaseReinforcement& _extraBaseReinforcement;
    Gameplays::LevelInfo* _currentLevelInfo = nullptr;
    std::vector<Gameplays::Building*> _targets;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Bonuses
