/*
 * Assembles the economy's bindings from JSON configs under the assets root. For each feature it
 * reads the files, turns them into typed configs and runs that feature's installer on the same
 * container, after first binding the adapters that answer the economy's interfaces. The sheet
 * parsers are a separate product: SheetParsers needs no container and only builds the list for the
 * caller.
 */
#include "composition/economy/EconomyInstaller.h"
#include "economy/rewards/ui/RewardsUiInstaller.h"

#include "abilities/bonuses/BonusesAssetInstaller.h"
#include "abilities/bonuses/BonusesSheetContainer.h"
#include "app/balance/ShippedBalanceSheets.h"
#include "app/info/IDateTimeProvider.h"
#include "composition/economy/CampaignLevelRewards.h"
#include "composition/economy/PendingEconomySeams.h"
#include "composition/economy/SupplyCurrencyAdapters.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/supply/SupplyCurrencyProvider.h"
#include "economy/rewards/RewardsAssetInstaller.h"
#include "economy/store/StoreItemsConfigAssetInstaller.h"
#include "economy/store/sheet/StoreCsvParserProcessor.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "skins/SkinsAssetInstaller.h"

namespace project {
namespace {

nlohmann::ordered_json ReadConfig(const std::filesystem::path& root, const char* name, std::string& source) {
    // Written before parsing, so the caller has the full path for its messages even when the read
    // fails.
    source = (root / "configs" / name).string();
    nlohmann::json parsed;
    if (!platform::Json::TryParseFile(source, parsed)) {
        platform::Log::Error("EconomyInstaller", "InstallBindings",
                             source + " could not be read; defaults used");
        // An empty object keeps the installation going: the caller passes it to the same Load call
        // as a parsed file.
        return nlohmann::ordered_json::object();
    }
    return nlohmann::ordered_json(parsed);
}

// Adds a parser only when the shipped sheets know the id. An unknown id is logged and skipped, so
// the resulting list can be shorter than the calls suggest, and callers should not rely on
// positions in it.
template <class TParser>
void AddShipped(std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>& parsers,
                const char* id, const char* className) {
    Quenby::BalanceSheets::CsvSheetParserConfig config;
    if (Quenby::BalanceSheets::TryFindShippedSheet(id, config)) {
        parsers.push_back(std::make_shared<TParser>(className, config));
    } else {
        platform::Log::Error("EconomyInstaller", "SheetParsers",
                             std::string("no shipped sheet '") + id + "'");
    }
}

}  // namespace

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> EconomyInstaller::SheetParsers() {
    std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> parsers;
    // The id selects the shipped sheet's settings; the class name is handed to the parser as text,
    // so renaming a parser class does not update it.
    AddShipped<brevok::Bonuses::BonusesCsvSheetParser>(parsers, "bonuses", "BonusesCsvSheetParser");
    AddShipped<brevok::Inventory::InventoryCsvSheetParser>(parsers, "inventory", "InventoryCsvSheetParser");
    AddShipped<brevok::Store::StoreCsvParser>(parsers, "store", "StoreCsvParser");
    return parsers;
}

void EconomyInstaller::InstallBindings(platform::di::Container& container) {
    // Shared by the reads below, each of which overwrites it. Every Load must therefore come after
    // its own ReadConfig and before the next one, or it would be given another file's path.
    std::string source;
    // A clock that is already bound is kept, so whoever wants a different time source must bind it
    // before this installer runs.
    if (!container.HasBinding(typeid(Dravik::AppInfo::IDateTimeProvider))) {
        container.BindInterfacesTo<Dravik::AppInfo::SystemDateTimeProvider>().AsSingle();
    }
    // This binding and the three after it only register types. CampaignLevelRewards needs the
    // campaign's calculator when it is created, so that must be bound somewhere by the time the
    // interface is first resolved.
    container.BindInterfacesTo<CampaignLevelRewards>().AsSingle();
    container.BindInterfacesTo<InventorySupplyCurrencySwitch>().AsSingle();
    container.BindInterfacesTo<SkinsSupplyCurrency>().AsSingle();
    container.BindInterfacesTo<SkinRewardIcons>().AsSingle();

    auto bonuses = ReadConfig(_assetsRoot, "bonuses.json", source);
    brevok::Bonuses::BonusesAssetInstaller(brevok::Bonuses::BonusConfigs::Load(bonuses, source))
        .InstallBindings(container);
    auto currencies = ReadConfig(_assetsRoot, "currencies.json", source);
    Quenby::Currencies::CurrenciesAssetInstaller(
        Quenby::Currencies::CurrenciesConfigs::Load(currencies, source))
        .InstallBindings(container);
    Quenby::Currencies::SupplyCurrencyModuleInstaller().InstallBindings(container);
    Rewards::RewardsAssetInstaller().InstallBindings(container);
    Rewards::RewardsIconsConfig icons;
    icons.Load(ReadConfig(_assetsRoot, "rewards_icons.json", source), source);
    Rewards::RewardsUiInstaller(std::move(icons)).InstallBindings(container);

    // Four files feed one content object, because the skins installer takes them together. It is
    // moved into the installer at the end, so skins must not be read after that.
    brevok::Skins::SkinsContent skins;
    auto skinsJson = ReadConfig(_assetsRoot, "skins.json", source);
    skins.Collection = Quenby::SkinSystem::SkinsConfigsCollection::Load(skinsJson, source);
    auto upgrades = ReadConfig(_assetsRoot, "skin_upgrades.json", source);
    skins.Upgrades = brevok::Skins::SkinUpgradeConfig::Load(upgrades, source);
    auto styles = ReadConfig(_assetsRoot, "skin_rarity_styles.json", source);
    skins.RarityStyles = brevok::Skins::SkinsRarityStylesConfig::Load(styles, source);
    auto inventory = ReadConfig(_assetsRoot, "inventory.json", source);
    skins.InventoryConfig = brevok::Inventory::InventoryConfig::Load(inventory, source);
    brevok::Skins::SkinsAssetInstaller(std::move(skins)).InstallBindings(container);

    // A second path is needed because both files are read before either is loaded. With one shared
    // string, the store items would be loaded under the path of extra_items.json.
    std::string extraSource;
    auto store = ReadConfig(_assetsRoot, "store_items.json", source);
    auto extra = ReadConfig(_assetsRoot, "extra_items.json", extraSource);
    brevok::Store::StoreItemsConfigAssetInstaller(brevok::Store::StoreItemsConfig::Load(store, source),
                                                  brevok::Store::ExtraItemsConfig::Load(extra, extraSource))
        .InstallBindings(container);
}

}  // namespace project
