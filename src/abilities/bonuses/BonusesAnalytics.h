// The bonuses' analytics: the "consumable" currency events of units granted and picked on the
// bonus screen, and the battle's "start_bonus_<TYPE>" resource entries of the kinds the latest
// activation turned on. Main thread only.
#pragma once

#include <string_view>

#include "abilities/bonuses/ui/IBonusesScreenAnalytics.h"
#include "app/types/ECostType.h"
#include "battle/analytics/IStartBonusesAnalytics.h"
#include "battle/rewards/EBonusType.h"
#include "platform/di/Inject.h"

namespace brevok::Bonuses {

class IConsumableCurrencyAnalytics;
class PreBattleBonusesActivator;

class BonusesAnalytics final : public Gameplays::Analytics::IStartBonusesAnalytics,
                               public UI::IBonusesScreenAnalytics {
public:
    using Interfaces =
        platform::di::Interfaces<Gameplays::Analytics::IStartBonusesAnalytics, UI::IBonusesScreenAnalytics>;
    using Inject = platform::di::Inject<PreBattleBonusesActivator&, IConsumableCurrencyAnalytics*>;
    BonusesAnalytics(PreBattleBonusesActivator& preBattleBonusesActivator,
                     IConsumableCurrencyAnalytics* currencyAnalytics = nullptr)
        : _preBattleBonusesActivator(preBattleBonusesActivator), _currencyAnalytics(currencyAnalytics) {}
    BonusesAnalytics(const BonusesAnalytics&) = delete;
    BonusesAnalytics& operator=(const BonusesAnalytics&) = delete;

    // Appends "start_bonus_<MEMBER_NAME>" = 1 for each kind in the activator's Activated list.
    void AddActivatedBonusesForAnalytics(Gameplays::Analytics::RewardsMap& spends) const override;
    // One unit of type earned with costType (ADS, SKIPIT); availableAmount is the amount after it.
    void TrackCurrencyEarnEvent(EBonusType type, int availableAmount, app::ECostType costType,
                                std::string_view placement) override;
    // One unit of type picked from availableAmount owned units (the balance reported is one less).
    void TrackCurrencySpendEvent(EBonusType type, int availableAmount, std::string_view placement) override;

private:
    PreBattleBonusesActivator& _preBattleBonusesActivator;
    IConsumableCurrencyAnalytics* _currencyAnalytics = nullptr;
};

}  // namespace brevok::Bonuses
