/*
 * Takes a bonus from owned units to an active state and answers questions about its unlock level.
 * The active flag ties the steps together: InternalActivate sets it, InternalDeactivate clears it,
 * and Activate refuses while it is set. Derived behaviours hook into these virtual steps and must
 * call the base versions to keep the flag right.
 */
#include "abilities/bonuses/behaviours/BaseBonus.h"

#include <cassert>
#include <string>

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusConfigs.h"
#include "platform/core/Log.h"
#include "services/analytics/core/AnalyticsValue.h"
#include "services/analytics/events/LevelActionAnalytics.h"

namespace brevok::Bonuses {

namespace {
constexpr const char* ActivateActionType = "consumable_activate";
}

BaseBonus::BaseBonus(const BonusConfig& bonusConfig, BonusAmountService& amountService,
                     Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics)
    : _bonusConfig(bonusConfig), _amountService(amountService), _levelActionAnalytics(levelActionAnalytics) {}

int BaseBonus::AvailableAmount() const {
    return _amountService.GetAmount(BonusType());
}

bool BaseBonus::Activate(bool decrementAmount) {
    if (_isActive) {
        return false;
    }
    // A bonus with nothing to act on must keep its unit and report nothing.
    if (!CanActivate()) {
        return false;
    }
    // Spending is the last step that can refuse, so a refusal costs no unit. With decrementAmount
    // false the amounts are not touched, and the bonus activates even with none owned.
    if (decrementAmount && !_amountService.TrySpend(BonusType(), 1)) {
        return false;
    }
    InternalActivate();
    _levelActionAnalytics.TrackEvent(
        ActivateActionType, Dravik::Analytics::ToLowerInvariant(BonusTypeExtensions::MemberName(BonusType())),
        0);
    return true;
}

bool BaseBonus::IsUnlocked(int levelNumber) const {
    // The opening level itself counts: with OpenFromLevel 3, level 2 gives false and level 3 gives
    // true.
    return levelNumber >= _bonusConfig.OpenFromLevel();
}

bool BaseBonus::IsUnlocked(int levelNumber, int& openFromLevel) const {
    // Written in both cases, so a caller can show the opening level of a bonus that is still
    // locked.
    openFromLevel = _bonusConfig.OpenFromLevel();
    return IsUnlocked(levelNumber);
}

// The reference returned points into configs, which must outlive it; adding entries to its vector
// later could move them and leave the reference dangling.
const BonusConfig& BaseBonus::ConfigOf(const BonusConfigs& configs, EBonusType type) {
    const BonusConfig* config = configs.GetBonusConfig(type);
    assert(config != nullptr && "BaseBonus->ConfigOf: the bonus configs lack this kind");
    return *config;
}

void BaseBonus::InternalInitialize() {
    const int amount = _amountService.GetOrCreateAmount(BonusType(), _bonusConfig.StartAmount());
    platform::Log::Info(BonusTypeExtensions::MemberName(BonusType()), "InternalInitialize",
                        "Amount=" + std::to_string(amount));
}

}  // namespace brevok::Bonuses
