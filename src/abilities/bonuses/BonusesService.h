// The registry of bound bonus behaviours, in binding order, looked up by kind.
#pragma once

#include <span>
#include <vector>

#include "abilities/bonuses/IBonus.h"
#include "platform/di/Inject.h"

namespace brevok::Bonuses {

class BonusesService final {
public:
    using Inject = platform::di::Inject<std::vector<IBonus*>>;
    explicit BonusesService(std::vector<IBonus*> bonuses) : _bonuses(std::move(bonuses)) {}
    BonusesService(const BonusesService&) = delete;
    BonusesService& operator=(const BonusesService&) = delete;

    [[nodiscard]] std::span<IBonus* const> Bonuses() const { return _bonuses; }
    // Every behaviour unlocked at levelNumber, in binding order.
    [[nodiscard]] std::vector<IBonus*> GetAvailableBonuses(int levelNumber) const;
    [[nodiscard]] bool HasBonus(EBonusType type) const { return GetBonus(type) != nullptr; }
    // The first behaviour of the type, or nullptr.
    [[nodiscard]] IBonus* GetBonus(EBonusType type) const;
    // The type must be bound (ask HasBonus first).
    [[nodiscard]] const BonusConfig& GetBonusConfig(EBonusType type) const;
    [[nodiscard]] bool IsUnlocked(int levelNumber, EBonusType type) const;

private:
    std::vector<IBonus*> _bonuses;
};

}  // namespace brevok::Bonuses
