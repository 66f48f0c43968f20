// The mini shop's source views built from templates: which entries a view accepts, the go-to
// source's looks and locked tooltip, the purchase source's price, amount and purchase guard, and the
// wheel-tickets source's buttons through the day.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "economy/minishop/MiniShopFeatureSeams.h"
#include "economy/minishop/MiniShopSourceAvailabilityRouter.h"
#include "economy/minishop/ui/MiniShopUiComponents.h"
#include "economy/minishop/ui/UIMiniShopIapSource.h"
#include "economy/minishop/ui/UIMiniShopSource.h"
#include "economy/minishop/ui/UIMiniShopWheelTicketsSource.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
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
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace brevok::MiniShop {
namespace {

// Builds three kinds of source view from JSON templates, injects them with fakes and works them
// through clicks and events. The availability fake answers through a real router, the purchases
// fake leaves a purchase pending until the test ends it, and the tickets fake is a small ladder of
// claims. `Setup` binds a view to its entry; after that, tests change a fake's state and fire its
// event, since the views refresh on events. Results are read from button states, texts, active
// parts and what the fakes recorded.
class FakeProvider final : public IMiniShopSourceAvailabilityProvider {
public:
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override { return ids; }
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData&) const override {
        return answer;
    }
    std::vector<std::string> ids{"store/Soft"};
    MiniShopSourceAvailability answer = MiniShopSourceAvailability::LockedAt(5);
};

// Keeps each tooltip's parameters for the test to inspect. Hiding does nothing, so
// `IsShowingTooltip` stays true once one has been shown.
class FakeTooltipView final : public Dravik::Tooltips::ITooltipView {
public:
    void ShowTooltip(const Dravik::Tooltips::TooltipParams& params,
                     const std::vector<Dravik::Tooltips::TooltipData>&) override {
        shown.push_back(params);
    }
    void HideTooltip() override {}
    [[nodiscard]] bool IsShowingTooltip() const override { return !shown.empty(); }
    std::vector<Dravik::Tooltips::TooltipParams> shown;
};

// Knows a single product, "soft_pack". Starting a purchase only records it, and the test later
// plays the outcome through `End`, which gives it time to look at the pending state in between.
class FakePurchases final : public Quenby::Purchases::IPurchasesFacade {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override { return initialized; }
    // The attempt is recorded even when the service is not initialised, so an empty `started`
    // proves that the view never called.
    bool InitializePurchase(std::string_view productId, std::string_view placement) override {
        started.emplace_back(productId, placement);
        return initialized;
    }
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view) const override { return false; }
    bool TryGetProduct(std::string_view productId, Quenby::Purchases::ProductData& product) const override {
        if (productId != "soft_pack") {
            return false;
        }
        product.LocalizedPriceText = "$1.99";
        return true;
    }
    bool TryGetProductPayouts(std::string_view productId,
                              Quenby::Purchases::ProductPayoutsData& out) const override {
        if (productId != "soft_pack") {
            return false;
        }
        out = payouts;
        return true;
    }
    bool TryConvert(const Quenby::Purchases::ProductPayoutData&, project::Rewards::RewardEntityData&,
                    std::string&) const override {
        return false;
    }
    // Product and placement are passed in freely, so a test can finish a purchase that the view
    // did not start and check that it is ignored.
    void End(bool success, const std::string& productId, const std::string& placement) {
        if (success) {
            Quenby::Purchases::PaymentData payment;
            payment.ProductId = productId;
            PurchaseCompleted.Invoke(payment, placement);
        } else {
            Quenby::Purchases::PaymentFailureData failure;
            failure.ProductId = productId;
            PurchaseFailed.Invoke(failure, placement);
        }
    }
    bool initialized = true;
    // Tests may edit this field to change what the product pays out; the query above copies it at
    // each call.
    Quenby::Purchases::ProductPayoutsData payouts{
        {{Quenby::Purchases::EProductPayoutType::Currency, "Soft", 12500.0, ""}}};
    std::vector<std::pair<std::string, std::string>> started;
};

// A ladder of claim steps: each step is free or paid, and claiming moves to the next.
class FakeWheelTickets final : public IMiniShopWheelTickets {
public:
    [[nodiscard]] bool HasClaimLeft() const override { return step < steps.size(); }
    // Valid only while `HasClaimLeft` is true, as is the amount below: both index the ladder
    // without a check, and after the last claim `step` equals its size.
    [[nodiscard]] bool IsCurrentStepFree() const override { return steps[step].first; }
    [[nodiscard]] int CurrentStepAmount() const override { return steps[step].second; }
    // The cost type is recorded but not compared with the step, so `claims` shows what the view
    // asked for.
    bool TryClaim(app::ECostType costType) override {
        if (!HasClaimLeft()) {
            return false;
        }
        claims.push_back(costType);
        // The step moves before the event fires, because listeners read the ladder again from
        // inside the event and must find the new step.
        ++step;
        ClaimsChanged.Invoke();
        return true;
    }
    [[nodiscard]] app::DateTime NextResetTime() const override { return app::DateTime::FromParts(2030, 1, 2); }
    // The day has two steps: a free one worth 1 ticket, then a paid one worth 2.
    std::vector<std::pair<bool, int>> steps{{true, 1}, {false, 2}};
    std::size_t step = 0;
    std::vector<app::ECostType> claims;
};

// An ad button that pays at once with an ad.
class InstantAdButton final : public brevok::Menu::UIBaseGetRewardButtonWidget {
public:
    static void Register(platform::ComponentRegistry& registry) {
        registry.Register<InstantAdButton>("InstantAdButton");
    }
    void OnButtonClickedInternal() override { InvokeRewardRequestedEvent(app::ECostType::ADS, 1); }
    // Counting the calls lets a test see that the tickets source asked the button to re-evaluate
    // itself.
    void InternalUpdateState() override { ++updates; }
    int updates = 0;
};

class MiniShopSourcesTest : public ::testing::Test {
protected:
    // Component types are registered before any template is instantiated, and the services are
    // bound before the container starts. The tooltip system gets its recording view here as well,
    // so a locked click has somewhere to show.
    MiniShopSourcesTest() {
        platform::RegisterUiComponents(_registry, _injectors);
        Dravik::Tooltips::UITooltipParams::Register(_registry);
        RegisterMiniShopUiComponents(_registry, _injectors);
        InstantAdButton::Register(_registry);
        _tooltips.SetView(&_tooltipView);
        _container.BindInstance(_router);
        _container.BindInstance(_tooltips);
        _container.BindInstance<Quenby::Purchases::IPurchasesFacade>(_purchases);
        _container.BindInstance<IMiniShopWheelTickets>(_tickets);
        _container.Start();
    }

    // Parses the JSON, instantiates it at the top of the scene with each component injected, and
    // returns the `T` on the root node. The root itself must carry that component, as children are
    // not searched.
    template <class T>
    T& Make(const std::string& json) {
        auto parsed = platform::Template::Parse(json, "test/minishop_source");
        EXPECT_NE(parsed, nullptr);
        platform::Templates templates(_registry);
        platform::GameObject* made = templates.Instantiate(
            *parsed, _scene, nullptr,
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        EXPECT_NE(made, nullptr);
        return *made->GetComponent<T>();
    }

    // The argument is pasted into the JSON as it stands, so it must be the text of a JSON array,
    // such as `[]` or `["Soft"]`. The tooltip parameters sit on the root next to the source, which
    // the "." path refers to.
    UIMiniShopSource& GoTo(const char* dataIds) {
        return Make<UIMiniShopSource>(
            std::string(R"({"name": "goto", "components": [{"type": "RectTransform"},
            {"type": "UIMiniShopSource", "fields": {"sourceIds": ["store/Soft"], "dataIds": )") +
            dataIds +
            R"(, "goButton": "go", "activeButton": "on", "inactiveButton": "off",
              "tooltipParams": ".", "lockedByLevelTerm": "minishop/locked", "offlineTerm": "minishop/offline"}},
            {"type": "UITooltipParams"}],
          "children": [{"name": "go", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
                       {"name": "on", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
                       {"name": "off", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]})");
    }

    // The price text has no term and is checked by its displayed text, while the amount text has
    // one and is checked by the parameters it was given.
    UIMiniShopIapSource& Iap() {
        return Make<UIMiniShopIapSource>(R"({"name": "iap", "components": [{"type": "RectTransform"},
            {"type": "UIMiniShopIapSource", "fields": {"sourceIds": ["store/iap_purchase"], "purchaseButton": "buy",
                                                       "priceText": "price", "amountText": "amount"}}],
          "children": [{"name": "buy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
                       {"name": "price", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                       {"name": "amount", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"term": "minishop/amount"}}]}]})");
    }

    // The ad part uses `InstantAdButton`, so a press requests the reward at once and no ad service
    // is needed.
    UIMiniShopWheelTicketsSource& Tickets() {
        return Make<UIMiniShopWheelTicketsSource>(R"({"name": "tickets", "components": [{"type": "RectTransform"},
            {"type": "UIMiniShopWheelTicketsSource", "fields": {"sourceIds": ["wheel_tickets"], "freeButton": "free",
                                                                "adButton": "ad", "amountText": "amount",
                                                                "inactiveElements": ["done"]}}],
          "children": [{"name": "free", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
                       {"name": "ad", "components": [{"type": "RectTransform"}, {"type": "InstantAdButton"}]},
                       {"name": "amount", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"term": "minishop/tickets"}}]},
                       {"name": "done", "components": [{"type": "RectTransform"}]}]})");
    }

    // Reads the part's own active flag, so the answer does not depend on whether the source above
    // it is active. The last check of the wheel-tickets test can therefore compare parts across a
    // disable and enable.
    static bool Shown(platform::Component& source, const char* name) {
        return platform::FindPart<platform::RectTransform>(source.GetGameObject(), name)
            ->GetGameObject()
            .ActiveSelf();
    }

    static platform::Button& ButtonOf(platform::Component& source, const char* name) {
        return *platform::FindPart<platform::Button>(source.GetGameObject(), name);
    }

    // Declared first because the container and the scene manager below both use its loop, and so
    // it is destroyed after them.
    testing_support::FrameStepper _stepper;
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    // The services outlive the scene, whose views hold them.
    FakeProvider _provider;
    // The router is given the provider's address on construction, so `_provider` has to be
    // declared above it.
    MiniShopSourceAvailabilityRouter _router{{&_provider}};
    FakeTooltipView _tooltipView;
    Dravik::Tooltips::TooltipSystem _tooltips;
    FakePurchases _purchases;
    FakeWheelTickets _tickets;
    platform::di::Container _container{&_stepper.Loop()};
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("minishop");
};

TEST_F(MiniShopSourcesTest, AViewAcceptsItsSourceIdsInAnyCaseAndItsDataIdsWhenItHasAny) {
    struct Case {
        MiniShopSourceData entry;
        bool anyData;
        bool onlySoft;
    };
    // The third row matches "soft" against the listed "Soft". The fourth has fitting data but the
    // wrong source id, so even the view that takes any data refuses it.
    const Case cases[] = {
        {{"store/Soft", "x"}, true, false},
        {{"STORE/SOFT", ""}, true, false},
        {{"store/soft", "soft"}, true, true},
        {{"store/Hard", "Soft"}, false, false},
    };
    UIMiniShopSource& anyData = GoTo("[]");
    UIMiniShopSource& onlySoft = GoTo(R"(["Soft"])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.SourceId + " " + c.entry.Data);
        EXPECT_EQ(anyData.Supports(c.entry), c.anyData);
        EXPECT_EQ(onlySoft.Supports(c.entry), c.onlySoft);
    }
}

TEST_F(MiniShopSourcesTest, ALockedGoToSourceShowsItsLevelInATooltipAndAnOpenOneAsksToNavigate) {
    UIMiniShopSource& source = GoTo("[]");
    std::vector<std::string> requested;
    // Subscribing before `Setup` means that a request sent too early would be recorded as well.
    source.NavigationRequested.Subscribe(
        [&](const MiniShopSourceData& data) { requested.push_back(data.SourceId); });
    source.Setup({"store/Soft", ""});
    EXPECT_FALSE(source.ShowsAvailable());

    ButtonOf(source, "go").Click();
    ASSERT_EQ(_tooltipView.shown.size(), 1u);
    EXPECT_EQ(_tooltipView.shown[0].TooltipLocalizedString(), "minishop/locked");
    // The 5 comes from the fake's `LockedAt(5)` and reaches the tooltip as the text of the VALUE
    // parameter.
    EXPECT_EQ(_tooltipView.shown[0].LocalizationParams(), (platform::LocalizationParameters{{"VALUE", "5"}}));
    EXPECT_TRUE(requested.empty());

    _provider.answer = MiniShopSourceAvailability::Available();
    // The event goes from the provider through the router to the source, which then asks for the
    // answer again. The id is in other letters than the entry's, so the source must compare
    // ignoring case.
    _provider.AvailabilityChanged.Invoke("STORE/SOFT");
    EXPECT_TRUE(source.ShowsAvailable()) << "a change of its own id refreshes the look";
    ButtonOf(source, "go").Click();
    // The request carries the spelling given to `Setup`, not that of the event, and the earlier
    // locked click has added nothing.
    EXPECT_EQ(requested, (std::vector<std::string>{"store/Soft"}));
}

TEST_F(MiniShopSourcesTest, APurchaseSourceShowsPriceAndGroupedAmountAndStartsOnePurchaseAtATime) {
    UIMiniShopIapSource& source = Iap();
    source.Setup({"store/iap_purchase", "soft_pack"});
    platform::Button& buy = ButtonOf(source, "buy");
    EXPECT_EQ(platform::FindPart<platform::Text>(source.GetGameObject(), "price")->DisplayedText(), "$1.99");
    // The payout of 12500.0 loses its decimals and gains a thousands separator, giving "12,500".
    EXPECT_EQ(platform::FindPart<platform::Text>(source.GetGameObject(), "amount")->Parameters(),
              (platform::LocalizationParameters{{"VALUE", "12,500"}}));
    EXPECT_TRUE(buy.IsInteractable());

    // The fake reports no outcome by itself, so the second click meets a purchase that is still
    // running.
    buy.Click();
    buy.Click();
    EXPECT_EQ(_purchases.started,
              (std::vector<std::pair<std::string, std::string>>{{"soft_pack", "minishop"}}))
        << "a second tap while purchasing does nothing";
    EXPECT_FALSE(buy.IsInteractable());

    // The product is the right one but the placement is "store" instead of "minishop", so both
    // must match for a purchase to end here.
    _purchases.End(true, "soft_pack", "store");
    EXPECT_TRUE(source.IsPurchasing()) << "another placement's completion is not this purchase";
    // The product id is in capitals and still ends the purchase, so ids are compared ignoring case
    // while placements tell purchases apart.
    _purchases.End(false, "SOFT_PACK", "minishop");
    EXPECT_FALSE(source.IsPurchasing());
    EXPECT_TRUE(buy.IsInteractable()) << "a failed purchase re-enables the button";
}

TEST_F(MiniShopSourcesTest, APurchaseSourceMissingFromTheCatalogueIsLoggedAndStaysInactive) {
    struct Case {
        const char* name;
        const char* productId;
        bool currencyPayout;
        const char* error;
    };
    const Case cases[] = {
        {"no product", "gone_pack", true,
         "MiniShop IAP product 'gone_pack' is missing after IAP initialization."},
        {"no currency payout", "soft_pack", false,
         "MiniShop IAP product 'soft_pack' does not contain a currency payout."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the first case's error from satisfying the second.
        testing_support::LogCapture log;
        if (!c.currencyPayout) {
            // This change stays in the shared fake for the rest of the test, so a case that needs
            // the currency payout has to come before this one.
            _purchases.payouts.Payouts[0].Type = Quenby::Purchases::EProductPayoutType::Item;
        }
        UIMiniShopIapSource& source = Iap();
        source.Setup({"store/iap_purchase", c.productId});
        // The click is sent although the button should be inactive, and the empty `started` below
        // proves that it led to no purchase.
        ButtonOf(source, "buy").Click();

        EXPECT_TRUE(log.Has(platform::LogLevel::Error,
                            std::string("UIMiniShopIapSource->UpdateProductInfo: ") + c.error));
        EXPECT_FALSE(ButtonOf(source, "buy").IsInteractable());
        EXPECT_TRUE(_purchases.started.empty());
    }
}

TEST_F(MiniShopSourcesTest, UnderPurchasesThatNeverInitialiseThePurchaseButtonStaysInactive) {
    // Set before `Setup`, so the view's first look at the purchases finds them not initialised.
    _purchases.initialized = false;
    UIMiniShopIapSource& source = Iap();
    source.Setup({"store/iap_purchase", "soft_pack"});
    EXPECT_FALSE(ButtonOf(source, "buy").IsInteractable());

    _purchases.initialized = true;
    // Setting the flag alone tells the view nothing; the event makes it look again, and then the
    // same view enables its button.
    _purchases.Initialized.Invoke(true);
    EXPECT_TRUE(ButtonOf(source, "buy").IsInteractable());
}

TEST_F(MiniShopSourcesTest, AWheelTicketsSourceOffersTheFreeStepThenTheAdStepThenCountsDownToTheReset) {
    UIMiniShopWheelTicketsSource& source = Tickets();
    source.Setup({"wheel_tickets", ""});
    auto& ad = *platform::FindPart<InstantAdButton>(source.GetGameObject(), "ad");
    // Looks the text up at each call, so every check reads the parameters in force at that moment.
    auto amount = [&] { return platform::FindPart<platform::Text>(source.GetGameObject(), "amount")->Parameters(); };
    EXPECT_TRUE(Shown(source, "free"));
    EXPECT_FALSE(Shown(source, "ad"));
    EXPECT_FALSE(Shown(source, "done"));
    EXPECT_EQ(amount(), (platform::LocalizationParameters{{"VALUE", "1"}}));

    // The click claims step 0 as FREE. The ladder moves to step 1 and announces it, and the source
    // swaps the free button for the ad button.
    ButtonOf(source, "free").Click();
    EXPECT_FALSE(Shown(source, "free"));
    EXPECT_TRUE(Shown(source, "ad"));
    EXPECT_TRUE(ad.IsActive());
    EXPECT_GT(ad.updates, 0) << "the ad button re-evaluates itself";
    EXPECT_EQ(amount(), (platform::LocalizationParameters{{"VALUE", "2"}}));

    // The press requests a reward with ADS, which the source turns into the second claim. `step`
    // is then 2, equal to the ladder's size, so no claim is left.
    ad.Press();
    EXPECT_EQ(_tickets.claims, (std::vector<app::ECostType>{app::ECostType::FREE, app::ECostType::ADS}));
    EXPECT_TRUE(Shown(source, "done")) << "the last step of the day leaves the countdown";
    EXPECT_FALSE(Shown(source, "free"));
    EXPECT_FALSE(Shown(source, "ad"));

    source.GetGameObject().SetActive(false);
    // Going back to step 0 would bring the free button back if the source were still listening. It
    // stopped when it was disabled, and enabling it again neither refreshes the look nor
    // subscribes anew.
    _tickets.step = 0;
    _tickets.ClaimsChanged.Invoke();
    source.GetGameObject().SetActive(true);
    EXPECT_TRUE(Shown(source, "done")) << "a disabled source stops listening until it is set up again";
}

}  // namespace
}  // namespace brevok::MiniShop
