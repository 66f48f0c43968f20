// A core-upgrade card from its shipped template on the menu's headless UI, as the game injects it,
// with two stand-ins: the get-reward button pays at once with the cost kind the test sets (or
// fails), and the button feedbacks only count their locks. The mini shop records what it opens.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core_upgrades/core/cards/CoreUpgradeCardComponents.h"
#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "core_upgrades/core/cards/UICoreUpgradeCardPresenter.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "menu/MenuUiFixture.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "menu/ui_kit/BaseUIButtonFeedback.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace core_upgrade_cards_testing {

class StandInRewardButton final : public brevok::Menu::UIBaseGetRewardButtonWidget {
public:
    // A test sets these three before the click; they are read when the click is handled, so they
    // can change between clicks.
    app::ECostType costType = app::ECostType::ADS;
    int cost = 1;
    bool fails = false;
    // These four are registered as fields under the same names, so a template can set them and a
    // test can read what it set.
    std::string placement;
    std::string itemType;
    std::string itemId;
    int rewardVibration = 0;

protected:
    // Without a Button on the same object nothing is subscribed and the reference stays empty,
    // which OnDestroy then takes as nothing to undo.
    void Awake() override {
        if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
            _adButton = platform::Ref<platform::Button>(button);
            _click = button->Clicked.Subscribe([this] { Press(); });
        }
    }
    void OnDestroy() override {
        if (platform::Button* button = _adButton.Get()) {
            // The handler captures this widget, so it must be removed before the widget is gone;
            // otherwise a later click would call into a destroyed object.
            button->Clicked.Unsubscribe(_click);
        }
    }
    // Preparation, result and request are raised within the one click, with no waiting between
    // them. On failure the result is reported as false and no request follows, so the card
    // receives no cost to pass on.
    void OnButtonClickedInternal() override {
        InvokeRewardPreparationStartedEvent();
        InvokeRewardIssuedEvent(!fails);
        if (!fails) {
            InvokeRewardRequestedEvent(costType, cost);
        }
    }
    void InternalUpdateState() override {}

private:
    platform::SubscriptionId _click = 0;
};

class CountingButtonFeedback final : public brevok::Menu::BaseUIButtonFeedback {
protected:
    // With no buttons to listen to, the feedback does not react to clicks.
    [[nodiscard]] std::vector<platform::Button*> ListenedButtons() override { return {}; }
};

class RecordingMiniShop final : public brevok::MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return false; }
    // Soft is the one currency on offer, and setting serves to false withdraws it too, which gives
    // a test the case where the shop has nothing for the player.
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view id) const override {
        return serves && id == "Soft";
    }
    // Finishes at once with CANCEL, as if the player had closed the popup without buying. The id
    // is recorded first, so a test can check which currency was asked for and how often.
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) override {
        opened.push_back(std::move(currencyId));
        co_return app::EUIFlowExitReason::CANCEL;
    }
    bool serves = true;
    std::vector<std::string> opened;
};

struct Request {
    app::EUpgradeType type;
    int cost;
    app::ECostType costType;
    // Lets a test compare the whole list of requests with an expected one in a single check,
    // covering order, type, cost and cost kind.
    friend bool operator==(const Request&, const Request&) = default;
};

class CoreUpgradeCardFixture : public menu_tests::MenuUiFixture {
protected:
    using CardState = brevok::CoreUpgrades::ECoreUpgradeCardState;
    using CoreUpgradeData = brevok::CoreUpgrades::CoreUpgradeData;

    CoreUpgradeCardFixture() {
        brevok::CoreUpgrades::RegisterCoreUpgradeCardComponents(_registry, _injectors);
        _registry.Register<StandInRewardButton>("UICommonGetRewardByAdWithSkipitsButtonWidget")
            .Field("placement", &StandInRewardButton::placement)
            .Field("itemType", &StandInRewardButton::itemType)
            .Field("itemId", &StandInRewardButton::itemId)
            .Field("rewardVibration", &StandInRewardButton::rewardVibration);
        _registry.Register<CountingButtonFeedback>("UIButtonFeedback");
        // The shop has to be bound before a card is made, since injection takes place against this
        // container.
        _container.BindInstance<brevok::MiniShop::IMiniShopPopupController>(_miniShop);
    }

    brevok::CoreUpgrades::UICoreUpgradeCardPresenter& MakeCard(
        std::string_view key = "ui/core_upgrades/card_start") {
        _cardObject = _ui.Instantiate(key, _canvas.GetGameObject(), &_container);
        EXPECT_NE(_cardObject, nullptr) << key;
        auto* card = _cardObject->GetComponent<brevok::CoreUpgrades::UICoreUpgradeCardPresenter>();
        EXPECT_NE(card, nullptr);
        // Subscribed before the first frame, so a request raised from that frame on is recorded.
        card->UpgradeRequested.Subscribe([this](app::EUpgradeType type, int cost, app::ECostType costType) {
            requests.push_back({type, cost, costType});
        });
        // One frame is run before the card is handed out, so a test starts with a card that has
        // been through its first update.
        Frame();
        return *card;
    }

    // Paths start at the card's root object, and the node must exist in the template, since a
    // reference is returned. Alpha, Shown, Click and AdButton all go through here and so name the
    // path on a miss.
    [[nodiscard]] platform::GameObject& Node(std::string_view path) const {
        platform::GameObject* node = _cardObject->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    [[nodiscard]] float Alpha(std::string_view path) const {
        return Node(path).GetComponent<platform::CanvasGroup>()->Alpha();
    }
    [[nodiscard]] std::string Shown(std::string_view path) const {
        return Node(path).GetComponent<platform::Text>()->DisplayedText();
    }
    void Click(std::string_view path) { Node(path).GetComponent<platform::Button>()->Click(); }
    [[nodiscard]] StandInRewardButton& AdButton() const {
        return *Node("by_ad/ad").GetComponent<StandInRewardButton>();
    }

    // Data for the Start card, matching MakeCard's default template. The current effect is fixed
    // at 16, while cost, level and effect can be varied.
    static CoreUpgradeData Card(CardState state, int cost = 1200, int level = 2, float effect = 6.0f) {
        CoreUpgradeData data;
        data.UpgradeType = app::EUpgradeType::Start;
        data.CardState = state;
        data.Level = level;
        data.CurrentEffectValue = 16.0f;
        data.UpgradeEffectValue = effect;
        data.UpgradeCost = cost;
        return data;
    }
    // The Spawn entry is put first and given a different state. A card that took the first entry
    // instead of the one for its own type would show LOCKED_BY_COST and be found out.
    static brevok::CoreUpgrades::CoreUpgradesViewData View(const CoreUpgradeData& start) {
        CoreUpgradeData spawn = start;
        spawn.UpgradeType = app::EUpgradeType::Spawn;
        spawn.CardState = CardState::LOCKED_BY_COST;
        return brevok::CoreUpgrades::CoreUpgradesViewData({spawn, start});
    }

    RecordingMiniShop _miniShop;
    platform::GameObject* _cardObject = nullptr;
    std::vector<Request> requests;
};

}  // namespace core_upgrade_cards_testing
