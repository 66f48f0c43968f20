// A bonus that bends one of the player's stats for the rest of the battle: activation applies an
// owner-wide impact {stat, operation, Modifier} to the player and plays the kind's sound; the next
// level load removes it. The impact is built once, from the Modifier at initialisation. Main
// thread only.
#pragma once

#include <optional>
#include <string_view>

#include "abilities/bonuses/behaviours/BaseBonus.h"
#include "app/types/EUpgradeType.h"
#include "battle/stats/EOperationType.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace brevok::Gameplays {
class ILevelController;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {
class AbilitiesSoundsPlayer;
}

namespace brevok::Bonuses {

class BaseStatImpactBonus : public BaseBonus,
                            public platform::di::IInitializable,
                            public platform::di::IDisposable {
public:
    // Creates the stored amount, builds the impact and follows the level loads.
    void Initialize() override;
    // Removes a live impact.
    void Dispose() override;

protected:
    BaseStatImpactBonus(const BonusConfig& bonusConfig, BonusAmountService& amountService,
                        Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics,
                        Gameplays::ILevelController& levelController,
                        Gameplays::StatsController& statsController,
                        Abilities::AbilitiesSoundsPlayer& sounds);
    ~BaseStatImpactBonus() override = default;

    [[nodiscard]] virtual app::EUpgradeType ImpactUpgradeType() const = 0;
    [[nodiscard]] virtual Gameplays::EOperationType ImpactOperationType() const = 0;
    [[nodiscard]] virtual std::string_view ActivationSound() const = 0;

    void InternalInitialize() override;
    void InternalActivate() override;
    void InternalDeactivate() override;

private:
    void DisposeImpact();

    Gameplays::ILevelController& _levelController;
    Gameplays::StatsController& _statsController;
    Abilities::AbilitiesSoundsPlayer& _sounds;
    Gameplays::StatImpact _statImpact;
    std::optional<Gameplays::StatImpactHandle> _impactHandle;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Bonuses
