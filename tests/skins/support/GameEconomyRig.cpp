/*
 * Builds a dependency-injection container with the economy, the bonuses and the skins over a
 * settings store that the caller owns. The constructor binds the rig's own doubles first, then
 * loads the JSON content below into configs and passes them to the installers, and last adds the
 * two store services. Start runs the container as a separate step, so a test or a larger rig can
 * still set doubles and add bindings in between. The destructor disposes the container while the
 * doubles it points to are alive.
 */
#include "skins/support/GameEconomyRig.h"

#include "economy/store/ExtraItemsService.h"
#include "economy/store/StoreAnalytics.h"
#include "platform/store/ISettingsStore.h"

namespace skins_testing {

// The defaults are the balances of an empty store: 100 Soft, 10 Hard and no Skipit. Soft alone has
// a clamp, with its lower limit on at 0 and its upper limit off, so it can grow without a cap.
nlohmann::ordered_json RigCurrencies() {
    return nlohmann::ordered_json::parse(R"({"currencies": [
        {"type": "Soft", "default_amount": 100, "save_lifetime_totals": true,
         "decorators": [{"type": "clamp", "use_up_limit": false, "use_down_limit": true, "down_limit": 0}]},
        {"type": "Hard", "default_amount": 10, "save_lifetime_totals": true, "track_personal_analytics": true},
        {"type": "Skipit", "default_amount": 0}]})");
}

// The default list names one skin of each type, and each id in it must exist below. Ids are also
// used by name elsewhere: FakeBotsSkins looks up hut, scout and chief, and InventoryRig passes
// fort and red to its installer. The costs_id "common" has to match the upgrades table loaded in
// the constructor.
nlohmann::ordered_json RigSkins() {
    return nlohmann::ordered_json::parse(R"({
      "skin_by_default": ["blue", "hut", "scout", "classic", "chief"],
      "skins": [
        {"id": "scout", "type": "Fighter", "has_card": true, "unlock_rule": "ALWAYS", "costs_id": "common", "upgrades_max_level": 5},
        {"id": "knight", "type": "Fighter", "has_card": true, "unlock_rule": "BY_LEVEL_NUMBER", "player_level_unlock": 10,
         "rarity": "RARE", "costs_id": "common", "upgrades_max_level": 5, "groups": ["armored"]},
        {"id": "hut", "type": "Building", "has_card": true, "unlock_rule": "ALWAYS"},
        {"id": "fort", "type": "Building", "has_card": true, "unlock_rule": "HAS_FRAGMENTS", "rarity": "EPIC"},
        {"id": "blue", "type": "Color", "unlock_rule": "ALWAYS"},
        {"id": "red", "type": "Color", "is_locked": true},
        {"id": "classic", "type": "Style", "unlock_rule": "ALWAYS"},
        {"id": "chief", "type": "Leader", "has_card": true, "unlock_rule": "ALWAYS"},
        {"id": "boss", "type": "Leader", "has_card": true, "unlock_rule": "DISABLED", "rarity": "LEGENDARY"}
      ]})");
}

nlohmann::ordered_json RigExtraItems() {
    return nlohmann::ordered_json::parse(R"({"groups": [
        {"id": "Hard", "items": [
          {"reward_type": "CURRENCY", "reward_id": "Hard", "reward_amount": 10, "cost_type": "FREE"},
          {"reward_type": "CURRENCY", "reward_id": "Hard", "reward_amount": 20, "cost_type": "ADS"}]},
        {"id": "skins_booster", "items": [
          {"reward_type": "SKINS_BOOSTER", "reward_id": "blue_booster", "reward_amount": 1, "cost_type": "FREE"}]}]})");
}

// The container is the last member declared, so every double bound here is built before it and
// destroyed after it. The store is held by reference and must outlive the rig.
GameEconomyRig::GameEconomyRig(platform::ISettingsStore& store, nlohmann::ordered_json currencies)
    : _store(store), _container(std::make_unique<platform::di::Container>()) {
    auto& c = *_container;
    c.Bind<platform::ISettingsStore>().FromInstance(_store);
    c.Bind<platform::Clock>().FromInstance(clock);
    c.Bind<brevok::Gameplays::ILevelProvider>().FromInstance(level);
    c.Bind<project::Rewards::ILevelRewardCalculator>().FromInstance(rates);
    c.Bind<project::Rewards::ISkipitProvider>().FromInstance(skipits);
    c.Bind<brevok::Skins::ISupplyCurrencyProvider>().FromInstance(supply);
    c.Bind<brevok::Skins::IBotSkinsUpgradesConfig>().FromInstance(bots);
    c.Bind<project::Rewards::IStickerPackQueue>().FromInstance(stickers);
    c.Bind<project::Rewards::IRewardsViewController>().FromInstance(rewardsView);
    c.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(dateTime);
    analytics.Bind(c);

    // Each bonus has its own opening level, so one level number can split them: level 9 is past
    // the thresholds 5 and 8 but short of 12.
    brevok::Bonuses::BonusConfigs bonuses =
        brevok::Bonuses::BonusConfigs::Load(nlohmann::ordered_json::parse(R"({"bonuses": [
            {"bonus_type": "EXTRA_BASE", "open_from_level": 5, "start_amount": 1},
            {"bonus_type": "PRODUCE_SPEED", "open_from_level": 8, "start_amount": 1},
            {"bonus_type": "MOVEMENT_SPEED", "open_from_level": 12, "start_amount": 1}]})"),
                                            "rig");
    // No battle here, so no behaviours.
    brevok::Bonuses::BonusesAssetInstaller(bonuses, {}).InstallBindings(c);
    // Currencies come from the constructor's argument, while the rest of the content is fixed
    // here. A test that needs other balances or decorators passes its own JSON.
    Quenby::Currencies::CurrenciesAssetInstaller(
        Quenby::Currencies::CurrenciesConfigs::Load(currencies, "rig"))
        .InstallBindings(c);
    project::Rewards::RewardsAssetInstaller().InstallBindings(c);
    brevok::Skins::SkinsContent skins;
    skins.Collection = Quenby::SkinSystem::SkinsConfigsCollection::Load(RigSkins(), "rig");
    // This is the price table that scout and knight refer to. It lists levels 1 and 3, while both
    // skins go up to level 5, so a price at another level depends on how SkinUpgradeConfig treats
    // gaps.
    skins.Upgrades = brevok::Skins::SkinUpgradeConfig::Load(
        nlohmann::ordered_json::parse(R"({"upgrades": [{"id": "common", "prices": [
            {"level": 1, "fragments": 10, "cost": 100}, {"level": 3, "fragments": 20, "cost": 300}]}]})"),
        "rig");
    brevok::Skins::SkinsAssetInstaller(std::move(skins)).InstallBindings(c);
    brevok::Store::StoreItemsConfigAssetInstaller(
        brevok::Store::StoreItemsConfig::Load(
            nlohmann::ordered_json::parse(R"({"consumables": {"group_id": "Consumables",
            "items": [{"level_number": 1, "item": {"item_id": "c1"}}]}})"),
            "rig"),
        brevok::Store::ExtraItemsConfig::Load(RigExtraItems(), "rig"))
        .InstallBindings(c);
    // The two store services over these configs, bound as the store's installer binds them.
    c.Bind<brevok::Store::StoreAnalyticsHandler>().AsSingle();
    // NonLazy has the service built even if no test resolves it. The analytics handler above is
    // bound without it.
    c.BindInterfacesAndSelfTo<brevok::Store::ExtraItemsService>().AsSingle().NonLazy();
}

// Disposing here, in the destructor's body, comes before any member is destroyed, so services that
// shut down can still reach the doubles, the clock and the store.
GameEconomyRig::~GameEconomyRig() {
    _container->Dispose();
}

// Returns the container that Container() also gives, so a test can start the rig and resolve from
// it in one expression. Add further bindings before this call.
platform::di::Container& GameEconomyRig::Start() {
    _container->Start();
    return *_container;
}

}  // namespace skins_testing
