// The screen's controller over the real model and card data, with a screen of one stat value: it
// reacts to a screen already shown when it starts, refreshes on outside events only while shown,
// ignores the echoes of its own upgrade and refuses a soft upgrade the balance cannot pay.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/formatting/StatValueFormatHelper.h"
#include "battle/stats/StatsController.h"
#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"
#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "core_upgrades/core/screen/CoreUpgradesScreenComponents.h"
#include "core_upgrades/core/screen/CoreUpgradesViewController.h"
#include "core_upgrades/core/screen/UICoreUpgradesView.h"
#include "core_upgrades/core/support/CoreUpgradesRig.h"
#include "economy/currencies/Currency.h"
#include "menu/MenuUiFixture.h"
#include "platform/di/Container.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "services/vibrations/VibrationsController.h"

namespace core_upgrades_screen_tests {
namespace {

using app::ECostType;
using app::EUpgradeType;

// The view starts hidden, so a test decides when it is shown. The child is named "stat" because
// the view's statPresenters refer to it by that name and Stat() finds it by the same name;
// renaming it means changing all three places.
constexpr const char* ScreenPart = R"({
  "name": "screen",
  "components": [
    {"type": "View", "fields": {"category": "TEST", "name": "COREUPGRADES", "startHidden": true}},
    {"type": "UICoreUpgradesView", "fields": {"statPresenters": ["stat"], "animationDuration": 0.2}}
  ],
  "children": [
    {"name": "stat", "components": [
      {"type": "Text"},
      {"type": "UICoreUpgradesStatPresenter", "fields": {"upgradeType": 11}}
    ]}
  ]
})";

class CoreUpgradesViewControllerTest : public menu_tests::MenuUiFixture {
protected:
    // Registers the screen's component types before MakeScreen() instantiates a template that
    // names them. The prices are set against the rig's 100 Soft: Start at 50 can be bought once
    // with change left, while Spawn and Limit at 150 cannot be paid at all.
    CoreUpgradesViewControllerTest() {
        brevok::CoreUpgrades::RegisterCoreUpgradesScreenComponents(_registry, _injectors);
        rig.SetFlatPrices(50, 150, 150);
        rig.Build();
    }
    // The screen goes first, while the controller and the services injected into its components
    // still exist; the controller is disposed after it. The null check covers a test that ends
    // before MakeScreen() has run.
    ~CoreUpgradesViewControllerTest() override {
        if (_screen != nullptr) {
            platform::DestroyImmediate(*_screen);
        }
        controller.Dispose();
    }

    // Call it once per test: a second call would overwrite _screen, and the destructor would then
    // destroy just the later object. Each component passes through the injector callback while the
    // template is instantiated, so the view has its host and tweens before the first frame runs.
    brevok::CoreUpgrades::UICoreUpgradesView& MakeScreen() {
        auto source = platform::Template::Parse(ScreenPart, "test/screen");
        platform::Templates templates(_registry);
        _screen = templates.Instantiate(*source, _scene, &_canvas.GetGameObject(),
                                        [this](platform::Component& c) { _injectors.Inject(c, services); });
        Frame();
        return *_screen->GetComponent<brevok::CoreUpgrades::UICoreUpgradesView>();
    }
    // Valid after MakeScreen(); before that _screen is null.
    platform::View& View() const { return *_screen->GetComponent<platform::View>(); }
    // Reads the text as displayed rather than a value held by the model, so a test can see whether
    // the controller really pushed a refresh to the screen.
    [[nodiscard]] std::string Stat() const {
        return _screen->Find("stat")->GetComponent<platform::Text>()->DisplayedText();
    }
    // The Start stat as the screen should show it now.
    [[nodiscard]] std::string StartValue() {
        // Builds fresh card data on every call, so the result follows the level at the moment of
        // the call. Take it after the change under test; a value stored earlier would describe the
        // old level.
        return app::StatValueFormatHelper::GetPerksFormattedStringValueSignless(
            EUpgradeType::Start, cards.Create().GetUpgradeData(EUpgradeType::Start).CurrentEffectValue);
    }

    core_upgrades_testing::CoreUpgradesRig rig{5, 100.0};
    brevok::CoreUpgrades::CoreUpgradesDataFactory cards{rig.items, rig.stages, rig.wrapper, *rig.adsMode,
                                                        rig.meta};
    platform::InMemorySettingsStore vibrationsStore;
    Dravik::Vibrations::VibrationsData vibrationsData{vibrationsStore, false};
    Dravik::Vibrations::VibrationsConfig vibrationsConfig;
    Dravik::Vibrations::VibrationsController vibrations{vibrationsData, vibrationsConfig, nullptr, nullptr};
    brevok::CoreUpgrades::CoreUpgradesViewController controller{*rig.service, cards,        rig.wrapper,
                                                                *rig.gate,    *rig.adsMode, vibrations};
    platform::di::Container services;
    // Runs its lambda while the members are being initialized, so the bindings are ready before
    // the constructor body. It has to stay below services and controller, which it uses; the
    // returned true merely gives the member a value.
    bool bound = [this] {
        services.BindInstance<brevok::CoreUpgrades::ICoreUpgradesViewHost>(controller);
        services.BindInstance(_tweens);
        return true;
    }();
    // Set by MakeScreen() and destroyed explicitly in the destructor.
    platform::GameObject* _screen = nullptr;
};

TEST_F(CoreUpgradesViewControllerTest, AScreenAlreadyShownWhenTheControllerStartsIsFilledAtOnce) {
    MakeScreen();
    View().Show(true);
    Frame();
    // The text as it stands with the view shown and no controller running yet, kept as the
    // baseline.
    const std::string beforeStart = Stat();

    // No frame runs between this call and the checks, so the fill has to happen within
    // Initialize() itself.
    controller.Initialize();

    // Keeps the next check meaningful: if the unfilled text already matched the expected value,
    // equality would prove nothing.
    EXPECT_NE(beforeStart, StartValue());
    EXPECT_EQ(Stat(), StartValue());
    EXPECT_TRUE(controller.IsSubscribedToUpgradeEvents());
}

TEST_F(CoreUpgradesViewControllerTest, OutsideChangesWaitForTheNextShowAndHideEndsTheListening) {
    controller.Initialize();
    MakeScreen();
    const std::string hiddenText = Stat();

    // Goes straight to the upgrades controller and not through the screen, which makes it an
    // outside change. It arrives while the view is hidden, so the text must stay at hiddenText
    // until Show.
    rig.upgrades.Upgrade(EUpgradeType::Start, 1);
    const std::string afterHiddenUpgrade = Stat();
    View().Show(true);
    Frame();
    const std::string shown = Stat();
    View().Hide(true);
    Frame();

    EXPECT_EQ(afterHiddenUpgrade, hiddenText);
    // StartValue() is computed here, after the hide, but the level has not moved since the
    // upgrade, so it still describes what the shown screen had to display.
    EXPECT_EQ(shown, StartValue());
    EXPECT_FALSE(controller.IsSubscribedToUpgradeEvents());
}

TEST_F(CoreUpgradesViewControllerTest, AnUpgradeRequestLevelsOnceAndARefusedSoftRequestChangesNothing) {
    controller.Initialize();
    auto& screen = MakeScreen();
    View().Show(true);
    Frame();

    // Raises the view's own event, so no button is needed. The price of 50 is covered by the 100
    // Soft, which leaves 50.
    screen.UpgradeRequested.Invoke(EUpgradeType::Start, 50, ECostType::SOFT);
    // Half a second is longer than the view's animationDuration of 0.2, so the text is read after
    // that time has passed.
    Seconds(0.5);
    const int startAfterBuy = rig.Level(EUpgradeType::Start);
    const std::string statAfterBuy = Stat();
    // Spawn costs 150 against the 50 Soft left, so this request has to be refused.
    screen.UpgradeRequested.Invoke(EUpgradeType::Spawn, 150, ECostType::SOFT);
    Seconds(0.5);

    // Exactly 2: one request raises Start from 1 by one level, and handling the upgrade's own
    // event as a further request would push it higher.
    EXPECT_EQ(startAfterBuy, 2);
    EXPECT_EQ(statAfterBuy, StartValue());
    EXPECT_EQ(rig.Level(EUpgradeType::Spawn), 1);
    // 100 minus the 50 paid for Start; the refused request must take nothing.
    EXPECT_DOUBLE_EQ(rig.Soft(), 50.0);
}

}  // namespace
}  // namespace core_upgrades_screen_tests
