// "roulette_action": one event per wheel action, with the wheel's state and the action's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "support/LogCapture.h"

namespace lucky_wheel_testing {
namespace {

// Gives the service no popup at all. The tests below raise PopupShown and PopupClosed themselves,
// so the handler sees a session without any UI.
class NoPopups final : public brevok::Menu::IGamePopupDiSpawnService {
public:
    platform::Popup* SpawnPopup(std::string_view, bool) override { return nullptr; }
    platform::Popup* ShowPopup(std::string_view, bool) override { return nullptr; }
};

// Notes the currency each request asks for and ends the flow with CANCEL without waiting for
// anything, so no purchase changes the tickets.
class CountingMiniShop final : public brevok::MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return false; }
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view) const override { return true; }
    // The id comes by value, so the coroutine keeps its own copy even if it outlives the caller's
    // string.
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) override {
        shown.push_back(currencyId);
        co_return app::EUIFlowExitReason::CANCEL;
    }
    std::vector<std::string> shown;
};

class NoStoreRoute final : public Quenby::Currencies::ICurrencyStoreRoute {
public:
    void Open(std::string_view, bool) override {}
    [[nodiscard]] bool IsStoreUnlocked() const override { return false; }
};

class LuckyWheelActionAnalyticsHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Build comes first because the lines below dereference the services it makes. The handler
        // is made last, as it takes the wheel service and the rig's parts by reference, and it is
        // initialized before a test raises an event.
        rig.Build();
        tutorial =
            std::make_unique<LuckyWheelSpinTutorialStarter>(rig.tutorialConfig, tutorials, *rig.currency);
        service = std::make_unique<LuckyWheelService>(*rig.order, popups, *rig.reset, *tutorial);
        handler = std::make_unique<LuckyWheelActionAnalyticsHandler>(
            *service, shop, *rig.rewards, *rig.pity, *rig.currency, *rig.tickets, buttons,
            rig.economy->analytics.analytic, rig.economy->dateTime);
        handler->Initialize();
    }
    // Runs while the fixture's members still exist, so the handler is disposed before anything it
    // refers to is gone.
    void TearDown() override { handler->Dispose(); }

    [[nodiscard]] std::vector<economy_testing::SentEvent> Actions() const {
        return rig.economy->analytics.wrapper.Named("roulette_action");
    }

    // The order of the members matters: each is built from those above it and destroyed before
    // them. The handler therefore goes before the service, and both go before the rig.
    testing_support::LogCapture log;
    LuckyWheelRig rig;
    NoPopups popups;
    CountingMiniShop miniShop;
    NoStoreRoute route;
    Quenby::Currencies::CurrencyButtonClickService buttons{route};
    LuckyWheelTicketsShopService shop{miniShop};
    Dravik::Tutorials::TutorialsConfigs tutorialConfigs{std::vector<Dravik::Tutorials::TutorialConfig>{}};
    Dravik::Tutorials::TutorialStepSystem steps;
    Dravik::Tutorials::TutorialSystem tutorials{tutorialConfigs, steps, rig.store};
    std::unique_ptr<LuckyWheelSpinTutorialStarter> tutorial;
    std::unique_ptr<LuckyWheelService> service;
    std::unique_ptr<LuckyWheelActionAnalyticsHandler> handler;
};

TEST_F(LuckyWheelActionAnalyticsHandlerTest, AnOpenSpinsAndCloseReportTheSessionInOrder) {
    service->PopupShown.Invoke("click");
    LuckyWheelSpinResult result;
    // The first spin has no tickets to use, so it takes the free claim of 5 on its way and the
    // actions are "claim", then "spin". The second spin pays with a ticket that is left and claims
    // nothing.
    ASSERT_EQ(rig.transaction->TrySpin(result), ELuckyWheelSpinOutcome::SPUN);
    ASSERT_EQ(rig.transaction->TrySpin(result), ELuckyWheelSpinOutcome::SPUN);
    // Moves the clock by 759 * 100 ms = 75.9 s. The duration below is "75", since the part of a
    // second is dropped.
    rig.economy->dateTime.now =
        app::DateTime(rig.economy->dateTime.now.Ticks() + 759 * app::DateTime::TicksPerMillisecond * 100);
    service->PopupClosed.Invoke();

    const std::vector<economy_testing::SentEvent> actions = Actions();
    std::vector<std::string> names;
    for (const auto& action : actions) {
        names.push_back(action.parameters.at("action"));
    }
    ASSERT_EQ(names, (std::vector<std::string>{"open", "claim", "spin", "spin", "close"}));
    EXPECT_EQ(actions[0].parameters.at("placement"), "click");
    EXPECT_EQ(actions[0].parameters.at("free_spin"), "1");
    EXPECT_EQ(actions[1].parameters.at("cost_type"), "free");
    EXPECT_EQ(actions[1].parameters.at("amount"), "5");
    EXPECT_EQ(actions[1].parameters.at("claim_num"), "1");
    EXPECT_EQ(actions[1].parameters.at("tickets"), "5");
    EXPECT_EQ(actions[2].parameters.at("cost_type"), "free");
    EXPECT_EQ(actions[2].parameters.at("pity_left"), "9");
    // The count already includes the spin being reported, so the first spin of the day gives 1 and
    // not 0.
    EXPECT_EQ(actions[2].parameters.at("spins_today"), "1");
    // The first spin was reported as "free" although it used a ticket, because that ticket came
    // from the free claim. This one is paid from the stock.
    EXPECT_EQ(actions[3].parameters.at("cost_type"), "wheel_ticket");
    EXPECT_EQ(actions[4].parameters.at("duration"), "75");
    EXPECT_EQ(actions[4].parameters.at("session_spins"), "2");
    // 5 claimed less 2 spins leaves 3.
    EXPECT_EQ(actions[4].parameters.at("tickets"), "3");
}

TEST_F(LuckyWheelActionAnalyticsHandlerTest, TicketRequestsNameWhereTheyCameFrom) {
    // Three requests give two events: the shop's own call is placed as "button", the click on the
    // wheel's currency as "counter", and the click on "Soft" is not about tickets and sends
    // nothing.
    shop.ShowTicketsShop();
    buttons.Clicked.Invoke("Soft");
    buttons.Clicked.Invoke("Wheel_Spin");

    const std::vector<economy_testing::SentEvent> actions = Actions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].parameters.at("action"), "get_tickets");
    EXPECT_EQ(actions[0].parameters.at("placement"), "button");
    EXPECT_EQ(actions[1].parameters.at("placement"), "counter");
    // Only ShowTicketsShop opened the mini shop. The clicks were raised as bare events, so they
    // are reported without adding a request here.
    EXPECT_EQ(miniShop.shown, std::vector<std::string>{"Wheel_Spin"});
}

}  // namespace
}  // namespace lucky_wheel_testing
