// Parts of a screen that follow a currency's availability: the supply currency's widget from a
// template shows its "show" parts and hides its "hide" parts while the inventory's switch is on,
// and the other way round while it is off, applied once when the controller starts.
#include <gtest/gtest.h>

#include <string>

#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/supply/SupplyCurrencyProvider.h"
#include "economy/rewards/ui/RewardsUiInstaller.h"
#include "economy/support/AnalyticsRecorder.h"
#include "menu/MenuUiFixture.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestContainer.h"

namespace Quenby::Currencies {
namespace {

// Builds a bar from a template and checks that a supply currency widget's parts follow a switch
// flipped by the test. The fixture keeps two containers: `_economy` builds the currency side, and
// `_container` is the one components are injected from, so the resolved provider has to be handed
// from the first to the second. `MakeBar` runs a frame before it returns, which lets the
// controller start and read the switch. The switch therefore has to be set before the bar is made.
class Switch final : public ISupplyCurrencySwitch {
public:
    [[nodiscard]] bool IsSupplyCurrencyEnabled() const override { return on; }
    bool on = false;
};

class CurrencyAvailabilityTest : public menu_tests::MenuUiFixture {
protected:
    // Both registries must know the rewards components before `MakeBar`, since the template names
    // its component types as strings.
    CurrencyAvailabilityTest() { project::Rewards::RegisterRewardsUiComponents(_registry, _injectors); }

    void SetUp() override {
        CurrencyConfig supply;
        supply.Type = "Supply";
        _analytics.Bind(_economy.Container());
        CurrenciesAssetInstaller(CurrenciesConfigs({supply})).InstallBindings(_economy.Container());
        // The test writes `_switch.on` after this binding and expects new bars to follow it, so
        // the container has to refer to this very object.
        _economy.Container().BindInstance<ISupplyCurrencySwitch>(_switch);
        SupplyCurrencyModuleInstaller().InstallBindings(_economy.Container());
        _economy.Start();
        // The provider is resolved once `_economy` has started and is bound before `_container`
        // starts, so the widgets use the same provider as the currency side.
        _container.BindInstance(_economy.Container().Resolve<SupplyCurrencyProvider>());
        _container.Start();
    }

    platform::GameObject& MakeBar() {
        // Objects are toggled by their active state and groups by their alpha, so the template
        // puts both kinds on the show side and on the hide side.
        auto parsed = platform::Template::Parse(R"({"name": "bar", "components": [
            {"type": "RectTransform"},
            {"type": "UICurrencyAvailabilityController", "fields": {"currencyWidgets": ["supply"]}}],
          "children": [
            {"name": "supply", "components": [{"type": "RectTransform"},
              {"type": "UISupplyCurrencyWidget", "fields": {"objectsToShow": ["", "extra"], "groupsToShow": ["badge"],
                                                            "objectsToHide": ["placeholder"], "groupsToHide": ["hint"]}}],
             "children": [{"name": "extra"}, {"name": "badge", "components": [{"type": "CanvasGroup"}]},
                          {"name": "hint", "components": [{"type": "CanvasGroup"}]}, {"name": "placeholder"}]}]})",
                                                "test/bar");
        EXPECT_NE(parsed, nullptr);
        platform::Templates templates(_registry);
        platform::GameObject* made = templates.Instantiate(
            *parsed, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        Frame();
        return *made;
    }

    economy_testing::AnalyticsRecorder _analytics;
    testing_support::TestContainer _economy;
    Switch _switch;
};

TEST_F(CurrencyAvailabilityTest, TheSupplyWidgetShowsItsPartsWhileTheSwitchIsOnAndHidesThemWhileOff) {
    EXPECT_EQ(_economy.Container().Resolve<SupplyCurrencyProvider>().GetCurrency()->Id(), "Supply");
    // Each pass makes its own bar, because a bar already started keeps the state it was given.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "supply on" : "supply off");
        _switch.on = on;
        platform::GameObject& bar = MakeBar();
        platform::GameObject& supply = *bar.Find("supply");
        // With the switch on, the badge's alpha is 1 and the hint's is 1 - 1 = 0; with it off they
        // swap to 0 and 1.
        const float shownAlpha = on ? 1.0f : 0.0f;
        EXPECT_EQ(supply.ActiveSelf(), on);
        EXPECT_EQ(supply.Find("extra")->ActiveSelf(), on);
        EXPECT_EQ(supply.Find("badge")->GetComponent<platform::CanvasGroup>()->Alpha(), shownAlpha);
        EXPECT_EQ(supply.Find("placeholder")->ActiveSelf(), !on);
        EXPECT_EQ(supply.Find("hint")->GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f - shownAlpha);

        // Applied once, at the start: a later change of the switch shows nothing new.
        _switch.on = !on;
        Frame();
        EXPECT_EQ(supply.ActiveSelf(), on);
        // The bar goes before the next pass, so two bars never sit on the canvas together.
        platform::DestroyImmediate(bar);
    }
}

}  // namespace
}  // namespace Quenby::Currencies
