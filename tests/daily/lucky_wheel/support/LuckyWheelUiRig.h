// The wheel's services over the skins' economy rig on a headless UI, with a container that injects
// the wheel's components: a small popup template (the wheel, the spin and get-tickets buttons, the
// sectors), spawned by a popup spawner that records its spawns, and a mini shop that records its
// requests. Tests set the configs, then Build.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/project/SceneRoutinesRunner.h"
#include "battle/progress/GameplayDataController.h"
#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/config/LuckyWheelConfig.h"
#include "daily/lucky_wheel/config/LuckyWheelSpinAnimationConfig.h"
#include "daily/lucky_wheel/menu/LuckyWheelShowDataProvider.h"
#include "daily/lucky_wheel/menu/LuckyWheelShowWindowProvider.h"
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
#include "daily/lucky_wheel/ui/UILuckyWheelButtonsController.h"
#include "daily/lucky_wheel/ui/UILuckyWheelPopup.h"
#include "daily/lucky_wheel/ui/UILuckyWheelRewardsSpawner.h"
#include "economy/currencies/CurrenciesFactory.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/haptics/IHapticsDevice.h"
#include "platform/scene/Template.h"
#include "services/vibrations/IVibrationsWrapper.h"
#include "services/vibrations/VibrationsConfig.h"
#include "services/vibrations/VibrationsController.h"
#include "services/vibrations/VibrationsData.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/GameEconomyRig.h"
#include "support/HeadlessUi.h"

namespace lucky_wheel_testing {

using namespace brevok::App::LuckyWheel;

// Each request for the currency popup is recorded and answered with CANCEL, so a test can count
// how often the shop was asked for while the ticket balance stays as it was.
class RecordingMiniShop final : public brevok::MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return false; }
    // Every currency is offered here, so a tap without tickets gets as far as a recorded request
    // instead of stopping at an availability check.
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view) const override { return true; }
    // The id is taken by value so that the coroutine frame owns it, and is then moved into the
    // record. The body awaits nothing, so once it runs it finishes without needing a frame step.
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) override {
        requests.push_back(std::move(currencyId));
        co_return app::EUIFlowExitReason::CANCEL;
    }
    std::vector<std::string> requests;
};

// Gives every skin an empty icon name, which lets the icons provider below be built without any
// skin configs.
class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// Spawns the rig's popup template under the canvas, injected from the rig's container.
class TemplatePopupSpawner final : public brevok::Menu::IGamePopupDiSpawnService {
public:
    platform::Popup* SpawnPopup(std::string_view popupName, bool withInjection) override;
    platform::Popup* ShowPopup(std::string_view popupName, bool withInjection) override;
    using IPopupDiSpawnService::SpawnPopup;

    // A std::function is empty until assigned, and calling it in that state throws
    // std::bad_function_call, so it has to be set before anything calls it.
    std::function<platform::Popup*()> spawn;
    // Stays empty when a window request completes without a popup, which is how a test tells a
    // passed-by window from a shown one.
    std::vector<std::string> spawned;
};

// GoogleTest makes a new fixture object for each test, so saves, balances and popups don't carry
// over. A test works in a fixed order: fill the store and configs, call Build, adjust claims and
// tickets through the built services, then Open or run the window. Time moves only when the test
// steps it through the frame helpers inherited from HeadlessUi.
class LuckyWheelUiRig : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    LuckyWheelUiRig();
    ~LuckyWheelUiRig() override;

    // Call this before touching a service, because the unique_ptr members below start out null.
    // The window tests, for example, save the level first, call Build, and only then set the
    // claimed index through dailyData.
    void Build();
    // The popup of the last open, or null.
    [[nodiscard]] UI::UILuckyWheelPopup* Popup() const;
    // Returns a reference, so unlike Popup() it can't report that nothing is open; tests call Open
    // before using it.
    [[nodiscard]] UI::UILuckyWheelButtonsController& Buttons() const;
    // Reads the live balance rather than the saved one; a test that cares about persistence reads
    // store.committed as well.
    [[nodiscard]] int Tickets() const { return currency->Amount(); }
    [[nodiscard]] double Soft();
    // Waits out the show animation.
    void Open(ELuckyWheelRequestPlacement placement = ELuckyWheelRequestPlacement::CLICK);

    // The configs and the store are declared ahead of the services. Members are destroyed in
    // reverse order, so these outlive everything declared after them that may still refer to them.
    WheelSpinsCurrencyConfig spins;
    LuckyWheelRewardsConfig rewardsConfig;
    LuckyWheelConfig wheelConfig;
    LuckyWheelSpinAnimationConfig animation;
    LuckyWheelSpinTutorialStarterConfig tutorialConfig;

    skins_testing::CommitTrackingStore store;
    std::unique_ptr<skins_testing::GameEconomyRig> economy;
    std::unique_ptr<app::SceneRoutinesRunner> runner;
    // The fixed seed makes the random draws the same on each run, so a failing spin can be
    // repeated.
    platform::Random random{11};
    RecordingMiniShop miniShop;
    TemplatePopupSpawner popups;
    // Built from the store, so it must stay declared after it. Members are initialised in
    // declaration order, and the vibrations controller below needs this object and its config in
    // turn.
    Dravik::Vibrations::VibrationsData vibrationsData{store, false};
    Dravik::Vibrations::VibrationsConfig vibrationsConfig;
    Dravik::Vibrations::VibrationsController vibrations{vibrationsData, vibrationsConfig, nullptr, nullptr};
    Dravik::Tutorials::TutorialsConfigs tutorialsConfigs;
    Dravik::Tutorials::TutorialStepSystem tutorialSteps;
    std::unique_ptr<Dravik::Tutorials::TutorialSystem> tutorials;
    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsConfig iconsConfig;
    // Takes both the icons config and the skin icons, so those two have to stay declared above it.
    project::Rewards::RewardsIconsProvider icons{iconsConfig, skinIcons};

    // The services follow in the order of their dependencies, from currencies up to the window
    // provider. Destruction runs the other way, so the window goes first and the currencies last;
    // moving a member up or down could leave a service referring to one that is already gone.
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
    std::unique_ptr<LuckyWheelTicketsShopService> ticketsShop;
    std::unique_ptr<LuckyWheelSpinTutorialStarter> tutorialStarter;
    std::unique_ptr<LuckyWheelService> service;
    std::unique_ptr<UI::UILuckyWheelRewardsSpawner> spawner;
    std::unique_ptr<brevok::Gameplays::GameplayDataController> level;
    std::unique_ptr<LuckyWheelRemoteConfig> remote;
    std::unique_ptr<LuckyWheelConfigWrapper> wrapper;
    std::unique_ptr<LuckyWheelAvailableStateProvider> availability;
    std::unique_ptr<LuckyWheelShowDataProvider> showData;
    std::unique_ptr<LuckyWheelShowWindowProvider> window;

    // Declared after the services, so the object context and the container are torn down before
    // the instances they may refer to.
    platform::di::ObjectContext objects;
    std::unique_ptr<platform::di::Container> container;
    std::shared_ptr<const platform::Template> popupTemplate;
    // Raw pointers that this vector doesn't delete. Tests reach the popup on screen through
    // made.back(), which is valid only once something has been made.
    std::vector<platform::GameObject*> made;
};

}  // namespace lucky_wheel_testing
