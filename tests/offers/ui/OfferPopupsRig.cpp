/*
 * Runs the offer popup flow without the shipped popup templates: the constructor wires the offer
 * UI over the rig's container, and CodePopups builds bare popup objects in code whenever one is
 * asked for. A test first makes its offers ready, then enters the menu, and then closes the offer
 * popup or answers the confirmation through the last ones spawned. Each of these steps runs some
 * frames, so that the queued work has time to happen before the test looks at the result.
 */
#include "OfferPopupsRig.h"

#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "offers/system/IOfferUIConfig.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferSystemConfig.h"
#include "offers/system/OfferSystemWindowQueue.h"
#include "offers/system/OfferUiModelFactory.h"
#include "offers/ui/OfferUIComponents.h"
#include "offers/ui/OfferUIInstaller.h"
#include "offers/ui/UIDoNotMissOutView.h"
#include "offers/ui/UIOfferButtonsPresenter.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "offers/ui/UIOfferPopup.h"
#include "platform/audio/SoundOnClick.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UiInstaller.h"

namespace offers_tests {

using namespace brevok::OfferSystem;
using namespace brevok::OfferSystem::UI;

// Records every requested name, even one that then fails, and returns null for names listed in
// unknown so that tests can play a missing popup. The flag for injection has no effect here.
platform::Popup* CodePopups::SpawnPopup(std::string_view popupName, bool) {
    spawned.emplace_back(popupName);
    for (const std::string& name : unknown) {
        if (name == popupName) {
            return nullptr;
        }
    }
    platform::GameObject& object = _scene.CreateObject(std::string(popupName), &_root);
    auto& popup = object.AddComponent<platform::Popup>();
    object.AddComponent<UIOfferInteractableController>();
    if (popupName == UIDoNotMissOutView::POPUP_NAME) {
        // The panel and its two buttons exist before Construct runs on the view;
        // AnswerConfirmation later clicks the buttons that the view hands out.
        platform::GameObject& panel = _scene.CreateObject("panel", &object);
        _scene.CreateObject("close", &panel).AddComponent<platform::Button>();
        _scene.CreateObject("restore", &panel).AddComponent<platform::Button>();
        lastConfirmation = &object.AddComponent<UIDoNotMissOutView>();
        lastConfirmation->Construct();
        return &popup;
    }
    // Every offer popup overwrites these pointers, so they mean the latest one only.
    lastCloser = &object.AddComponent<ClosingWidget>();
    lastOfferPopup = &object.AddComponent<UIOfferPopup>();
    lastOfferPopup->Construct();
    return &popup;
}

platform::Popup* CodePopups::ShowPopup(std::string_view popupName, bool withInjection) {
    platform::Popup* popup = SpawnPopup(popupName, withInjection);
    // An unknown popup is passed on as null and not shown.
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

// Component types come first, then the data for each offer, then the container. Every offer gets a
// product under its own id and a UI config with the starter popup and no styles.
OfferPopupsRig::OfferPopupsRig(std::vector<OfferSpec> specs, int maxInARow)
    : HeadlessUi("offers"), rig(specs) {
    RegisterOfferUIComponents(_registry, _injectors);
    brevok::Store::UILocalizedTimerWidget::Register(_registry, _injectors);
    platform::SoundOnClick::Register(_registry, _injectors);
    _ui.GetLocalization().LoadFolder(_assets.Root() / "localization");
    rig.Get<OfferSystemConfig>().SetMaxOffersInQueueToShow(maxInARow);
    for (const OfferSpec& spec : specs) {
        rig.purchases.AddProduct(spec.iapId);
        _uiConfigs.emplace_back(spec.id, "UIStarterOfferPopup", "ui/offers/UIStarterOfferButton",
                                std::vector<OfferUIConfig::StyleConfig>{});
    }
    // Separate roots for the menu and the popups, so that the destructor can remove exactly what
    // this rig put on the canvas.
    _menuRoot = &_scene.CreateObject("MainMenu", &_canvas.GetGameObject());
    _popupRoot = &_scene.CreateObject("Popups", &_canvas.GetGameObject());
    popups = std::make_unique<CodePopups>(_scene, *_popupRoot);

    _objects.scene = &_scene;
    _objects.assets = &_assets;
    _objects.injectors = &_injectors;
    // A child of the rig's container, so the UI bindings are added on top of the offer system
    // without changing it.
    _offers = rig.Container().CreateSubContainer();
    platform::di::Container& c = *_offers;
    c.SetObjectContext(&_objects);
    platform::InstallUi(c, _ui);
    // Runs after the list is complete, so no config is added once the first has been bound.
    for (OfferUIConfig& config : _uiConfigs) {
        c.BindInstance<IOfferUIConfig>(config);
    }
    c.Bind<OfferUiModelFactory>().AsSingle();
    c.BindInstance(slot);
    OfferUIInstaller::InstallBindings(c);
    // The code-made popups stand in for the spawner over this container.
    c.BindInstance<brevok::Menu::IGamePopupDiSpawnService>(*popups);
    // Started last, when every binding is in place.
    c.Start();
}

// The objects go first and the container after them, so that components injected from it are gone
// before its services are disposed.
OfferPopupsRig::~OfferPopupsRig() {
    platform::DestroyImmediate(*_menuRoot);
    platform::DestroyImmediate(*_popupRoot);
    _offers->Dispose();
}

// Advances the scene and the rig's stepper in turn, one step per frame, so that neither runs ahead
// of the other.
void OfferPopupsRig::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame(1);
        rig.stepper.Step(1);
    }
}

// Sets the state on the trackers directly instead of meeting real conditions, then gives the
// system two frames to notice.
void OfferPopupsRig::Ready() {
    for (auto& [id, tracker] : rig.trackers.controllers) {
        tracker->state = EOfferConditionState::CAN_BE_SHOWN;
    }
    Frames(2);
}

// Asks for the window as the menu would. The callback counts completions, so a test can tell
// whether the queue finished and that it did so once.
void OfferPopupsRig::EnterMenu() {
    Get<OfferSystemWindowQueue>().RequestShowWindow([this] { ++windowCompletions; }, "menu_view");
    Frames(30);
}

// Needs an offer popup to have been spawned before, as the pointer is used unchecked.
void OfferPopupsRig::CloseOfferPopup(brevok::UIKit::EOfferPopupCloseReason reason) {
    popups->lastCloser->RequestClose(reason);
    Frames(30);
}

// True clicks the confirmation's close button, false the one that brings the previous popup back.
// A confirmation must have been spawned first.
void OfferPopupsRig::AnswerConfirmation(bool shouldClose) {
    UIDoNotMissOutView& view = *popups->lastConfirmation;
    (shouldClose ? view.CloseButton() : view.RestorePreviousPopupButton())->Click();
    Frames(30);
}

UIOfferButtonsPresenter& OfferPopupsRig::MakeButtonsPresenter() {
    auto& presenter = _menuRoot->AddComponent<UIOfferButtonsPresenter>();
    // The component is added directly, so its dependencies are handed over here by hand.
    _offers->Inject(presenter);
    return presenter;
}

// Gives the reasons in the order of the events and skips other actions. A missing action, or a
// show event without a reason, makes at() throw instead of passing unnoticed.
std::vector<std::string> OfferPopupsRig::ShowReasons() const {
    std::vector<std::string> reasons;
    for (const auto& event : rig.OfferEvents()) {
        if (event.parameters.at("action") == "show") {
            reasons.push_back(event.parameters.at("reason"));
        }
    }
    return reasons;
}

}  // namespace offers_tests
