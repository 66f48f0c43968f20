/*
 * Overwrites a bonus's whole configuration in one call, unchecked; the constructor that takes
 * BonusConfigData goes through it too.
 */
#include "abilities/bonuses/BonusConfig.h"

namespace brevok::Bonuses {

void BonusConfig::SetBonusData(const BonusConfigData& data) {
    _bonusType = data.BonusType;
    _modifier = data.Modifier;
    _openFromLevel = data.OpenFromLevel;
    _startAmount = data.StartAmount;
    _isTutorialEnabled = data.IsTutorialEnabled;
    _priceInHard = data.PriceInHard;
}

}  // namespace brevok::Bonuses
