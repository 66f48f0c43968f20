// One upgrade type packed into a card record for the upgrade screens: the player's stat value now,
// at the next level and at level 1, the player's level and next cost, and whether the upgrade can
// be paid in "Soft" or with a rewarded ad. Until the rewarded-ads gate of the upgrade screens
// lands, its seam answers "not available". Main thread.
#pragma once

#include <string_view>

#include "app/types/EUpgradeType.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class CurrencyManager;
}

namespace brevok::Gameplays {
class MetaController;
}

namespace brevok::Skins::Upgrades {

class PlayerUpgradesDataProvider;
class UpgradesController;

struct UpgradeItemData {
    int Level = 0;
    app::EUpgradeType UpgradeType = app::EUpgradeType::None;
    float CurrentValue = 0.0f;
    float NextValue = 0.0f;
    float BaseValue = 0.0f;
    bool IsUpgradeBySoftAvailable = false;
    bool IsUpgradeByAdsAvailable = false;
    int SoftPrice = 0;
};

// Whether rewarded ads pay for upgrades.
class IUpgradeRewardedAds {
public:
    virtual ~IUpgradeRewardedAds() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
};

// The ads gate's answer until it lands: not available.
class NoUpgradeRewardedAds final : public IUpgradeRewardedAds {
public:
    using Interfaces = platform::di::Interfaces<IUpgradeRewardedAds>;
    [[nodiscard]] bool IsEnabled() const override { return false; }
};

class UpgradeItemDataProvider {
public:
    static constexpr const char* CURRENCY_KEY = "Soft";

    using Inject = platform::di::Inject<Gameplays::MetaController&, UpgradesController&,
                                        PlayerUpgradesDataProvider&, Quenby::Currencies::CurrencyManager&,
                                        MiniShop::IMiniShopPopupController&, IUpgradeRewardedAds&>;
    UpgradeItemDataProvider(Gameplays::MetaController& meta, UpgradesController& upgrades,
                            PlayerUpgradesDataProvider& player,
                            Quenby::Currencies::CurrencyManager& currencies,
                            MiniShop::IMiniShopPopupController& miniShop, IUpgradeRewardedAds& ads)
        : _metaController(meta),
          _upgradesController(upgrades),
          _playerUpgradesDataProvider(player),
          _currencyManager(currencies),
          _miniShopPopupController(miniShop),
          _adsRewardsService(ads) {}
    UpgradeItemDataProvider(const UpgradeItemDataProvider&) = delete;
    UpgradeItemDataProvider& operator=(const UpgradeItemDataProvider&) = delete;

    [[nodiscard]] UpgradeItemData CreateDataFor(app::EUpgradeType type);
    // The player's level as the battle sees it (the developer override included).
    [[nodiscard]] int GetLevel(app::EUpgradeType type);
    // The player's next cost at the player's own level.
    [[nodiscard]] int GetCost(app::EUpgradeType type);
    // False also when there is no "Soft" currency.
    [[nodiscard]] bool CanBeUpgradedByCurrency(app::EUpgradeType type);

private:
    [[nodiscard]] bool IsEnough(int price);

    Gameplays::MetaController& _metaController;
    UpgradesController& _upgradesController;
    PlayerUpgradesDataProvider& _playerUpgradesDataProvider;
    Quenby::Currencies::CurrencyManager& _currencyManager;
    MiniShop::IMiniShopPopupController& _miniShopPopupController;
    IUpgradeRewardedAds& _adsRewardsService;
};

}  // namespace brevok::Skins::Upgrades
