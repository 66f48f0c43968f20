// What every consumable bonus behaviour shares: its config, its owned units and the activation
// steps. A behaviour is active from a successful Activate until the next level loads; activating
// spends one unit and reports "consumable_activate". Main thread only.
#pragma once

#include "abilities/bonuses/BonusConfig.h"
#include "abilities/bonuses/IBonus.h"

namespace Dravik::Analytics {
class LevelActionAnalytics;
}

namespace brevok::Bonuses {

class BonusAmountService;
class BonusConfigs;

class BaseBonus : public IBonus {
public:
    BaseBonus(const BonusConfig& bonusConfig, BonusAmountService& amountService,
              Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics);
    BaseBonus(const BaseBonus&) = delete;
    BaseBonus& operator=(const BaseBonus&) = delete;

    [[nodiscard]] const BonusConfig& GetBonusConfig() const override { return _bonusConfig; }
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] int AvailableAmount() const override;
    [[nodiscard]] float Modifier() const override { return _bonusConfig.Modifier(); }
    [[nodiscard]] int PriceInHard() const override { return _bonusConfig.PriceInHard(); }
    // False when already active, when there is nothing to act on, or (with decrementAmount) when no
    // unit is owned; in those cases nothing is spent or reported.
    bool Activate(bool decrementAmount) override;
    // True from the config's OpenFromLevel on.
    [[nodiscard]] bool IsUnlocked(int levelNumber) const override;
    [[nodiscard]] bool IsUnlocked(int levelNumber, int& openFromLevel) const override;

    // The config of type in configs; the content always holds one per kind (gaps are filled at load).
    [[nodiscard]] static const BonusConfig& ConfigOf(const BonusConfigs& configs, EBonusType type);

protected:
    ~BaseBonus() override = default;

    void Initialize() { InternalInitialize(); }
    // Creates the stored amount with the config's start amount.
    virtual void InternalInitialize();
    // Whether activating now would change the battle; checked before a unit is spent.
    [[nodiscard]] virtual bool CanActivate() { return true; }
    virtual void InternalActivate() { _isActive = true; }
    virtual void InternalDeactivate() { _isActive = false; }

private:
    const BonusConfig& _bonusConfig;
    BonusAmountService& _amountService;
    Dravik::Analytics::LevelActionAnalytics& _levelActionAnalytics;
    bool _isActive = false;
};

}  // namespace brevok::Bonuses
