// The cards' data over the core-upgrades model as the game binds it: two configured types (Start,
// Spawn) with the built-in upgrade curves, m = 5, the player's Soft balance and the ads mode set
// per case.
#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"

#include <gtest/gtest.h>

#include "battle/debug/PlayersUpgradesDebugDataProvider.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/meta/MetaController.h"
#include "battle/progress/ILevelSystem.h"
#include "battle/stats/IRoleStatsController.h"
#include "core_upgrades/core/CoreUpgradesAssetInstaller.h"
#include "core_upgrades/core/ads/CoreUpgradesAdsModeController.h"
#include "core_upgrades/core/ads/IRewardedAdsState.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/config/CoreUpgradesConfigsAssetInstaller.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "economy/currencies/CurrenciesFactory.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/support/FakeLevelProvider.h"
#include "services/analytics/events/UpgradesAnalytics.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"
#include "support/TestContainer.h"

namespace brevok::CoreUpgrades {
namespace {

using app::EUpgradeType;
using State = ECoreUpgradeCardState;

// The bot and neutral upgrade providers take a level system by reference, so this one answers with
// no level config and stage 0. LevelStageConfig() returns a reference to its own member, so the
// object must outlive whoever keeps that reference.
class NoLevelSystem final : public Gameplays::ILevelSystem {
public:
    [[nodiscard]] const Gameplays::LevelConfig* LevelConfig() const override { return nullptr; }
    [[nodiscard]] int StageIndex() const override { return 0; }
    [[nodiscard]] const Gameplays::LevelStageConfig& LevelStageConfig() const override { return stage; }
    Gameplays::LevelStageConfig stage;
};

// Reporting MAIN_SAGA matches the one mode provider that ModelRig hands to the upgrades
// controller. A mode without a provider there would leave the controller nothing to look up.
class NoLevelController final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] Gameplays::EGameMode GameMode() const override { return Gameplays::EGameMode::MAIN_SAGA; }
};

// Gives the same 0.5 for any player and type. The tests compare card values with StatAt(), which
// reads through the same MetaController, so this constant enters both sides of a comparison and is
// not asserted itself.
class FixedRoleStats final : public Gameplays::IRoleStatsController {
public:
    [[nodiscard]] float GetActiveStatValue(app::PlayerType, EUpgradeType) override { return 0.5f; }
};

// Refuses every currency, yet the level test still expects IsMiniShopAvailable to be true with
// this controller in place. The card's flag therefore follows the balance and not the popup's
// answer.
class NoMiniShop final : public MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return false; }
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view) const override { return false; }
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string) override {
        co_return app::EUIFlowExitReason::NONE;
    }
};

class NoUpgradeAds final : public Skins::Upgrades::IUpgradeRewardedAds {
public:
    [[nodiscard]] bool IsEnabled() const override { return false; }
};

// The field stays writable so that ModelRig can switch it off before the model starts. The binding
// refers to this object and does not replace it.
class SwitchedRewardedAds final : public IRewardedAdsState {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    bool enabled = true;
};

// The knobs of one test case. The defaults put Start at level 2 with exactly enough Soft for its
// next upgrade and Spawn at level 4 out of reach, with ad offers turned off.
struct Balance {
    ECoreUpgradesAdsMode mode = ECoreUpgradesAdsMode::NEVER;
    bool rewardedAds = true;
    int maxUpgradesPerStage = 5;
    int startLevel = 2;
    int spawnLevel = 4;
    // Soft held: exactly Start's next price when set, else none.
    bool startAffordable = true;
    // None means that nothing is written to the store, so the model starts as if no target had
    // ever been saved.
    EUpgradeType savedSmartTarget = EUpgradeType::None;
    bool miniShop = false;
};

// The upgrade levels and the currencies over the test's store, then the core-upgrades model bound
// by its own installers and the card-data factory beside it.
class ModelRig {
public:
    // The order matters: levels first, since the price depends on them, then the Soft, the saved
    // target and the ads switch, then the bindings. The container starts last, when everything the
    // model reads is in place.
    explicit ModelRig(const Balance& setup) {
        // Upgrade() takes a number of steps and a type begins at level 1, so startLevel 6 passes 5
        // steps and startLevel 1 passes none.
        upgrades.Upgrade(EUpgradeType::Start, setup.startLevel - 1);
        upgrades.Upgrade(EUpgradeType::Spawn, setup.spawnLevel - 1);
        // Read after the upgrades above, because the cost is that of the next step from the
        // current level. Holding exactly this sum makes Start affordable and anything dearer not.
        currencies.GetCurrency("Soft")->Earn(
            setup.startAffordable ? upgrades.GetUpgradeCost(EUpgradeType::Start) : 0);
        // Written before the container starts, the way an earlier session would have left it. The
        // enum is stored as its integer value.
        if (setup.savedSmartTarget != EUpgradeType::None) {
            test.Store().SetInt("core_upgrades.smart_ad_upgrade_type",
                                static_cast<int>(setup.savedSmartTarget));
        }
        rewardedAds.enabled = setup.rewardedAds;

        CoreUpgradesRemoteConfigData balance;
        balance.SetupSwitches(true, true);
        // This mode is the one the balance asks for. It is separate from the fallback mode given
        // to CoreUpgradesConfig below.
        balance.SetupConfig(false, 3, setup.mode, setup.miniShop, setup.maxUpgradesPerStage);
        platform::di::Container& c = test.Container();
        // The rig's own members are bound, so a test that reads upgrades or currencies sees the
        // same objects the model works on. The upgrades controller is bound twice because it is
        // requested both as the concrete class and through its interface.
        c.BindInstance(upgrades);
        c.BindInstance<Gameplays::IUpgradesController>(upgrades);
        c.BindInstance(meta);
        c.BindInstance(currencies);
        c.BindInstance(items);
        c.BindInstance<IRewardedAdsState>(rewardedAds);
        // NEVER here is the fallback mode, kept apart from setup.mode in the balance. With
        // rewarded ads off the fallback wins, which is why the last case of the ads table asks for
        // ALWAYS and still gets LOCKED_BY_COST.
        CoreUpgradesConfigsAssetInstaller(CoreUpgradesConfig({EUpgradeType::Start, EUpgradeType::Spawn}, "",
                                                             ECoreUpgradesAdsMode::NEVER, balance))
            .InstallBindings(c);
        CoreUpgradesAssetInstaller().InstallBindings(c);
        c.Bind<CoreUpgradesDataFactory>().AsSingle();
        test.Start();
    }

    // The model's services hold the levels and currencies below, so they go first.
    ~ModelRig() { test.Container().Dispose(); }
    // The members hold references to one another, so a copied rig would have providers that still
    // point into the original.
    ModelRig(const ModelRig&) = delete;
    ModelRig& operator=(const ModelRig&) = delete;

    CoreUpgradesDataFactory& Factory() { return test.Container().Resolve<CoreUpgradesDataFactory>(); }
    // Answers for any level, not just the current one, so a test can work out the gain between two
    // levels from the same source the cards use.
    [[nodiscard]] float StatAt(EUpgradeType type, int level) { return meta.GetPlayerStatValue(type, level); }

    // Declaration order is construction order, and later members take references to earlier ones.
    // The container comes first because its store feeds the player's levels and the currencies.
    // That also makes it the last to be destroyed, so the destructor has to dispose its services
    // explicitly.
    testing_support::TestContainer test;
    economy_testing::FakeLevelProvider levels;
    NoLevelSystem levelSystem;
    NoLevelController levelController;
    Skins::Upgrades::UpgradesConfigs configs = Skins::Upgrades::UpgradesConfigs::CreateDefault();
    Skins::Upgrades::PlayerUpgradesDataProvider player{test.Store(), configs, levels, nullptr};
    Skins::Upgrades::BotsUpgradesDataProvider bots{configs, levels, levelSystem};
    Skins::Upgrades::NeutralUpgradesDataProvider neutral{configs, levels, levelSystem};
    Skins::Upgrades::MainSagaUpgradesModeProvider mainSaga{bots, neutral};
    // Needs player, configs, levelController and mainSaga already built, so it must stay below
    // them. The meta controller, which reads levels from it, must stay after it.
    Skins::Upgrades::UpgradesController upgrades{player,      configs, levelController,
                                                 {&mainSaga}, nullptr, nullptr};
    FixedRoleStats roleStats;
    Gameplays::MetaController meta{upgrades, roleStats};
    // The factory and the manager below both take this object, so it has to be declared before
    // them.
    Quenby::Currencies::CurrenciesConfigs currencyConfigs = SoftAtZero();
    Quenby::Currencies::CurrenciesFactory currencyFactory{currencyConfigs, test.Store()};
    Quenby::Currencies::CurrencyManager currencies{currencyConfigs, currencyFactory};
    NoMiniShop miniShop;
    NoUpgradeAds upgradeAds;
    Skins::Upgrades::UpgradeItemDataProvider items{meta, upgrades, player, currencies, miniShop, upgradeAds};
    SwitchedRewardedAds rewardedAds;

private:
    // Sets nothing but the type, so the Soft a test can spend is what the rig's constructor earns.
    static Quenby::Currencies::CurrenciesConfigs SoftAtZero() {
        Quenby::Currencies::CurrencyConfig config;
        config.Type = "Soft";
        return Quenby::Currencies::CurrenciesConfigs({config});
    }
};

// Start can be paid for in each case and must stay AVAILABLE whatever the mode. Spawn cannot, so
// it is the card that shows whether the mode offers an ad.
TEST(CoreUpgradesDataFactoryTest, AnUnaffordableCardIsOfferedForAnAdAsTheAdsModeSays) {
    struct Case {
        const char* name;
        Balance setup;
        State start;
        State spawn;
    };
    // Levels, stage size and Soft keep their defaults, so cases differ only in mode, saved target
    // and whether rewarded ads are on.
    auto with = [](ECoreUpgradesAdsMode mode, EUpgradeType target = EUpgradeType::None, bool ads = true) {
        Balance setup;
        setup.mode = mode;
        setup.savedSmartTarget = target;
        setup.rewardedAds = ads;
        return setup;
    };
    // In SMART mode only the saved target may turn into an ad card. With Start as the target,
    // Start needs no ad because its price is held, and Spawn is not the target, so neither card
    // shows AVAILABLE_BY_AD.
    const Case cases[] = {
        {"never", with(ECoreUpgradesAdsMode::NEVER), State::AVAILABLE, State::LOCKED_BY_COST},
        {"always", with(ECoreUpgradesAdsMode::ALWAYS), State::AVAILABLE, State::AVAILABLE_BY_AD},
        {"smart, no target", with(ECoreUpgradesAdsMode::SMART), State::AVAILABLE, State::LOCKED_BY_COST},
        {"smart, Spawn the target", with(ECoreUpgradesAdsMode::SMART, EUpgradeType::Spawn), State::AVAILABLE,
         State::AVAILABLE_BY_AD},
        {"smart, the affordable Start the target", with(ECoreUpgradesAdsMode::SMART, EUpgradeType::Start),
         State::AVAILABLE, State::LOCKED_BY_COST},
        {"always, rewarded ads off: the fallback NEVER",
         with(ECoreUpgradesAdsMode::ALWAYS, EUpgradeType::None, false), State::AVAILABLE,
         State::LOCKED_BY_COST},
    };
    for (const Case& c : cases) {
        ModelRig rig(c.setup);
        // The player holds exactly Start's price. If Spawn cost the same or less it would be
        // affordable too, and the Spawn column of the table would test nothing.
        ASSERT_GT(rig.upgrades.GetUpgradeCost(EUpgradeType::Spawn),
                  rig.upgrades.GetUpgradeCost(EUpgradeType::Start))
            << "the built-in curves no longer price Spawn at level 4 above Start at level 2";

        const CoreUpgradesViewData view = rig.Factory().Create();

        // Asserted, not just expected, because the next line indexes the list. The cards are to
        // come in the order of the configured types, Start first.
        ASSERT_EQ(view.Upgrades().size(), 2u) << c.name;
        EXPECT_EQ(view.Upgrades()[0].UpgradeType, EUpgradeType::Start) << c.name;
        EXPECT_EQ(view.GetUpgradeData(EUpgradeType::Start).CardState, c.start) << c.name;
        EXPECT_EQ(view.GetUpgradeData(EUpgradeType::Spawn).CardState, c.spawn) << c.name;
    }
}

// With m = 5, stage 0 starts at level 1 and stage 1 at level 6. A card counts from its stage's
// first level: level 7 in stage 1 gives 7 - 6 = 1. The stage is shared, so while Spawn is still at
// level 1, Start at level 6 counts 6 - 1 = 5 in stage 0 and is capped.
TEST(CoreUpgradesDataFactoryTest, LevelAndGainedStatAreCountedInsideTheStage) {
    struct Case {
        const char* name;
        int startLevel;
        int spawnLevel;
        int maxUpgradesPerStage;
        State start;
        int startIndex;
        int stageFirstLevel;  // of Start's own stage
    };
    const Case cases[] = {
        // Level 6 opens stage 1, but Spawn lags in stage 0: Start is the capped top of stage 0.
        {"capped while the other lags", 6, 1, 5, State::MAX_LEVEL, 5, 1},
        {"both at the first level of stage 1", 6, 6, 5, State::AVAILABLE, 0, 6},
        {"one level into stage 1", 7, 6, 5, State::AVAILABLE, 1, 6},
        {"inside stage 0", 3, 3, 5, State::AVAILABLE, 2, 1},
        {"m = 0 caps every card", 1, 1, 0, State::MAX_LEVEL, 0, 1},
    };
    for (const Case& c : cases) {
        Balance setup;
        setup.startLevel = c.startLevel;
        setup.spawnLevel = c.spawnLevel;
        setup.maxUpgradesPerStage = c.maxUpgradesPerStage;
        setup.miniShop = true;
        ModelRig rig(setup);

        // Kept as a copy, because the view data it is taken from is a temporary that ends with
        // this statement.
        const CoreUpgradeData start = rig.Factory().Create().GetUpgradeData(EUpgradeType::Start);

        EXPECT_EQ(start.CardState, c.start) << c.name;
        EXPECT_EQ(start.Level, c.startIndex) << c.name;
        EXPECT_FLOAT_EQ(start.CurrentEffectValue, rig.StatAt(EUpgradeType::Start, c.startLevel)) << c.name;
        // The gain is measured from the stage's first level, not from level 1. At level 7 it is
        // the stat at 7 minus the stat at 6, and at level 6 in stage 1 it is zero.
        EXPECT_FLOAT_EQ(start.UpgradeEffectValue, rig.StatAt(EUpgradeType::Start, c.startLevel) -
                                                      rig.StatAt(EUpgradeType::Start, c.stageFirstLevel))
            << c.name;
        // Checked for MAX_LEVEL cards as well: a capped card still carries the price of the type's
        // next upgrade.
        EXPECT_EQ(start.UpgradeCost, rig.upgrades.GetUpgradeCost(EUpgradeType::Start)) << c.name;
        EXPECT_TRUE(start.IsMiniShopAvailable) << c.name;
    }
}

// A lookup that finds nothing still names the type it was asked for, with state NONE, so a caller
// can use the answer without checking for a missing entry.
TEST(CoreUpgradesViewDataTest, ATypeWithoutDataAnswersAnEmptyCardOfThatType) {
    CoreUpgradeData spawn;
    spawn.UpgradeType = EUpgradeType::Spawn;
    spawn.CardState = State::AVAILABLE;
    const CoreUpgradesViewData view({spawn});

    const CoreUpgradeData& limit = view.GetUpgradeData(EUpgradeType::Limit);

    EXPECT_EQ(limit.UpgradeType, EUpgradeType::Limit);
    EXPECT_EQ(limit.CardState, State::NONE);
    // Asked after the failed lookup, so it also shows that the stored card is unchanged by it.
    EXPECT_EQ(view.GetUpgradeData(EUpgradeType::Spawn), spawn);
}

}  // namespace
}  // namespace brevok::CoreUpgrades
