// The wheel's services built by hand over one commit-tracking store, the skins' economy rig (which
// grants the rewards) and a wheel-ticket currency of its own, with a manual local clock and a
// scene routines runner stepped by a frame stepper. Tests set the configs, then Build; Restart
// rebuilds every service over the committed store, as a new app run after a kill would.
#pragma once

#include <memory>
#include <vector>

#include "app/project/SceneRoutinesRunner.h"
#include "daily/lucky_wheel/analytics/LuckyWheelActionAnalyticsHandler.h"
#include "daily/lucky_wheel/rewards/LuckyWheelPityDataProvider.h"
#include "daily/lucky_wheel/rewards/LuckyWheelPityService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsDailyOrderService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsViewProvider.h"
#include "daily/lucky_wheel/rewards/LuckyWheelSpinTransaction.h"
#include "daily/lucky_wheel/service/LuckyWheelService.h"
#include "daily/lucky_wheel/service/LuckyWheelSpinTutorialStarter.h"
#include "daily/lucky_wheel/tickets/LuckyWheelTicketsShopService.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyConfig.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetDataProvider.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyDataProvider.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "economy/currencies/CurrenciesFactory.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneManager.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/GameEconomyRig.h"
#include "support/FrameStepper.h"

namespace lucky_wheel_testing {

using namespace brevok::App::LuckyWheel;

// A sector granting amount Soft.
LuckyWheelRewardConfig SoftSector(std::string id, int weight, int amount, bool isJackpot = false);
// count sectors "s0".."s<count-1>" granting 10 Soft each, weight 1 but the last: the jackpot, of
// weight 0, so only the pity cycle or a forced id lands on it.
LuckyWheelRewardsConfig EightSectors(int pitySpinsCount = 10, int count = 8);

class LuckyWheelRig {
public:
    LuckyWheelRig();
    ~LuckyWheelRig();

    // Builds (or rebuilds over the committed store) every service and runs the initialize hooks.
    void Build();
    // A new run after a kill: the live store is replaced by what was committed, then Build.
    void Restart();
    void Dispose();

    [[nodiscard]] int Soft();
    [[nodiscard]] int CommittedTickets() const;
    [[nodiscard]] double CommittedSoft() const;
    // Advances the local clock and steps the frames of that time (capped at a few frames).
    void Advance(double seconds);

    // The local time of the first Build; later builds keep the clock where it is.
    app::DateTime startTime = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0);
    WheelSpinsCurrencyConfig spins;
    LuckyWheelRewardsConfig rewardsConfig = EightSectors();
    LuckyWheelSpinTutorialStarterConfig tutorialConfig;

    skins_testing::CommitTrackingStore store;
    std::unique_ptr<skins_testing::GameEconomyRig> economy;
    testing_support::FrameStepper stepper;
    platform::SceneManager scenes{stepper.Loop()};
    platform::Scene* scene = nullptr;
    std::unique_ptr<app::SceneRoutinesRunner> runner;
    platform::Random random{7};

    std::unique_ptr<Quenby::Currencies::CurrenciesConfigs> wheelCurrencies;
    std::unique_ptr<Quenby::Currencies::CurrenciesFactory> wheelFactory;
    std::unique_ptr<Quenby::Currencies::CurrencyManager> wheelManager;
    std::unique_ptr<WheelSpinsCurrencyController> currency;
    std::unique_ptr<WheelTicketsDailyDataProvider> dailyData;
    std::unique_ptr<WheelTicketsDailyService> tickets;
    std::unique_ptr<WheelSpinsFreeResetDataProvider> resetData;
    std::unique_ptr<WheelSpinsFreeResetService> reset;
    std::unique_ptr<LuckyWheelRewardsDailyOrderService> order;
    std::unique_ptr<LuckyWheelPityDataProvider> pityData;
    std::unique_ptr<LuckyWheelPityService> pity;
    std::unique_ptr<LuckyWheelRewardsViewProvider> view;
    std::unique_ptr<LuckyWheelRewardsService> rewards;
    std::unique_ptr<LuckyWheelSpinTransaction> transaction;

private:
    void Release();
    bool _initialized = false;
};

}  // namespace lucky_wheel_testing
