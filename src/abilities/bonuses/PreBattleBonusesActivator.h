// Activates the kinds picked before a battle and remembers which of them took effect, for the
// battle's analytics. Main thread only.
#pragma once

#include <span>
#include <vector>

#include "battle/rewards/EBonusType.h"
#include "platform/di/Inject.h"

namespace brevok::Bonuses {

class BonusesService;

class PreBattleBonusesActivator final {
public:
    using Inject = platform::di::Inject<BonusesService&>;
    explicit PreBattleBonusesActivator(BonusesService& bonusesService) : _bonusesService(bonusesService) {}
    PreBattleBonusesActivator(const PreBattleBonusesActivator&) = delete;
    PreBattleBonusesActivator& operator=(const PreBattleBonusesActivator&) = delete;

    // Activates each bound kind in order, spending one unit of each. Only a kind whose activation
    // succeeded is listed: one that did nothing must not be reported as used.
    void ActivateBonuses(std::span<const EBonusType> types);
    // The kinds the latest activation turned on, until the next one.
    [[nodiscard]] const std::vector<EBonusType>& Activated() const { return _activated; }

private:
    BonusesService& _bonusesService;
    std::vector<EBonusType> _activated;
};

}  // namespace brevok::Bonuses
