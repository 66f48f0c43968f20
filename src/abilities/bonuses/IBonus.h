// A consumable bonus behaviour as the registry, the screen and the store reach it by kind.
#pragma once

#include "abilities/bonuses/BonusConfig.h"

namespace brevok::Bonuses {

class IBonus {
public:
    virtual ~IBonus() = default;
    [[nodiscard]] virtual EBonusType BonusType() const = 0;
    [[nodiscard]] virtual const BonusConfig& GetBonusConfig() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    // Owned units.
    [[nodiscard]] virtual int AvailableAmount() const = 0;
    [[nodiscard]] virtual float Modifier() const = 0;
    [[nodiscard]] virtual int PriceInHard() const = 0;
    // True when activated now.
    virtual bool Activate(bool decrementAmount) = 0;
    [[nodiscard]] virtual bool IsUnlocked(int levelNumber) const = 0;
    [[nodiscard]] virtual bool IsUnlocked(int levelNumber, int& openFromLevel) const = 0;
};

}  // namespace brevok::Bonuses
