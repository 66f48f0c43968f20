// The inventory's services over the game economy rig, as the game binds them: the skins manager
// (for palettes), the vibrations with a recording haptics back end, and the ad path's seams as
// doubles the test drives (rewarded ads on and ready, no "Skipit" to spend, no mini shop, and the
// mini shop's popups recording what they were asked).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/vibrations/IVibrationsWrapper.h"
#include "skins/inventory/IInventoryMiniShopPopups.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/inventory/ads/InventoryAdsSeams.h"
#include "skins/support/GameEconomyRig.h"
#include "skins/support/LevelSkinsFakes.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace skins_testing {

class FakeInventoryAds final : public brevok::Inventory::IInventoryRewardedAds {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    [[nodiscard]] bool IsAvailable() const override { return available; }
    // As the ads service does when an ad loads or is shown.
    void SetAvailable(bool value) {
        available = value;
        AvailabilityChanged.Invoke(value);
    }
    bool enabled = true;
    bool available = true;
};

class FakeInventorySkipits final : public brevok::Inventory::IInventorySkipits {
public:
    [[nodiscard]] bool CanSpend() const override { return canSpend; }
    bool canSpend = false;
};

class FakeMiniShop final : public brevok::MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return insteadOfAds; }
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view currencyId) const override {
        return currencyId == soldCurrency;
    }
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string) override {
        co_return app::EUIFlowExitReason::NONE;
    }
    bool insteadOfAds = false;
    std::string soldCurrency;
};

// The mini shop's popups: each flow records its request and ends with the reason the test set.
class FakeMiniShopPopups final : public brevok::Inventory::IInventoryMiniShopPopups {
public:
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) override {
        currencyPopups.push_back(currencyId);
        co_return reason;
    }
    [[nodiscard]] bool IsShardPopupAvailable() const override { return shardAvailable; }
    platform::Task<app::EUIFlowExitReason> ShowShardPopupAsync(std::string skinId) override {
        shardPopups.push_back(skinId);
        co_return reason;
    }
    bool shardAvailable = false;
    app::EUIFlowExitReason reason = app::EUIFlowExitReason::NONE;
    std::vector<std::string> currencyPopups;
    std::vector<std::string> shardPopups;
};

class RecordingHaptics final : public Dravik::Vibrations::IVibrationsWrapper {
public:
    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool IsHapticsSupported() const override { return true; }
    void Haptic(Dravik::Vibrations::EVibrationId id) override {
        played.push_back(id);
        if (onHaptic) {
            onHaptic(id);
        }
    }
    void Continuous(float, float, float) override {}
    void StopContinuous() override {}
    std::vector<Dravik::Vibrations::EVibrationId> played;
    std::function<void(Dravik::Vibrations::EVibrationId)> onHaptic;
};

class InventoryRig {
public:
    // currencies: the economy rig's currencies config (its own unless given).
    explicit InventoryRig(platform::ISettingsStore& store, nlohmann::ordered_json currencies = RigCurrencies());

    // Starts the container; the ads mode is read at the inventory's first question, so it may be set
    // after Start and before the first snapshot.
    void Start();
    void SetAdsMode(brevok::Inventory::EInventoryAdsMode mode);
    template <class T>
    T& Get() {
        return economy.Get<T>();
    }
    [[nodiscard]] brevok::Skins::BrevokSkin& Skin(std::string_view id);
    // Sets a currency's amount (Soft, Skipit).
    void SetAmount(std::string_view currencyId, double amount);

    // The doubles come first, so the container (disposed by the economy rig) goes before them.
    FakeInventoryAds ads;
    FakeInventorySkipits skipits;
    FakeMiniShop miniShop;
    FakeMiniShopPopups miniShopPopups;
    RecordingHaptics haptics;
    FakePalettes palettes;
    FakeBotsSkins bots;
    GameEconomyRig economy;
};

}  // namespace skins_testing
