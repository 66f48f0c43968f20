// Skin levels ("skin_upgrade_level_<id>", default 1, cached), their prices in fragments and the
// upgrade currency ("Supply" when the supply currency is on, else "Soft", decided once per run),
// and raising and lowering a level. Whether the next upgrade can be paid is the inventory's
// InventoryItemUpgradeAvailabilityService.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Event.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinUpgradeConfig.h"

namespace brevok::Skins {

// Whether skin upgrades cost "Supply" (the supply provider bound in the composition answers).
class ISupplyCurrencyProvider {
public:
    virtual ~ISupplyCurrencyProvider() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // The supply currency; nullptr when there is none.
    [[nodiscard]] virtual Quenby::Currencies::Currency* GetCurrency() const = 0;
};

// The bots' skin levels by campaign level, with a factor per skin type and rarity. Until it is
// ready (the bots' balance has loaded) its answers are placeholders and must not be acted on.
class IBotSkinsUpgradesConfig {
public:
    virtual ~IBotSkinsUpgradesConfig() = default;
    // True once the bots' skin level curves are loaded.
    [[nodiscard]] virtual bool IsReady() const = 0;
    [[nodiscard]] virtual int GetUpgradeLevel(int levelNumber, Quenby::SkinSystem::SkinType type) const = 0;
    [[nodiscard]] virtual float GetRarityModifier(Quenby::SkinSystem::SkinType type,
                                                  ERarityType rarity) const = 0;
    // Raised once, when the config becomes ready.
    platform::Event<> Ready;
};

class PlayerSkinsUpgradesDataProvider final {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PlayerSkinsUpgradesDataProvider(platform::ISettingsStore& store) : _store(store) {}
    [[nodiscard]] int GetLevel(std::string_view skinId);
    void SetLevel(std::string_view skinId, int level);

private:
    platform::ISettingsStore& _store;
    std::map<std::string, int, std::less<>> _levels;
};

struct SkinUpgradePriceData {
    std::string CurrencyId;
    int CurrencyPrice = 0;
    int Fragments = 0;
};

class PlayerSkinsUpgradesController final {
public:
    using Inject = platform::di::Inject<SkinUpgradeConfigWrapper&, PlayerSkinsUpgradesDataProvider&,
                                        Quenby::Currencies::CurrencyManager&, ISupplyCurrencyProvider&>;
    PlayerSkinsUpgradesController(SkinUpgradeConfigWrapper& prices, PlayerSkinsUpgradesDataProvider& levels,
                                  Quenby::Currencies::CurrencyManager& currencies,
                                  ISupplyCurrencyProvider& supply)
        : _prices(prices), _levels(levels), _currencies(currencies), _supply(supply) {}
    PlayerSkinsUpgradesController(const PlayerSkinsUpgradesController&) = delete;
    PlayerSkinsUpgradesController& operator=(const PlayerSkinsUpgradesController&) = delete;

    // Decided at the first call and kept for the run; nullptr when the currency is not configured.
    [[nodiscard]] Quenby::Currencies::Currency* UpgradeCurrency();
    [[nodiscard]] int GetLevel(const BrevokSkin& skin) { return _levels.GetLevel(skin.Id()); }
    [[nodiscard]] SkinUpgradePriceData GetUpgradePriceData(const BrevokSkin& skin);
    // The two parts of the next upgrade's price, without building the price record.
    [[nodiscard]] int GetCurrencyPrice(const BrevokSkin& skin) {
        return _prices.GetSoftPrice(skin, GetLevel(skin));
    }
    [[nodiscard]] int GetFragmentsPrice(const BrevokSkin& skin) {
        return _prices.GetFragmentsPrice(skin, GetLevel(skin));
    }
    // Level + 1, written and announced; nothing is checked or spent here.
    int Upgrade(const BrevokSkin& skin);
    // max(level - 1, 0), written and announced.
    int Downgrade(const BrevokSkin& skin);

    platform::Event<const BrevokSkin&, int> Upgraded;

private:
    SkinUpgradeConfigWrapper& _prices;
    PlayerSkinsUpgradesDataProvider& _levels;
    Quenby::Currencies::CurrencyManager& _currencies;
    ISupplyCurrencyProvider& _supply;
    Quenby::Currencies::Currency* _upgradeCurrency = nullptr;
    bool _currencyChosen = false;
};

}  // namespace brevok::Skins
