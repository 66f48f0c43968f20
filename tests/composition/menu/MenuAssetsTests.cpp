/*
 * Builds or loads the assets that the manifest lists under the menu's feature folders and fails if
 * anything logs a warning on the way. The fixture's constructor first registers the components
 * those templates use; the test then starts a log capture, walks the manifest, instantiates
 * templates on the canvas and loads the rest. After running frames it parses the configs that have
 * typed loaders, loads the flow graph and only then reads the captured warnings. That order
 * matters: components must be registered before a template is built, and the capture must be
 * running before the first load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "abilities/bonuses/ui/BonusesUiComponents.h"
#include "battle_rules/mechanics/ui/BattleMechanicsUiComponents.h"
#include "battle_rules/modifiers/debug/UIBattleRulesDevButton.h"
#include "battle_rules/objectives/gold_rush/GoldRushComponents.h"
#include "composition/albums/AlbumsBindings.h"
#include "composition/albums/AlbumsScreenBindings.h"
#include "composition/core_upgrades/CoreUpgradesCardBindings.h"
#include "composition/core_upgrades/CoreUpgradesScreenBindings.h"
#include "composition/core_upgrades/PerksScreenBindings.h"
#include "composition/daily/DailyOperationsBindings.h"
#include "composition/daily/IdleEarningBindings.h"
#include "composition/daily/LuckyWheelBindings.h"
#include "composition/daily/RoamingBonusBindings.h"
#include "composition/pvp/RegionRushBindings.h"
#include "composition/quests/BattlePassBindings.h"
#include "composition/quests/QuestsBindings.h"
#include "composition/skins/BoosterStoreBindings.h"
#include "composition/skins/BoostersBindings.h"
#include "composition/skins/UIInventoryRewardButton.h"
#include "economy/rewards/ui/RewardsUiInstaller.h"
#include "economy/store/daily/ui/DailySlotsUiComponents.h"
#include "economy/store/packs/StorePacksComponents.h"
#include "economy/store/screen/StoreScreenComponents.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "menu/MenuUiFixture.h"
#include "menu/region_progress/RegionProgressSystemAssetInstaller.h"
#include "menu/settings/SettingsUiComponents.h"
#include "menu/shell/ErrorPopupConfig.h"
#include "menu/shell/InfoPopupStylesConfig.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "menu/tutorials/dev/UITutorialsDevButton.h"
#include "menu/ui_kit/PaletteConfig.h"
#include "monetization/purchases/ui/PurchasesUiComponents.h"
#include "offers/ui/OfferUIComponents.h"
#include "services/analytics/events/UIFlowAnalyticsComponents.h"
#include "skins/debug/UISkinsDevButton.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/store/UIDailySlotSkinRewardWidget.h"
#include "support/LogCapture.h"

namespace brevok::Menu {
namespace {

// The menu's templates hold the economy's counters and the mechanics level preview, so their components
// join as in the game.
class MenuAssetsTest : public menu_tests::MenuUiFixture {
protected:
    // The base fixture is constructed first, so _registry and _injectors already exist here, and
    // registration is complete before the test body builds a template. When a template in one of
    // the tested folders starts to use a component from another feature, that feature's
    // registration has to join this list.
    MenuAssetsTest() {
        project::Rewards::RegisterRewardsUiComponents(_registry, _injectors);
        brevok::Skins::UISkinsDevButton::Register(_registry, _injectors);
        RegisterSettingsComponents(_registry, _injectors);
        brevok::Bonuses::UI::RegisterBonusesUiComponents(_registry, _injectors);
        brevok::Gameplays::BattleMechanics::UI::RegisterBattleMechanicsUiComponents(_registry, _injectors);
        brevok::Gameplays::BattleModifiers::UIBattleRulesDevButton::Register(_registry, _injectors);
        brevok::Gameplays::CombatObjectives::RegisterGoldRushComponents(_registry, _injectors);
        brevok::RegionProgress::RegisterRegionProgressComponents(_registry, _injectors);
        brevok::OfferSystem::UI::RegisterOfferUIComponents(_registry, _injectors);
        brevok::Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        // This component registers with the registry alone and takes no injectors, as do the
        // purchases components below; the other calls here pass both.
        project::UIInventoryRewardButton::Register(_registry);
        brevok::Store::RegisterStoreUiComponents(_registry, _injectors);
        brevok::Store::RegisterStoreScreenComponents(_registry, _injectors);
        brevok::Store::RegisterStorePacksComponents(_registry, _injectors);
        Quenby::Purchases::UI::RegisterPurchasesUiComponents(_registry);
        brevok::Store::RegisterDailySlotsUiComponents(_registry, _injectors);
        brevok::Skins::UIDailySlotSkinRewardWidget::Register(_registry, _injectors);
        project::RegisterBoostersComponents(_registry, _injectors);
        project::RegisterBoosterStoreComponents(_registry, _injectors);
        project::RegisterCoreUpgradeCardsComponents(_registry, _injectors);
        project::RegisterCoreUpgradesScreenComponents(_registry, _injectors);
        project::RegisterPerksScreenComponents(_registry, _injectors);
        project::RegisterQuestsComponents(_registry, _injectors);
        project::RegisterRegionRushComponents(_registry, _injectors);
        project::RegisterDailyOperationsComponents(_registry, _injectors);
        Dravik::Analytics::RegisterUIFlowAnalyticsComponents(_registry, _injectors);
        project::RegisterIdleEarningComponents(_registry, _injectors);
        project::RegisterRoamingBonusComponents(_registry, _injectors);
        project::RegisterLuckyWheelComponents(_registry, _injectors);
        project::RegisterBattlePassComponents(_registry, _injectors);
        project::RegisterAlbumsComponents(_registry, _injectors);
        project::RegisterAlbumsScreenComponents(_registry, _injectors);
        Dravik::Tutorials::UITutorialsDevButton::Register(_registry, _injectors);
    }
};

// Every menu, rewards, quests, inventory, store, core upgrades, perks, region rush, battle pass and
// daily feature and album template builds without a problem, every menu config reads without one, and the flow
// graph loads; a renamed node or a mistyped field shows up here.
TEST_F(MenuAssetsTest, EveryShippedMenuAssetLoadsWithoutAWarning) {
    // Declared before the first load, so that warnings from every later step, the frames and
    // config parsing included, land in the one list checked at the end.
    testing_support::LogCapture log;
    nlohmann::json manifest;
    // The keys come from the shipped manifest and not from a list in the test, so a new asset
    // under one of the folders below is covered without touching this code.
    std::ifstream(_assets.Root() / "manifest.json") >> manifest;
    int templates = 0;
    for (const auto& [key, entry] : manifest["assets"].items()) {
        // rfind with position 0 can match only at the start of the key, which makes each
        // comparison a test for "does not begin with". Joined by &&, they skip a key only if it
        // begins with none of the prefixes. For "ui/store/x" the store comparison gives 0, the
        // whole condition turns false and the key is kept. A new feature folder needs its own
        // prefix here, or its assets are passed over silently.
        if (key.rfind("ui/menu/", 0) != 0 && key.rfind("ui/rewards/", 0) != 0 &&
            key.rfind("ui/quests/", 0) != 0 && key.rfind("ui/inventory/", 0) != 0 &&
            key.rfind("ui/store/", 0) != 0 && key.rfind("ui/core_upgrades/", 0) != 0 &&
            key.rfind("ui/perks/", 0) != 0 && key.rfind("ui/region_rush/", 0) != 0 &&
            key.rfind("ui/daily/", 0) != 0 && key.rfind("ui/idle_earning/", 0) != 0 &&
            key.rfind("ui/roaming_bonus/", 0) != 0 && key.rfind("ui/lucky_wheel/", 0) != 0 &&
            key.rfind("ui/battle_pass/", 0) != 0 && key.rfind("ui/albums/", 0) != 0) {
            continue;
        }
        // The card body is only ever a nested part of the typed cards, whose root brings the presenter.
        if (key == "ui/core_upgrades/card") {
            // The match is on the exact key, so the typed cards in the same folder are still
            // built, and the body is covered as a part of them.
            continue;
        }
        // Templates are instantiated under the canvas, which exercises their nodes and component
        // fields; for other asset types, loading is the whole check.
        if (entry["type"] == "template") {
            platform::GameObject* made = _ui.Instantiate(key, _canvas.GetGameObject());
            EXPECT_NE(made, nullptr) << key;
            ++templates;
        } else {
            EXPECT_NE(_assets.Load(key), nullptr) << key;
        }
    }
    // Guards against a loop that matched nothing, for example after the folders were renamed,
    // which would otherwise pass with no warnings. Ten is a floor and not the number of templates,
    // so adding one needs no change here.
    EXPECT_GE(templates, 10);
    // Runs while the built templates are still on the canvas, so a warning that first appears
    // during a frame counts as well. The configs below are parsed after it because they need no
    // frames.
    Frame(2);

    (void)InfoPopupStylesConfig::Load(_assets.Load("ui/menu/info_popup_styles")->Json(), "styles");
    (void)ErrorPopupConfig::Load(_assets.Load("ui/menu/error_popup_config")->Json(), "errors");
    (void)Dravik::Tutorials::TutorialsConfigs::Load(_assets.Load("ui/menu/tutorials")->Json(), "tutorials");
    // The loads above drop their results, since only the warnings they may log matter. The palette
    // is kept because a lookup by style and skin is tried on it too, with its result dropped in
    // the same way.
    auto palette =
        brevok::UIKit::PaletteConfig::Load(_assets.Load("ui/menu/palette_config")->Json(), "palette");
    (void)palette.GetPaletteByStyleAndSkin("classic", "blue");
    EXPECT_NE(_ui.LoadFlowGraph("ui/menu/flow"), nullptr);

    // The captured warnings are printed on failure, so the message itself shows which asset or
    // field is at fault.
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

}  // namespace
}  // namespace brevok::Menu
