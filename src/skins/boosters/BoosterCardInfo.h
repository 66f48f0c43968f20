// The cards of one opening, owned by the opening screen while it shows them: a currency amount or
// a number of fragments of one skin. A skin card is described before its fragments are granted;
// UpdateData refreshes it afterwards.
#pragma once

#include <string>

#include "battle/stats/ColorPalette.h"
#include "skins/inventory/SkinData.h"

namespace brevok::Inventory {
struct SkinFragmentsRewardContext;
}

namespace brevok::Boosters {

class BoosterCardInfo {
public:
    BoosterCardInfo() = default;
    BoosterCardInfo(const BoosterCardInfo&) = default;
    BoosterCardInfo& operator=(const BoosterCardInfo&) = default;
    virtual ~BoosterCardInfo() = default;
};

class CurrencyBoosterCardInfo final : public BoosterCardInfo {
public:
    CurrencyBoosterCardInfo(std::string currencyId, int incomeAmount)
        : CurrencyId(std::move(currencyId)), IncomeAmount(incomeAmount) {}

    std::string CurrencyId;
    // The amount granted.
    int IncomeAmount = 0;
};

class SkinBoosterCardInfo final : public BoosterCardInfo {
public:
    // Copies the context's fields (its TotalFragments becomes TotalFragmentsAmountAfterReward).
    explicit SkinBoosterCardInfo(const Inventory::SkinFragmentsRewardContext& context);

    [[nodiscard]] int TotalFragmentsAmountAfterReward() const { return _totalFragmentsAmountAfterReward; }
    [[nodiscard]] int CurrentFragmentsAmount() const { return _currentFragmentsAmount; }
    [[nodiscard]] const Inventory::SkinData& SkinData() const { return _skinData; }
    // After the grant: the skin's snapshot, its fragments total and the fragments it held before.
    void UpdateData(Inventory::SkinData skinData, int totalFragmentsAmountAfterReward,
                    int currentFragmentsAmount);

    std::string SkinId;
    int SkinLevel = 0;
    Skins::ERarityType RarityType = Skins::ERarityType::COMMON;
    int TotalFragmentsBeforeReward = 0;
    // The fragments granted.
    int IncomeFragmentsAmount = 0;
    int FragmentsUpgradeAmount = 0;
    Gameplays::ColorPalette Palette;

private:
    int _totalFragmentsAmountAfterReward = 0;
    int _currentFragmentsAmount = 0;
    Inventory::SkinData _skinData;
};

}  // namespace brevok::Boosters
