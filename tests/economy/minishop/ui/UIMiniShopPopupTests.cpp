// The mini shop popup and the mini store popup built from small templates: how their flows end,
// the amount they follow, the order of the sources and an entry no view can show.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/currencies/CurrencyManager.h"
#include "economy/minishop/IMiniShopFragments.h"
#include "economy/minishop/MiniShopItemAmountSource.h"
#include "economy/minishop/MiniShopSourceAvailabilityRouter.h"
#include "economy/minishop/ui/MiniShopUiComponents.h"
#include "economy/minishop/ui/UIMiniShopPopup.h"
#include "economy/minishop/ui/UIMiniShopSource.h"
#include "economy/minishop/ui/UIMiniShopSourceGroup.h"
#include "economy/minishop/ui/UIMiniStorePopup.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"

namespace brevok::MiniShop {
namespace {

using app::EUIFlowExitReason;

// Each test builds a popup from inline JSON, calls Show, keeps the returned result and steps
// frames by hand until the flow has had time to move on. Fakes feed the popups: the provider
// answers through the router which sources are open, the fragments fake gives an amount and a
// change event, and the purchases fake raises a completion when a test asks for one. The fixture
// owns the fakes, binds the shared services and starts the container before any popup is made,
// because components are injected while their template is instantiated.
class OpenProvider final : public IMiniShopSourceAvailabilityProvider {
public:
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override { return ids; }
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData&) const override {
        return MiniShopSourceAvailability::Available();
    }
    // The first test asks for "store/soft" and still expects the store view to show, so source ids
    // must match without regard to case.
    std::vector<std::string> ids{"store/Soft", "game/main_saga"};
};

class FakeFragments final : public IMiniShopFragments {
public:
    // Answers the same for any id, so the id matters only when the change event is raised.
    [[nodiscard]] int GetFragmentsAmountFor(std::string_view) const override { return amount; }
    // The event carries its own amount and leaves this field at 3, so a text that shows 6 after
    // the event took the number from the event.
    int amount = 3;
};

// A shop that is not ready and knows no product: each query returns false and leaves its out
// parameter untouched. That leaves the completion event as the one thing a test drives.
class NoPurchases final : public Quenby::Purchases::IPurchasesFacade {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override { return false; }
    bool InitializePurchase(std::string_view, std::string_view) override { return false; }
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view) const override { return false; }
    bool TryGetProduct(std::string_view, Quenby::Purchases::ProductData&) const override { return false; }
    bool TryGetProductPayouts(std::string_view, Quenby::Purchases::ProductPayoutsData&) const override {
        return false;
    }
    bool TryConvert(const Quenby::Purchases::ProductPayoutData&, project::Rewards::RewardEntityData&,
                    std::string&) const override {
        return false;
    }
    // Raises the event with default payment data, so the placement is all a listener can use to
    // tell one purchase from another.
    void Complete(const std::string& placement) {
        PurchaseCompleted.Invoke(Quenby::Purchases::PaymentData{}, placement);
    }
};

// Builds one source view that starts inactive, so a view seen active later was switched on by the
// popup. The name also goes into both field paths: GoTo("store", "store/Soft") points goButton and
// tooltipParams at "panel/sources/store", the view itself. The view must therefore be placed under
// panel/sources.
std::string GoTo(const char* name, const char* sourceId) {
    // Both arguments go into the JSON unescaped, so they must not contain quotes or backslashes.
    return std::string(R"({"name": ")") + name +
           R"(", "active": false, "components": [{"type": "RectTransform"},
        {"type": "UITooltipParams"}, {"type": "Image"}, {"type": "Button"},
        {"type": "UIMiniShopSource", "fields": {"sourceIds": [")" +
           sourceId + R"("], "goButton": "panel/sources/)" + name + R"(", "tooltipParams": "panel/sources/)" +
           name + R"("}}]})";
}

// The store view stands before the battle view here, the reverse of the order the first test
// passes to Show. Keep it so, or that test would pass without any reordering.
std::string PopupTemplate() {
    return R"({"name": "popup", "components": [{"type": "RectTransform"}, {"type": "Popup"},
        {"type": "UIMiniShopPopup", "fields": {"closeButton": "panel/close", "interactionBlocker": "blocker",
                                               "itemGroup": "panel/item", "sourceGroup": "panel/sources"}}],
      "children": [
        {"name": "panel", "components": [{"type": "RectTransform"}], "children": [
          {"name": "close", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
          {"name": "item", "components": [{"type": "RectTransform"},
              {"type": "UIMiniShopItemGroup", "fields": {"items": ["panel/item/soft", "panel/item/shard"], "itemsAmount": "panel/item/amount"}}],
            "children": [
              {"name": "soft", "components": [{"type": "RectTransform"}, {"type": "UIMiniShopItem", "fields": {"itemType": "Soft"}}]},
              {"name": "shard", "components": [{"type": "RectTransform"}, {"type": "UIMiniShopItem", "fields": {"itemType": "Shard"}}]},
              {"name": "amount", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"term": "amount"}}]}]},
          {"name": "sources", "components": [{"type": "RectTransform"},
              {"type": "UIMiniShopSourceGroup", "fields": {"sources": ["panel/sources/store", "panel/sources/battle"]}}],
            "children": [)" +
           GoTo("store", "store/Soft") + "," + GoTo("battle", "game/main_saga") + R"(]}]},
        {"name": "blocker", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"blocksRaycasts": false}}]}]})";
}

// Member order matters: the router takes the provider's address, and the container and the scenes
// take the stepper's loop. Destruction runs in reverse, so the scene manager goes first, ahead of
// the container and the fakes.
class UIMiniShopPopupTest : public ::testing::Test {
protected:
    // The component types are registered here because a template names them by string. The
    // fragments fake is not bound, since a test hands it to Show inside an amount source.
    UIMiniShopPopupTest() {
        platform::RegisterUiComponents(_registry, _injectors);
        Dravik::Tooltips::UITooltipParams::Register(_registry);
        RegisterMiniShopUiComponents(_registry, _injectors);
        _container.BindInstance(_router);
        _container.BindInstance(_tooltips);
        // Bound under the interface, as the deduced type would be the fake's own class.
        _container.BindInstance<Quenby::Purchases::IPurchasesFacade>(_purchases);
        _container.Start();
    }

    // Returns the root object, so the paths used by the tests start below it, as in "panel/close".
    platform::GameObject& Make(const std::string& json) {
        auto parsed = platform::Template::Parse(json, "test/minishop_popup");
        EXPECT_NE(parsed, nullptr);
        platform::Templates templates(_registry);
        platform::GameObject* made = templates.Instantiate(
            *parsed, _scene, nullptr,
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // One step is a sixtieth of a second, so Frame(30) covers half a second.
    void Frame(int count = 1) { _stepper.Step(count, 1.0 / 60.0); }

    testing_support::FrameStepper _stepper;
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    OpenProvider _provider;
    MiniShopSourceAvailabilityRouter _router{{&_provider}};
    Dravik::Tooltips::TooltipSystem _tooltips;
    NoPurchases _purchases;
    FakeFragments _fragments;
    platform::di::Container _container{&_stepper.Loop()};
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("minishop");
};

TEST_F(UIMiniShopPopupTest, ShowsTheTypesPictureFollowsItsAmountAndOrdersTheSourcesAsConfigured) {
    platform::GameObject& root = Make(PopupTemplate());
    auto& popup = *root.GetComponent<UIMiniShopPopup>();
    // Must exist before Show, which is where the unsupported entry is reported.
    testing_support::LogCapture log;

    // The type is given as "shard" while the template says "Shard", so this also covers matching
    // without regard to case.
    auto result = popup.Show("shard", MiniShopItemAmountSource::FromFragments(_fragments, "fighter_ranger"),
                             {{"game/main_saga", ""}, {"quests", "daily"}, {"store/soft", ""}});
    Frame();

    EXPECT_FALSE(root.Find("panel/item/soft")->ActiveSelf());
    EXPECT_TRUE(root.Find("panel/item/shard")->ActiveSelf());
    auto* amount = platform::FindPart<platform::Text>(root, "panel/item/amount");
    EXPECT_EQ(amount->Parameters(), (platform::LocalizationParameters{{"VALUE", "3"}}));
    // The id differs in case from the one the source was made with, and the change must still
    // arrive.
    _fragments.Changed.Invoke("Fighter_Ranger", 6);
    EXPECT_EQ(amount->Parameters(), (platform::LocalizationParameters{{"VALUE", "6"}}));

    platform::GameObject* sources = root.Find("panel/sources");
    // "quests" sits between the two usable entries, yet the store view follows battle directly: a
    // skipped entry leaves no gap.
    EXPECT_EQ(sources->GetChild(0)->Name(), "battle");
    EXPECT_EQ(sources->GetChild(1)->Name(), "store");
    EXPECT_TRUE(sources->GetChild(0)->ActiveSelf());
    EXPECT_TRUE(sources->GetChild(1)->ActiveSelf());
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "0 source views support 'quests'"), 1)
        << "an entry no view shows is logged and left out";
    EXPECT_FALSE(result.IsCompleted());
}

TEST_F(UIMiniShopPopupTest, TheCloseButtonEndsCancelAndATakenSourceEndsNavigate) {
    for (const bool takeSource : {false, true}) {
        SCOPED_TRACE(takeSource ? "source" : "close");
        platform::GameObject& root = Make(PopupTemplate());
        auto& popup = *root.GetComponent<UIMiniShopPopup>();
        std::vector<std::string> navigations;
        // The popup only announces the navigation. The subscriber hides it, and the reason passed
        // there becomes the flow's result.
        popup.NavigationRequested.Subscribe([&](const MiniShopSourceData& data) {
            navigations.push_back(data.SourceId);
            popup.Hide(EUIFlowExitReason::NAVIGATE);
        });
        // A null amount source is accepted, for a popup with no amount to follow.
        auto result = popup.Show("Soft", nullptr, {{"store/Soft", ""}});
        Frame(30);

        platform::FindPart<platform::Button>(root, takeSource ? "panel/sources/store" : "panel/close")
            ->Click();
        Frame(30);

        // Stops here if the flow is still open, because the next line reads its value.
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_EQ(testing_support::ValueOf(result),
                  takeSource ? EUIFlowExitReason::NAVIGATE : EUIFlowExitReason::CANCEL);
        EXPECT_EQ(navigations.size(), takeSource ? 1u : 0u);
    }
}

TEST_F(UIMiniShopPopupTest, AMiniStorePopupClosesOnlyOnAPurchaseWithItsOwnPlacement) {
    platform::GameObject& root =
        Make(R"({"name": "ministore", "components": [{"type": "RectTransform"}, {"type": "Popup"},
        {"type": "UIMiniStorePopup", "fields": {"placement": "ministore_soft"}}]})");
    auto& popup = *root.GetComponent<UIMiniStorePopup>();
    auto result = popup.Show();
    Frame(30);
    ASSERT_TRUE(popup.IsActive());

    _purchases.Complete("store");
    // Differs from the popup's placement in case alone, so placements are compared exactly, unlike
    // source ids.
    _purchases.Complete("MINISTORE_SOFT");
    // Gives a wrongly started close the time to finish, so the check below would notice it.
    Frame(30);
    EXPECT_FALSE(result.IsCompleted()) << "other placements leave it open";

    _purchases.Complete("ministore_soft");
    Frame(30);
    ASSERT_TRUE(result.IsCompleted());
    // A purchase ends the flow with the same reason as the close button does.
    EXPECT_EQ(testing_support::ValueOf(result), EUIFlowExitReason::CANCEL);
}

}  // namespace
}  // namespace brevok::MiniShop
