// One consumable bonus kind's configuration: its impact, unlock level, start amount, tutorial switch
// and price in "Hard". Filled from assets/configs/bonuses.json, then from the balance sheet.
#pragma once

#include "battle/rewards/EBonusType.h"

namespace brevok::Bonuses {

// The plain values the sheet hands over, in the config's field order.
struct BonusConfigData {
    EBonusType BonusType = EBonusType::EXTRA_BASE;
    float Modifier = 0.0f;
    int OpenFromLevel = 0;
    int StartAmount = 0;
    bool IsTutorialEnabled = false;
    int PriceInHard = 0;
};

class BonusConfig {
public:
    BonusConfig() = default;
    explicit BonusConfig(const BonusConfigData& data) { SetBonusData(data); }

    [[nodiscard]] EBonusType BonusType() const { return _bonusType; }
    // Number of target buildings for EXTRA_BASE (rounded up), a stat factor for the speed bonuses.
    [[nodiscard]] float Modifier() const { return _modifier; }
    [[nodiscard]] int OpenFromLevel() const { return _openFromLevel; }
    [[nodiscard]] int StartAmount() const { return _startAmount; }
    [[nodiscard]] bool IsTutorialEnabled() const { return _isTutorialEnabled; }
    [[nodiscard]] int PriceInHard() const { return _priceInHard; }

    // Copies all six values.
    void SetBonusData(const BonusConfigData& data);

private:
    EBonusType _bonusType = EBonusType::EXTRA_BASE;
    float _modifier = 0.0f;
    int _openFromLevel = 0;
    int _startAmount = 0;
    bool _isTutorialEnabled = false;
    int _priceInHard = 0;
};

}  // namespace brevok::Bonuses
