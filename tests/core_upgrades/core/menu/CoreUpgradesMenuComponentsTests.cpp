// The tab's notifier, the menu variant switch and a stat value, as the menu's templates make them,
// over the real core-upgrades model and card data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/stats/StatsController.h"
#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"
#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "core_upgrades/core/menu/UICoreUpgradesStatPresenter.h"
#include "core_upgrades/core/screen/CoreUpgradesScreenComponents.h"
#include "core_upgrades/core/support/CoreUpgradesRig.h"
#include "economy/currencies/Currency.h"
#include "menu/MenuUiFixture.h"
#include "platform/di/Container.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"

namespace core_upgrades_menu_tests {
namespace {

using app::EUpgradeType;
using brevok::CoreUpgrades::CoreUpgradeData;
using brevok::CoreUpgrades::CoreUpgradesViewData;
using brevok::CoreUpgrades::ECoreUpgradesAdsMode;

// The notifier starts inactive, so seeing it active means the updater turned it on. The path
// menu/gone names no object on purpose, to show that the switch copes with a missing entry.
constexpr const char* MenuPart = R"({
  "name": "menu",
  "children": [
    {"name": "tab", "components": [
      {"type": "UICoreUpgradesNotifierUpdater", "fields": {"notifier": "tab/notifier"}}
    ], "children": [{"name": "notifier", "active": false}]},
    {"name": "perks"},
    {"name": "core"},
    {"name": "switch", "components": [
      {"type": "UICoreUpgradesMenuTemplateChanger", "fields": {"oldObjects": ["menu/perks", "menu/gone"], "coreUpgradesObjects": ["menu/core"]}}
    ]},
    {"name": "stat", "components": [
      {"type": "Text"},
      {"type": "UICoreUpgradesStatPresenter", "fields": {"upgradeType": 11}}
    ]}
  ]
})";

// The cases fill this by position, so a new or moved field shifts their values. The defaults
// describe an enabled feature without ad offers.
struct Content {
    bool enabled = true;
    ECoreUpgradesAdsMode adsMode = ECoreUpgradesAdsMode::NEVER;
    bool notifierOnAds = false;
    double soft = 100.0;
};

class CoreUpgradesMenuComponentsTest : public menu_tests::MenuUiFixture {
protected:
    CoreUpgradesMenuComponentsTest() {
        brevok::CoreUpgrades::RegisterCoreUpgradesScreenComponents(_registry, _injectors);
    }
    // Runs before the members are destroyed, so the menu's components go while the services
    // injected into them still exist.
    ~CoreUpgradesMenuComponentsTest() override {
        if (_menu != nullptr) {
            platform::DestroyImmediate(*_menu);
        }
    }

    // Can be called again within a test, but the caller has to destroy the previous menu first,
    // because its components still refer to the services replaced here.
    void Start(const Content& content) {
        // MakeConfig supplies the types, the reward template and the fallback mode. The switches
        // and the balance are then changed on a copy of its remote data, and a new config is put
        // together from both.
        auto config = core_upgrades_testing::MakeConfig(5, {5}, {5}, content.adsMode);
        brevok::CoreUpgrades::CoreUpgradesRemoteConfigData data = config.RemoteConfigData();
        data.SetupSwitches(true, content.enabled);
        data.SetupConfig(content.notifierOnAds, 3, content.adsMode, false, 5);
        config = brevok::CoreUpgrades::CoreUpgradesConfig(
            config.UpgradeTypes(), config.RewardEntityTemplate(), config.FallbackAdsMode(), data);
        rig = std::make_unique<core_upgrades_testing::CoreUpgradesRig>(std::move(config), content.soft);
        // At these prices the default 100 Soft buys Start and nothing else, and 10 Soft buys
        // nothing.
        rig->SetFlatPrices(50, 150, 150);
        // Must come before the lines below that dereference the rig's ads mode and gate.
        rig->Build();
        cards = std::make_unique<brevok::CoreUpgrades::CoreUpgradesDataFactory>(
            rig->items, rig->stages, rig->wrapper, *rig->adsMode, rig->meta);
        // A container per start, so a table can start again with other content.
        services = std::make_unique<platform::di::Container>();
        services->BindInstance(rig->wrapper);
        services->BindInstance(*rig->gate);
        services->BindInstance(*cards);
        services->BindInstance(_tweens);
        auto source = platform::Template::Parse(MenuPart, "test/menu");
        platform::Templates templates(_registry);
        // The callback injects each component from this start's container, so all the bindings
        // above must be made before the template is instantiated.
        _menu = templates.Instantiate(
            *source, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, *services); });
        // One frame lets the new components start, so tests can check their state straight after
        // Start().
        Frame();
    }
    // Reads the object's own flag, not whether its parents are active. The path must exist, since
    // the result of Find is used unchecked.
    [[nodiscard]] bool Active(const char* path) const { return _menu->Find(path)->ActiveSelf(); }
    [[nodiscard]] std::string StatText() const {
        return _menu->Find("stat")->GetComponent<platform::Text>()->DisplayedText();
    }
    static CoreUpgradesViewData StartAt(float value) {
        CoreUpgradeData start;
        start.UpgradeType = EUpgradeType::Start;
        start.CurrentEffectValue = value;
        return CoreUpgradesViewData({start});
    }

    // Destroyed in reverse order: first the container that refers to the others, then the card
    // factory, and last the rig that both depend on.
    std::unique_ptr<core_upgrades_testing::CoreUpgradesRig> rig;
    std::unique_ptr<brevok::CoreUpgrades::CoreUpgradesDataFactory> cards;
    std::unique_ptr<platform::di::Container> services;
    platform::GameObject* _menu = nullptr;
};

// With 10 Soft no card can be paid for, so only ad cards could light the notifier. That takes both
// ad cards on offer and the balance flag: the flag alone under NEVER does nothing, and neither do
// ad cards without the flag.
TEST_F(CoreUpgradesMenuComponentsTest,
       TheNotifierShowsForAnAffordableCardAndForAnAdCardOnlyWhenTheBalanceSaysSo) {
    struct Case {
        const char* name;
        Content content;
        bool notifier;
    };
    // Start costs 50, the others 150.
    const Case cases[] = {
        {"Start affordable", {true, ECoreUpgradesAdsMode::NEVER, false, 100.0}, true},
        {"nothing affordable, no ads", {true, ECoreUpgradesAdsMode::NEVER, true, 10.0}, false},
        {"ad cards, notifier off on ads", {true, ECoreUpgradesAdsMode::ALWAYS, false, 10.0}, false},
        {"ad cards, notifier on ads", {true, ECoreUpgradesAdsMode::ALWAYS, true, 10.0}, true},
        {"feature off", {false, ECoreUpgradesAdsMode::NEVER, false, 100.0}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The old menu goes before Start() replaces the services it uses. The pointer is cleared
        // so that the fixture's destructor does not destroy it again if the new start fails.
        if (_menu != nullptr) {
            platform::DestroyImmediate(*_menu);
            _menu = nullptr;
        }
        Start(test.content);
        EXPECT_EQ(Active("tab/notifier"), test.notifier);
    }
}

// The balance goes from 10 to 110, past Start's price of 50. No frame runs between earning and the
// check, so the notifier has to react to the currency change itself.
TEST_F(CoreUpgradesMenuComponentsTest, SoftEarnedWhileTheMenuShowsLightsTheNotifier) {
    Start({true, ECoreUpgradesAdsMode::NEVER, false, 10.0});
    // Read now and checked later, because the earning below changes it.
    const bool before = Active("tab/notifier");

    rig->currencies.GetCurrency("Soft")->Earn(100.0);

    EXPECT_FALSE(before);
    EXPECT_TRUE(Active("tab/notifier"));
}

// Perks and core are opposites: exactly one of them is active, depending on the feature switch.
// The missing object sits in the old list after perks, and core must still be switched correctly
// despite it.
TEST_F(CoreUpgradesMenuComponentsTest, TheVariantSwitchFollowsTheFeatureAndSkipsAMissingObject) {
    struct Case {
        bool enabled;
        bool perks;
        bool core;
    };
    for (const Case& test : {Case{true, false, true}, Case{false, true, false}}) {
        SCOPED_TRACE(test.enabled);
        if (_menu != nullptr) {
            platform::DestroyImmediate(*_menu);
            _menu = nullptr;
        }
        Start({test.enabled, ECoreUpgradesAdsMode::NEVER, false, 100.0});
        EXPECT_EQ(Active("perks"), test.perks);
        EXPECT_EQ(Active("core"), test.core);
    }
}

// The first count, 10 to 20, is cut off halfway at a number strictly between them. The second must
// start from 20, the value last asked for, so a frame later it reads 20 or 21 and not the midway
// number, and it ends at 30.
TEST_F(CoreUpgradesMenuComponentsTest, ANewStatCountStartsFromTheLastRefreshNotFromTheNumberOnScreen) {
    Start({});
    auto& stat = *_menu->Find("stat")->GetComponent<brevok::CoreUpgrades::UICoreUpgradesStatPresenter>();
    stat.SetData(StartAt(10.0f));
    (void)stat.UpdateDataAnimated(StartAt(20.0f), 1.0f);
    Seconds(0.5);
    const int midway = std::stoi(StatText());

    (void)stat.UpdateDataAnimated(StartAt(30.0f), 1.0f);
    Frame();
    const int restart = std::stoi(StatText());
    // Longer than the one-second count, so the final text is the exact target value.
    Seconds(1.2);

    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, 20);
    EXPECT_GE(restart, 20);
    EXPECT_LT(restart, 22);
    EXPECT_EQ(StatText(), "30");
}

}  // namespace
}  // namespace core_upgrades_menu_tests
