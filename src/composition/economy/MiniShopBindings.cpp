/*
 * Picks one of two sets of mini popups by a switch in the inventory config, binds that set, then
 * binds one adapter for the inventory on top of it. InstallMiniShop gets its JSON through
 * ReadJson, which turns a failed read into a logged error and an empty object, so the configs'
 * Load runs either way. The two adapter classes hold only references or pointers to injected
 * services: one relays fragment changes to the shard popup's own event, the other forwards popup
 * requests.
 */
#include "composition/economy/MiniShopBindings.h"

#include <memory>
#include <string>

#include "economy/minishop/IMiniShopFragments.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "economy/minishop/MiniShopAssetInstallers.h"
#include "economy/minishop/MiniShopSourcesConfig.h"
#include "economy/minishop/ui/MiniShopUiComponents.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "skins/inventory/IInventoryMiniShopPopups.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/Skin.h"

namespace project {
namespace {

// The shard popup follows the skins' fragments.
class MiniShopFragments final : public brevok::MiniShop::IMiniShopFragments,
                                public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<brevok::MiniShop::IMiniShopFragments>;
    using Inject = platform::di::Inject<brevok::Skins::FragmentsController&>;
    explicit MiniShopFragments(brevok::Skins::FragmentsController& fragments) : _fragments(fragments) {
        // The lambda captures this, so the subscription must end before the object does; its id is
        // kept for Dispose. Listeners on this side get the skin's id instead of the Skin.
        _changed = _fragments.Changed.Subscribe(
            [this](const Quenby::SkinSystem::Skin& skin, int amount) { Changed.Invoke(skin.Id(), amount); });
    }
    void Dispose() override { _fragments.Changed.Unsubscribe(_changed); }
    [[nodiscard]] int GetFragmentsAmountFor(std::string_view skinId) const override {
        return _fragments.GetFragmentsAmountFor(skinId);
    }

private:
    brevok::Skins::FragmentsController& _fragments;
    platform::SubscriptionId _changed = 0;
};

// The inventory's popups are the installed mini popups; the mini stores have no shard popup.
class InventoryMiniShopPopups final : public brevok::Inventory::IInventoryMiniShopPopups {
public:
    using Interfaces = platform::di::Interfaces<brevok::Inventory::IInventoryMiniShopPopups>;
    using Inject = platform::di::Inject<brevok::MiniShop::IMiniShopPopupController&,
                                        brevok::MiniShop::IMiniShopShardPopupController*>;
    InventoryMiniShopPopups(brevok::MiniShop::IMiniShopPopupController& currency,
                            brevok::MiniShop::IMiniShopShardPopupController* shard)
        : _currency(currency), _shard(shard) {}

    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) override {
        return _currency.ShowCurrencyPopupAsync(std::move(currencyId));
    }
    [[nodiscard]] bool IsShardPopupAvailable() const override {
        // Two separate reasons for a no: no shard controller was injected, or there is one and it
        // reports itself unavailable.
        return _shard != nullptr && _shard->IsAvailable();
    }
    platform::Task<app::EUIFlowExitReason> ShowShardPopupAsync(std::string skinId) override {
        if (_shard == nullptr) {
            // With no controller the caller still gets a task it can await, and that task ends
            // with NONE.
            return NoShardPopup();
        }
        return _shard->ShowShardPopupAsync(std::move(skinId));
    }

private:
    static platform::Task<app::EUIFlowExitReason> NoShardPopup() { co_return app::EUIFlowExitReason::NONE; }

    brevok::MiniShop::IMiniShopPopupController& _currency;
    // A pointer, where the currency controller is a reference: null means there is no shard popup,
    // and both methods that use it check first.
    brevok::MiniShop::IMiniShopShardPopupController* _shard;
};

nlohmann::ordered_json ReadJson(const std::filesystem::path& path) {
    nlohmann::json json;
    if (!platform::Json::TryParseFile(path.string(), json)) {
        platform::Log::Error("MiniShopBindings", "InstallMiniShop", path.string() + " could not be read");
        return nlohmann::ordered_json::object();
    }
    // The dump and second parse turn the json into the ordered_json that the callers pass to Load.
    // nlohmann::json keeps its keys sorted, so a file with "b" before "a" comes out as "a", "b".
    return nlohmann::ordered_json::parse(json.dump());
}

}  // namespace

void InstallMiniShop(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    const std::filesystem::path inventoryPath = assetsRoot / "configs" / "inventory.json";
    // A local copy, loaded here to read the switch; it ends with this function and is not handed
    // to the container.
    const auto inventory =
        brevok::Inventory::InventoryConfig::Load(ReadJson(inventoryPath), inventoryPath.string());
    if (inventory.RemoteConfigData().IsMinishopEnabled) {
        const std::filesystem::path sourcesPath = assetsRoot / "configs" / "minishop_sources.json";
        brevok::MiniShop::MiniShopAssetInstaller(
            brevok::MiniShop::MiniShopSourcesConfig::Load(ReadJson(sourcesPath), sourcesPath.string()))
            .InstallBindings(container);
        container.BindInterfacesTo<MiniShopFragments>().AsSingle();
    } else {
        brevok::MiniShop::MiniStoresAssetInstaller().InstallBindings(container);
    }
    // Bound after either branch, since the nullable shard pointer lets the one class serve both
    // sets.
    container.BindInterfacesTo<InventoryMiniShopPopups>().AsSingle();
}

void RegisterMiniShopComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    brevok::MiniShop::RegisterMiniShopUiComponents(registry, injectors);
}

}  // namespace project
