// The supply currency between the economy and the inventory above it: the economy's provider reads
// the inventory config's switch, and the skin upgrades read the economy's provider.
#pragma once

#include "economy/currencies/supply/SupplyCurrencyProvider.h"
#include "platform/di/Inject.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace project {

// Keeps no copy of the switch: each call reads the config object, so the answer follows the config
// data as it stands at that moment. The config is held by reference and must outlive this object.
class InventorySupplyCurrencySwitch final : public Quenby::Currencies::ISupplyCurrencySwitch {
public:
    using Interfaces = platform::di::Interfaces<Quenby::Currencies::ISupplyCurrencySwitch>;
    using Inject = platform::di::Inject<brevok::Inventory::InventoryConfig&>;
    explicit InventorySupplyCurrencySwitch(brevok::Inventory::InventoryConfig& config) : _config(config) {}
    [[nodiscard]] bool IsSupplyCurrencyEnabled() const override {
        return _config.RemoteConfigData().IsSupplyCurrencyEnabled;
    }

private:
    brevok::Inventory::InventoryConfig& _config;
};

// Adds no rule of its own: both answers come from the economy's provider, so the skin upgrades and
// the economy agree on whether the supply currency is on.
class SkinsSupplyCurrency final : public brevok::Skins::ISupplyCurrencyProvider {
public:
    using Interfaces = platform::di::Interfaces<brevok::Skins::ISupplyCurrencyProvider>;
    using Inject = platform::di::Inject<Quenby::Currencies::SupplyCurrencyProvider&>;
    explicit SkinsSupplyCurrency(Quenby::Currencies::SupplyCurrencyProvider& supply) : _supply(supply) {}
    [[nodiscard]] bool IsEnabled() const override { return _supply.IsEnabled(); }
    // The provider's pointer is passed on unchanged and is not owned here; a null from the
    // provider reaches the caller as null.
    [[nodiscard]] Quenby::Currencies::Currency* GetCurrency() const override { return _supply.GetCurrency(); }

private:
    Quenby::Currencies::SupplyCurrencyProvider& _supply;
};

}  // namespace project
