/*
 * Runs the wheel's popup without a display, over real services and a small template built in code.
 * The constructor prepares configs, the template and a spawn hook; Build then creates the
 * services, binds them into the container and initializes them, so it has to run before Open. Open
 * asks the service for the popup, and the request passes through the spawner to the hook, which
 * instantiates the template under the canvas and injects its components from the container. Each
 * popup made is remembered, and Popup and Buttons reach into the newest one.
 */
#include "daily/lucky_wheel/support/LuckyWheelUiRig.h"

#include <nlohmann/json.hpp>

#include "daily/lucky_wheel/ui/LuckyWheelUiComponents.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UiSystem.h"

namespace lucky_wheel_testing {
namespace {

// The popup's own parts: the turning wheel with eight sectors, the pointer and the two buttons.
std::string PopupTemplate() {
    // Two texts grow side by side: items holds the sector objects and paths holds the references
    // to them. Both come from the same name and order, so entry 3 of the widget list is
    // wheel/turn/item3.
    std::string items;
    std::string paths;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "item" + std::to_string(i);
        items +=
            std::string(i == 0 ? "" : ",") + R"({"name": ")" + name +
            R"(", "components": [{"type": "RectTransform"}, {"type": "UILuckyWheelItemWidget", "fields": {
                     "rewardItemWidgetTemplate": "ui/lucky_wheel/reward_item", "rewardsContainer": "wheel/turn/)" +
            name +
            R"(/rewards"}}], "children": [{"name": "rewards", "components": [{"type": "RectTransform"}]}]})";
        paths += std::string(i == 0 ? "" : ",") + "\"wheel/turn/" + name + "\"";
    }
    // The paths in the fields start below the popup's root, and "." is the root itself. Renaming a
    // child means changing each path that passes through it. The show and hide times of 0.1 fit
    // within the 0.3 seconds that Open steps.
    return R"({"name": "wheel_popup", "components": [{"type": "RectTransform"},
        {"type": "Popup", "fields": {"showDuration": 0.1, "hideDuration": 0.1}},
        {"type": "UILuckyWheelPopup", "fields": {"spinAnimationWidget": "wheel", "buttonsController": "buttons",
                                                 "wheelWidgets": ["wheel/turn"]}}],
      "children": [
        {"name": "wheel", "components": [{"type": "RectTransform"},
            {"type": "UILuckyWheelSpinAnimationWidget", "fields": {"wheelTransform": "wheel/turn", "arrowTransform": "wheel/arrow"}}],
         "children": [{"name": "turn", "components": [{"type": "RectTransform"},
                          {"type": "UILuckyWheelItemsWidget", "fields": {"wheelItemWidgets": [)" +
           paths + R"(]}}], "children": [)" + items + R"(]},
                      {"name": "arrow", "components": [{"type": "RectTransform"}]}]},
        {"name": "buttons", "components": [{"type": "RectTransform"},
            {"type": "UILuckyWheelButtonsController", "fields": {"popup": ".", "spinButton": "buttons/spin",
                                                                 "getTicketsButton": "buttons/get"}}],
         "children": [{"name": "spin", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
                      {"name": "get", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]})";
}

}  // namespace

// The name is recorded before the hook runs, so a test can see a request that produced no popup.
// With no hook set the result is null.
platform::Popup* TemplatePopupSpawner::SpawnPopup(std::string_view popupName, bool) {
    spawned.emplace_back(popupName);
    return spawn ? spawn() : nullptr;
}

// Goes through SpawnPopup, so a shown popup is recorded once. A null result is handed back without
// a call to Show.
platform::Popup* TemplatePopupSpawner::ShowPopup(std::string_view popupName, bool withInjection) {
    platform::Popup* popup = SpawnPopup(popupName, withInjection);
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

LuckyWheelUiRig::LuckyWheelUiRig() : HeadlessUi("main_menu") {
    // The popup's component types go into the registry first, because the template names them and
    // is instantiated through that registry.
    brevok::App::LuckyWheel::UI::RegisterLuckyWheelUiComponents(_registry, _injectors);
    spins._claimSteps = {{app::ECostType::FREE, 5}, {app::ECostType::ADS, 3}};
    rewardsConfig = LuckyWheelRewardsConfig(
        [] {
            // Unlike EightSectors, each sector has weight 1, the jackpot s7 included, and the
            // amounts run from 10 to 17. The Soft gained therefore tells which sector was hit: 13
            // means s3.
            std::vector<LuckyWheelRewardConfig> sectors;
            for (int i = 0; i < 8; ++i) {
                sectors.emplace_back(
                    "s" + std::to_string(i), 1, i == 7,
                    project::Rewards::RewardDataList{
                        std::make_shared<project::Rewards::CurrencyRewardData>("Soft", 10 + i)});
            }
            return sectors;
        }(),
        10, 3);
    // Ignoring the remote config makes these local values the ones that count, which suits the
    // remote config that Build creates from a null source.
    wheelConfig =
        LuckyWheelConfig::Load(nlohmann::json::parse(R"({"ignore_remote_config": true, "is_enabled": true,
                                                                   "activate_from_level": 3})"),
                               "rig");
    // Parsed once here; the spawn hook instantiates the same template for each popup.
    popupTemplate = platform::Template::Parse(PopupTemplate(), "test/lucky_wheel_popup");
    objects.scene = &_scene;
    objects.assets = &_assets;
    objects.injectors = &_injectors;
    container = std::make_unique<platform::di::Container>();
    container->SetObjectContext(&objects);
    // The hook reads the container and the template when a popup is requested, not now, so the
    // bindings that Build adds later are in place by then. It captures the rig's address, so the
    // rig has to stay where it is.
    popups.spawn = [this]() -> platform::Popup* {
        platform::Templates templates(_registry);
        platform::GameObject* popup = templates.Instantiate(
            *popupTemplate, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, *container); });
        // A failed instantiation is passed on as null and is not added to made, so Popup keeps
        // pointing at the one before.
        if (popup == nullptr) {
            return nullptr;
        }
        made.push_back(popup);
        return popup->GetComponent<platform::Popup>();
    };
}

LuckyWheelUiRig::~LuckyWheelUiRig() {
    // A null reset means Build did not run and there is nothing to dispose. Otherwise the services
    // are disposed in the reverse of the order in which Build initialized them.
    if (reset != nullptr) {
        service->Dispose();
        availability->Dispose();
        reset->Dispose();
        tickets->Dispose();
        currency->Dispose();
    }
    // Destroys the canvas, and the popups under it, while the services injected into their
    // components still exist. The rig's members are destroyed after this body ends.
    platform::DestroyImmediate(_canvas.GetGameObject());
}

// Meant for one call per rig, after any changes to the configs: nothing built earlier is disposed
// first. The order follows the constructors, each of which takes objects made above it.
void LuckyWheelUiRig::Build() {
    economy = std::make_unique<skins_testing::GameEconomyRig>(store);
    economy->Start();
    runner = std::make_unique<app::SceneRoutinesRunner>(_scene);
    wheelCurrencies =
        std::make_unique<Quenby::Currencies::CurrenciesConfigs>(Quenby::Currencies::CurrenciesConfigs::Load(
            nlohmann::ordered_json::parse(R"({"currencies": [{"type": "Wheel_Spin", "default_amount": 0}]})"),
            "wheel rig"));
    wheelFactory = std::make_unique<Quenby::Currencies::CurrenciesFactory>(*wheelCurrencies, store);
    wheelManager = std::make_unique<Quenby::Currencies::CurrencyManager>(*wheelCurrencies, *wheelFactory);
    currency = std::make_unique<WheelSpinsCurrencyController>(*wheelManager, spins);
    dailyData = std::make_unique<WheelTicketsDailyDataProvider>(store);
    tickets = std::make_unique<WheelTicketsDailyService>(
        spins, *currency, *dailyData, economy->Get<Quenby::Currencies::CurrenciesAnalyticsBridge>(), store);
    resetData = std::make_unique<WheelSpinsFreeResetDataProvider>(store);
    reset =
        std::make_unique<WheelSpinsFreeResetService>(spins, *resetData, *runner, *tickets, economy->dateTime);
    order = std::make_unique<LuckyWheelRewardsDailyOrderService>(rewardsConfig, spins, store,
                                                                 economy->dateTime, nullptr, &random);
    pityData = std::make_unique<LuckyWheelPityDataProvider>(store);
    pity = std::make_unique<LuckyWheelPityService>(rewardsConfig, *pityData, store);
    view = std::make_unique<LuckyWheelRewardsViewProvider>(
        economy->rewardsView, economy->Get<project::Rewards::RewardsEntitiesProvider>());
    rewards = std::make_unique<LuckyWheelRewardsService>(
        *order, *view, economy->Get<project::Rewards::RewardsCollector>(), *pity, &random);
    transaction = std::make_unique<LuckyWheelSpinTransaction>(*currency, *tickets, *rewards, *view, store);
    ticketsShop = std::make_unique<LuckyWheelTicketsShopService>(miniShop);
    tutorials = std::make_unique<Dravik::Tutorials::TutorialSystem>(tutorialsConfigs, tutorialSteps, store);
    // Switched off before the starter is built, so the popup opens without a tutorial over it.
    tutorialConfig._isEnabled = false;
    tutorialStarter = std::make_unique<LuckyWheelSpinTutorialStarter>(tutorialConfig, *tutorials, *currency);
    service = std::make_unique<LuckyWheelService>(*order, popups, *reset, *tutorialStarter);
    spawner = std::make_unique<UI::UILuckyWheelRewardsSpawner>(_ui, *container);
    level = std::make_unique<brevok::Gameplays::GameplayDataController>(store);
    remote = std::make_unique<LuckyWheelRemoteConfig>(nullptr);
    wrapper = std::make_unique<LuckyWheelConfigWrapper>(*remote, wheelConfig);
    availability = std::make_unique<LuckyWheelAvailableStateProvider>(*level, *wrapper);
    showData = std::make_unique<LuckyWheelShowDataProvider>(store);
    window = std::make_unique<LuckyWheelShowWindowProvider>(*availability, *service, *showData, *currency,
                                                            *tickets);

    auto& c = *container;
    // Binds the rig's own objects, so what a test reads from the rig is what the popup's
    // components work on. The dereferences need the services to exist already, and the bindings
    // are complete before the container starts.
    c.BindInstance(*rewards);
    c.BindInstance(economy->Get<project::Rewards::RewardsEntitiesProvider>());
    c.BindInstance(animation);
    c.BindInstance(*transaction);
    c.BindInstance(*ticketsShop);
    c.BindInstance(vibrations);
    c.BindInstance(_tweens);
    c.BindInstance(*spawner);
    c.BindInstance(_ui);
    c.BindInstance(icons);
    c.Start();

    // Follows the dependencies: the reset acts on tickets, and tickets on currency. The service
    // comes last, once the others are ready to answer it.
    currency->Initialize();
    tickets->Initialize();
    reset->Initialize();
    availability->Initialize();
    service->Initialize();
}

// Gives the most recently spawned popup, or null before the first one.
UI::UILuckyWheelPopup* LuckyWheelUiRig::Popup() const {
    return made.empty() ? nullptr : made.back()->GetComponent<UI::UILuckyWheelPopup>();
}

// Needs a popup to have been spawned, because the result of Popup is dereferenced without a check.
UI::UILuckyWheelButtonsController& LuckyWheelUiRig::Buttons() const {
    return *Popup()->ButtonsController();
}

double LuckyWheelUiRig::Soft() {
    return economy->Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount();
}

// Steps 0.3 seconds after the request, longer than the template's show time of 0.1, so the popup
// is past its opening when the test goes on.
void LuckyWheelUiRig::Open(ELuckyWheelRequestPlacement placement) {
    service->ShowLuckyWheelPopup(placement);
    _stepper.StepSeconds(0.3);
}

}  // namespace lucky_wheel_testing
