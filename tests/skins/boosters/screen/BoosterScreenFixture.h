// The opening screen from its shipped template over the inventory rig, as the game binds it: the
// booster "booster_1" (the extra booster offered; the store's blue slot sells it) always drops 3
// fragments of "scout" and 50 Soft, "booster_2" the same without the offer, "booster_3" drops "fort" (not a default skin) instead; "booster_9" gives nine Soft cards; the screen's timings are short and known; the card
// templates are the shipped ones. The screen's own services (clock, frame loop, assets, tweens,
// icons, the card factory, the recorded coin flights) live in a child container on the test's
// clock; the booster slot's services are bound as the store binds them, with a stand-in reward
// button. The fixture steps until a state is reached, and taps and closes as the buttons do.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/rewards/ui/IRewardFxPlayer.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/rewards/ui/RewardsUiInstaller.h"
#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/ObjectContext.h"
#include "platform/ui/Button.h"
#include "skins/boosters/BoosterConfigCollection.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/BoosterPlacementsConfig.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/BoosterStylesConfig.h"
#include "skins/boosters/BoostersAssetInstaller.h"
#include "skins/boosters/BoostersConfigsAssetInstaller.h"
#include "skins/boosters/UIBoosterIcon.h"
#include "skins/boosters/screen/BoosterCardFactory.h"
#include "skins/boosters/screen/BoosterScreenComponents.h"
#include "skins/boosters/screen/UIBoosterCardCollectionView.h"
#include "skins/boosters/screen/UIBoosterController.h"
#include "skins/boosters/screen/UIBoosterEventHandler.h"
#include "skins/boosters/screen/UIBoosterStateMachine.h"
#include "skins/boosters/screen/UIOpenBoostersPopup.h"
#include "skins/boosters/store/BoosterStoreComponents.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"
#include "skins/boosters/store/BoosterSlotsFixture.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/support/InventoryRig.h"
#include "support/HeadlessUi.h"

namespace booster_screen_testing {

// Takes the place of the coin flights and notes each currency flight as text, so 50 Soft becomes
// "Soft 50". Sprite flights are accepted and not recorded.
class RecordingFx final : public project::Rewards::IRewardFxPlayer {
public:
    void PlayCurrency(glm::vec2, std::string_view currencyId, int amount) override {
        flights.push_back(std::string(currencyId) + " " + std::to_string(amount));
    }
    void PlaySprite(glm::vec2, std::string_view, int) override {}
    std::vector<std::string> flights;
};

// Answers every skin with an empty icon name, so a fragments card gets no picture from this
// source.
class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// Accepts the calls of the reward button interface and does nothing with them; no test can read a
// result from it.
class SilentRewardButton final : public brevok::Inventory::IInventoryRewardButton {
public:
    void ChangeState(bool) override {}
    void SetItemData(std::string, std::string) override {}
};

// The result does not depend on the seed: both rows have pity 1 and so are due on every open, the
// two rolls have room for exactly these two, and each amount range has equal ends. Another row
// with pity 1 would need a higher roll count.
inline brevok::Boosters::BoosterConfig FixedBooster(const char* id, bool extraBooster, const char* skin = "scout") {
    using brevok::Boosters::BoosterDropRewardData;
    using project::Rewards::ERewardType;
    return brevok::Boosters::BoosterConfig(
        id, extraBooster, "blue",
        brevok::Boosters::BoosterDropsData(
            {2, 2}, {BoosterDropRewardData(ERewardType::CURRENCY, "Soft", {50, 50}, 1, 1),
                     BoosterDropRewardData(ERewardType::SKIN_FRAGMENTS, skin, {3, 3}, 1, 1)}));
}

// Nine Soft cards: three rows, taller than the screen's cards view.
inline brevok::Boosters::BoosterConfig NineCardsBooster() {
    std::vector<brevok::Boosters::BoosterDropRewardData> rows;
    // The amounts run from 10 to 18, so each card can be told from the others, and one booster
    // adds 126 Soft in all. Nine rows with pity 1 fill the nine rolls.
    for (int i = 0; i < 9; ++i) {
        rows.emplace_back(project::Rewards::ERewardType::CURRENCY, "Soft", brevok::Boosters::BoosterRange{10 + i, 10 + i},
                          1, 1);
    }
    return brevok::Boosters::BoosterConfig("booster_9", false, "blue",
                                           brevok::Boosters::BoosterDropsData({9, 9}, std::move(rows)));
}

// The constructor prepares the services, and Open or Spawn then makes the screen. State,
// StepUntil, Tap, Close and Cards go through the current popup, which is null until one of those
// two has run. Time moves only as the test steps frames.
class BoosterScreenFixture : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    using EBoosterState = brevok::Boosters::EBoosterState;

    BoosterScreenFixture() : HeadlessUi("boosters") {
        // Component types are registered under the names that templates use, so all of this has to
        // come before Spawn instantiates one.
        brevok::Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        project::Rewards::RegisterRewardsUiComponents(_registry, _injectors);
        brevok::Store::RegisterStoreUiComponents(_registry, _injectors);
        brevok::Boosters::RegisterBoosterStoreComponents(_registry, _injectors);
        brevok::Boosters::RegisterBoosterScreenComponents(_registry, _injectors);
        brevok::Boosters::UIBoosterIcon::Register(_registry, _injectors);
        Dravik::Tooltips::UITooltipParams::Register(_registry);
        _registry.Register<booster_slots_testing::StandInRewardButton>("UICommonGetRewardByAdWithSkipitsButtonWidget")
            .Field("placement", &booster_slots_testing::StandInRewardButton::placement)
            .Field("itemType", &booster_slots_testing::StandInRewardButton::itemType)
            .Field("itemId", &booster_slots_testing::StandInRewardButton::itemId);
        _registry.Register<SilentRewardButton>("UIInventoryRewardButton");
        _ui.GetLocalization().LoadFolder(_assets.Root() / "localization");

        // One object context serves both containers, the rig's and the screen's, so objects made
        // through either share the scene, the assets and the injectors.
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        platform::di::Container& c = _rig.economy.Container();
        c.SetObjectContext(&_objects);
        // These go into the rig's own container and not the screen's, and they have to be there
        // before the rig is started further down.
        c.BindInstance<Quenby::Currencies::ICurrencyStoreRoute>(_route);
        c.Bind<Quenby::Currencies::CurrencyButtonClickService>().AsSingle();
        c.BindInstance(_tooltips);
        c.Bind<brevok::Boosters::BoosterStoreSlotStateService>().AsSingle();
        _tooltips.SetView(&_tooltipView);
        // Only booster_1 has the extra booster flag. The fallback drops the same as booster_2, so
        // an undefined id would still open with known contents.
        brevok::Boosters::BoostersConfigsAssetInstaller(
            brevok::Boosters::BoosterConfigCollection({FixedBooster("booster_1", true), FixedBooster("booster_2", false),
                                                       FixedBooster("booster_3", false, "fort"), NineCardsBooster()},
                                                      FixedBooster("fallback", false)),
            brevok::Boosters::BoosterPlacementsConfig())
            .InstallBindings(c);
        // The settings have to be complete before the installer below receives them.
        _settings._uiSkinBoosterCard = "ui/boosters/skin_card";
        _settings._uiCurrencyBoosterCard = "ui/boosters/currency_card";
        // All waits are fractions of a second, so that a whole opening fits well within the
        // default limit of StepUntil. The values differ for ordinary and special cards, which lets
        // a test tell the two pauses apart.
        _settings._timeBetweenCardsShows = 0.2f;
        _settings._timeBetweenSpecialCardsShows = 0.4f;
        _settings._delayBeforeCardsShown = 0.3f;
        _settings._delayBeforeAutoScroll = 0.2f;
        _settings._delayBeforeStarCardCounter = 0.1f;
        _settings._boosterCardCounterDuration = 0.2f;
        _settings._timeBoost = 5.0f;
        _settings._isNewBadgeEnabled = true;
        // Blue is the only style defined, and every booster above uses it. A booster added with
        // another style would get the empty fallback style.
        brevok::Boosters::BoostersAssetInstaller(
            _settings,
            brevok::Boosters::BoosterStylesConfig(
                {brevok::Boosters::BoosterStyleConfig("blue", {}, platform::Color{20, 60, 200, 255}, "", "#102040")},
                {}),
            7)
            .InstallBindings(c);
        // The slot is filled before the start, so whatever reads the group at start finds it:
        // booster_blue sells booster_1 for 30 of the hard currency.
        auto& slots = _rig.Get<brevok::Store::BoostersStoreGroupConfig>();
        slots.SetGroupId("Boosters");
        slots.SetBalance({{"booster_blue", "booster_1", app::ECostType::HARD, 30}});
        // Comes after the last binding and the last balance change made to this container.
        _rig.Start();

        // A child container: it adds the screen's services and takes the inventory, configs and
        // currencies from the rig's container above it.
        _screen = c.CreateSubContainer();
        _screen->SetObjectContext(&_objects);
        // The clock and the loop are those of the test's stepper, so animations and delays advance
        // by stepped frames and not by real time.
        _screen->BindInstance(_stepper.Clock());
        _screen->BindInstance(_stepper.Loop());
        _screen->BindInstance(_assets);
        _screen->BindInstance(_tweens);
        _screen->BindInstance<project::Rewards::IRewardFxPlayer>(_fx);
        _screen->BindInstance<project::Rewards::ISkinRewardIcons>(_skinIcons);
        _screen->BindInstance(_icons);
        _screen->Bind<project::Rewards::RewardsIconsProvider>().AsSingle();
        // Bound under its interfaces as well as its own type. NonLazy asks for it to be created
        // without waiting for a first request.
        _screen->BindInterfacesAndSelfTo<brevok::Boosters::BoosterCardFactory>().AsSingle().NonLazy();
        _screen->Start();
    }
    ~BoosterScreenFixture() override {
        // The screens under the canvas use services from the child container, so they are
        // destroyed before that container is disposed of.
        platform::DestroyImmediate(_canvas.GetGameObject());
        _screen->Dispose();
    }

    // A new screen from the shipped template.
    brevok::Boosters::UIOpenBoostersPopup& Spawn() {
        // Made through the child container, so the popup's components are injected with the
        // screen's services as well as the rig's.
        platform::GameObject* made =
            _ui.Instantiate("ui/boosters/open_boosters_popup", _canvas.GetGameObject(), _screen.get());
        EXPECT_NE(made, nullptr);
        _popup = made->GetComponent<brevok::Boosters::UIOpenBoostersPopup>();
        // Subscribed before anything is shown, so the changes that Show causes are recorded as
        // well. The list holds changes only: the state the machine is in at this point is not
        // added.
        _popup->Controller()->StateMachine()->StateChanged.Subscribe(
            [this](EBoosterState state) { states.push_back(state); });
        return *_popup;
    }

    // Spawns and shows count boosters of id.
    brevok::Boosters::UIOpenBoostersPopup& Open(const std::string& id, int count, bool takeFromInventory = true) {
        // The callbacks only record. A request for a further booster lands in one of the two
        // lists, stored or direct, and opens nothing; a test that wants the next screen has to
        // call Open again. The counts and lists run on over several screens in one test.
        Spawn().Show(
            id, count, takeFromInventory, [this](int opened) { openedCounts.push_back(opened); },
            [this] { ++completed; }, [this](const std::string& next) { storedRequests.push_back(next); },
            [this](const std::string& next) { directRequests.push_back(next); });
        return *_popup;
    }

    [[nodiscard]] EBoosterState State() const { return _popup->Controller()->StateMachine()->CurrentState(); }
    // Steps frames until the state is reached; false after seconds without it.
    bool StepUntil(EBoosterState state, double seconds = 10.0) {
        // Counts test time in frames of a sixtieth of a second, so the default of 10 seconds is
        // about 600 frames and takes no real waiting.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            // Checked before stepping, so a state already reached costs no frame. A state entered
            // and left within a single frame is missed here but still shows up in the states list.
            if (State() == state) {
                return true;
            }
            Frame();
        }
        // The last frame was stepped after the last check in the loop, so its result has to be
        // looked at once more.
        return State() == state;
    }
    // Raises the button's click event directly, without a pointer or a position on the screen.
    // Close does the same.
    void Tap() { _popup->Controller()->EventHandler()->TapButton()->Clicked.Invoke(); }
    void Close() { _popup->Controller()->EventHandler()->CloseButton()->Clicked.Invoke(); }
    brevok::Boosters::UIBoosterCardCollectionView& Cards() { return *_popup->Controller()->CardCollection(); }

    // Taken from the rig's container, so tests read the same inventory that the screen takes
    // boosters from.
    brevok::Boosters::BoosterInventoryService& Inventory() {
        return _rig.Get<brevok::Boosters::BoosterInventoryService>();
    }
    // The current balance, not the gain from an opening. Compare it with a value read beforehand.
    double Soft() { return _rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount(); }
    int ScoutFragments() { return _rig.Get<brevok::Skins::FragmentsController>().GetFragmentsAmountFor("scout"); }

    std::vector<EBoosterState> states;
    std::vector<int> openedCounts;
    std::vector<std::string> storedRequests;
    std::vector<std::string> directRequests;
    int completed = 0;

    // The order of the members matters. The containers hold the context, the store, the settings
    // and the recorders, so these are declared first and destroyed last; the child container comes
    // after the rig, and goes before it.
    platform::di::ObjectContext _objects;
    platform::InMemorySettingsStore _store;
    booster_slots_testing::RecordingRoute _route;
    booster_slots_testing::RecordingTooltips _tooltipView;
    Dravik::Tooltips::TooltipSystem _tooltips;
    brevok::Boosters::BoosterSettings _settings;
    RecordingFx _fx;
    NoSkinIcons _skinIcons;
    project::Rewards::RewardsIconsConfig _icons;
    skins_testing::InventoryRig _rig{_store};
    std::unique_ptr<platform::di::Container> _screen;
    // Not owned: the object belongs to the canvas and is destroyed with it. After a second Spawn
    // this points to the newer screen, and the helpers above act on that one.
    brevok::Boosters::UIOpenBoostersPopup* _popup = nullptr;
};

}  // namespace booster_screen_testing
