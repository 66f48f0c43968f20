/*
 * Runs the booster opening screen by turning state machine changes into package animation, card
 * reveal, claim prompt and closing. Show stores the booster and its callbacks and triggers the
 * animator; the animator's named events go to the event handler, and OnStateChanged carries out
 * the steps this class owns. The card view reports back by changing the state, so the claim prompt
 * follows from CARDS_SHOWN and not from a direct call. Construct must come before Show, because it
 * creates the animator and makes the subscriptions.
 */
#include "skins/boosters/screen/UIBoosterController.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "skins/boosters/BoosterConfig.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterStylesConfig.h"
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"
#include "skins/boosters/screen/BoosterOpenVibrationsController.h"
#include "skins/boosters/screen/UIBoosterCardCollectionView.h"
#include "skins/boosters/screen/UIBoosterEventHandler.h"
#include "skins/boosters/screen/UIBoosterPackage.h"
#include "skins/boosters/screen/UIBoosterStateMachine.h"
#include "skins/boosters/screen/UIBoosterTextsMaterialSwitcher.h"
#include "skins/boosters/screen/UIExtraBooster.h"
#include "skins/boosters/screen/UIPackageOpener.h"

namespace brevok::Boosters {

void UIBoosterController::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBoosterController>(registry, "UIBoosterController")
        .Field("boosterEventHandler", &UIBoosterController::_boosterEventHandler)
        .Field("uiBoosterPackage", &UIBoosterController::_uiBoosterPackage)
        .Field("boosterCardCollectionView", &UIBoosterController::_boosterCardCollectionView)
        .Field("extraBooster", &UIBoosterController::_extraBooster)
        .Field("uiBoosterTextsMaterialSwitcher", &UIBoosterController::_uiBoosterTextsMaterialSwitcher)
        .Field("boosterStateMachine", &UIBoosterController::_boosterStateMachine)
        .Field("boosterAnimatorSpeedController", &UIBoosterController::_boosterAnimatorSpeedController)
        .Field("boosterVibrationsController", &UIBoosterController::_boosterVibrationsController)
        .Field("package", &UIBoosterController::_package)
        .Field("tapHint", &UIBoosterController::_tapHint)
        .Field("claim", &UIBoosterController::_claim)
        .Field("animator", &UIBoosterController::_animatorKey);
}

// Both are defaulted here, where Animator.h is included, because the smart pointer that holds the
// animator needs the complete type to destroy it.
UIBoosterController::UIBoosterController() = default;
UIBoosterController::~UIBoosterController() = default;

void UIBoosterController::Construct(BoosterConfigurator& boosterConfigurator,
                                    BoosterStylesConfig& boosterStylesConfig, platform::Assets& assets,
                                    platform::FrameLoop& loop) {
    _boosterConfigurator = &boosterConfigurator;
    _boosterStylesConfig = &boosterStylesConfig;
    // The animator is built before the state machine is listened to, so a state change always
    // finds it in place.
    BindAnimator(assets, loop);
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get()) {
        // This id and the ones below are kept because the handlers capture this and OnDestroy has
        // to remove them.
        _stateChanged = machine->StateChanged.Subscribe([this](EBoosterState state) { OnStateChanged(state); });
    }
    if (UIBoosterEventHandler* handler = _boosterEventHandler.Get()) {
        _heartbeat = handler->HeartbeatInvoked.Subscribe([this] {
            if (BoosterOpenVibrationsController* vibrations = _boosterVibrationsController.Get()) {
                vibrations->PlayHeartbeatVibration();
            }
        });
    }
    if (BoosterOpenVibrationsController* vibrations = _boosterVibrationsController.Get()) {
        vibrations->SetSpeedController(_boosterAnimatorSpeedController.Get());
    }
    if (UIExtraBooster* extra = _extraBooster.Get()) {
        // Both lambdas read the callback member when the event fires, so one subscription made
        // here serves the callbacks of every later Show.
        _extraStored = extra->OpenStoredRequested.Subscribe(
            [this](const std::string& id) { OnExtraBoosterRequested(_openStoredRequested, id); });
        _extraDirect = extra->OpenDirectRequested.Subscribe(
            [this](const std::string& id) { OnExtraBoosterRequested(_openDirectRequested, id); });
    }
}

void UIBoosterController::BindAnimator(platform::Assets& assets, platform::FrameLoop& loop) {
    std::shared_ptr<const platform::AnimatorController> controller;
    // A missing asset is logged and leaves the controller null; the animator is still created and
    // bound, so _animator is set after Construct either way.
    if (auto asset = assets.Load(_animatorKey)) {
        controller = platform::AnimatorController::Parse(asset->Bytes(), _animatorKey);
    } else {
        platform::Log::Error("UIBoosterController", "Construct",
                             _animatorKey + " is missing; the package cannot be opened");
    }
    _animator = std::make_unique<platform::Animator>(controller);
    // Scaled time, so a paused game pauses the screen; the speed controller hurries it.
    _animator->Attach(loop);
    platform::Ref<platform::GameObject> package = _package;
    // The animation writes its values by name, so this name and the ones bound below have to match
    // the properties used in the animator's asset. The setter resolves the captured Ref on each
    // call and does nothing when it yields null.
    _animator->BindProperty("packageScale", [package](float scale) {
        if (platform::GameObject* object = package.Get()) {
            object->GetTransform().SetLocalScale({scale, scale});
        }
    });
    _animator->BindProperty("packageAlpha", [package](float alpha) {
        if (platform::GameObject* object = package.Get()) {
            if (auto* group = object->GetComponent<platform::CanvasGroup>()) {
                group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
            }
        }
    });
    platform::Ref<UIBoosterPackage> packageView = _uiBoosterPackage;
    _animator->BindProperty("split", [packageView](float split) {
        // The opener is fetched on each call, since the package view may not have one yet; until
        // then the split value is dropped.
        if (UIBoosterPackage* view = packageView.Get(); view != nullptr && view->Opener() != nullptr) {
            view->Opener()->SetSplit(split);
        }
    });
    // These two setters capture this, which holds because the controller owns the animator and
    // detaches it from the loop in OnDestroy.
    _animator->BindProperty("tapHintAlpha", [this](float alpha) { SetAlpha(_tapHint, alpha); });
    _animator->BindProperty("claimAlpha", [this](float alpha) { SetAlpha(_claim, alpha); });
    _animationEvent = _animator->AnimationEvent.Subscribe([this](std::string_view name) { OnAnimationEvent(name); });
}

void UIBoosterController::SetAlpha(const platform::Ref<platform::CanvasGroup>& group, float alpha) const {
    if (platform::CanvasGroup* canvasGroup = group.Get()) {
        // An animated value may overshoot its range, so 1.2 is applied as 1 and -0.1 as 0.
        canvasGroup->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    }
}

// The handlers removed here capture this, so none may stay registered once the controller is gone.
// A source whose Ref yields null is skipped.
void UIBoosterController::OnDestroy() {
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get()) {
        machine->StateChanged.Unsubscribe(_stateChanged);
    }
    if (UIBoosterEventHandler* handler = _boosterEventHandler.Get()) {
        handler->HeartbeatInvoked.Unsubscribe(_heartbeat);
    }
    if (UIExtraBooster* extra = _extraBooster.Get()) {
        extra->OpenStoredRequested.Unsubscribe(_extraStored);
        extra->OpenDirectRequested.Unsubscribe(_extraDirect);
    }
    // The speed controller was handed this animator by reference and the frame loop drives it, so
    // it leaves both while it still exists.
    if (_animator) {
        if (BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get()) {
            speed->Remove(*_animator);
        }
        _animator->AnimationEvent.Unsubscribe(_animationEvent);
        _animator->Detach();
    }
}

// Names are compared exactly and any other name is ignored, so an event renamed in the animation
// has to be renamed here as well or its step no longer happens.
void UIBoosterController::OnAnimationEvent(std::string_view name) {
    UIBoosterEventHandler* handler = _boosterEventHandler.Get();
    if (handler == nullptr) {
        return;
    }
    if (name == "PackageShown") {
        handler->OnPackageShown();
    } else if (name == "PackageOpened") {
        handler->OnPackageOpened();
    } else if (name == "TapToClaimShown") {
        handler->OnTapToClaimShown();
    } else if (name == "PackageHeartbeat") {
        RaisePackageHeartbeat();
    }
}

// Only passes the beat to the handler. The vibration itself is played by the HeartbeatInvoked
// subscription made in Construct.
void UIBoosterController::RaisePackageHeartbeat() {
    if (UIBoosterEventHandler* handler = _boosterEventHandler.Get()) {
        handler->PackageHeartbeat();
    }
}

std::string UIBoosterController::CurrentId() const {
    return _currentBoosterConfig != nullptr ? _currentBoosterConfig->Id() : std::string();
}

void UIBoosterController::Show(const std::string& boosterId, int count, bool takeFromInventory, Opened opened,
                               Completed completed, OpenRequested openStoredRequested,
                               OpenRequested openDirectRequested) {
    platform::Log::Info("UIBoosterController", "Show",
                        fmt::format("UIBoosterController->Show booster with id: {0}, count: {1}", boosterId, count));
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get()) {
        // SHOWING falls into the default case of OnStateChanged, so this change starts no step
        // here while the fields below still belong to the previous opening.
        machine->ChangeState(EBoosterState::SHOWING);
    }
    _completed = std::move(completed);
    _opened = std::move(opened);
    _openStoredRequested = std::move(openStoredRequested);
    _openDirectRequested = std::move(openDirectRequested);
    // Without a configurator the config is null. A null config skips the styling, the extra
    // booster and the card reveal, while the package animation is still triggered.
    _currentBoosterConfig = _boosterConfigurator != nullptr ? _boosterConfigurator->GetBoosterConfig(boosterId) : nullptr;
    _currentBoosterCount = count;
    _takeFromInventory = takeFromInventory;
    // The claim prompt takes taps only once it is up.
    if (platform::CanvasGroup* claim = _claim.Get()) {
        claim->SetBlocksRaycasts(false);
    }
    if (UIExtraBooster* extra = _extraBooster.Get()) {
        // Only a booster that offers one more has a store slot to act for.
        const bool offered = _currentBoosterConfig != nullptr && _currentBoosterConfig->IsExtraBoosterEnabled();
        if (offered) {
            extra->Setup(boosterId);
        }
        extra->Hide();
        // The active flag also records the offer: ShowClaim shows the extra booster only if its
        // object is active.
        extra->GetGameObject().SetActive(offered);
    }
    if (BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get()) {
        speed->Reset();
        if (_animator) {
            // The animator belongs to the speed controller for the length of one opening;
            // OnComplete takes it out again, and OnDestroy does so if the screen goes away first.
            speed->Add(*_animator);
        }
    }
    ProcessBoosterConfig();
}

// Repeats the styling and the Continue trigger for the current booster, leaving the callbacks,
// count and speed as Show set them.
void UIBoosterController::ShowBooster() {
    ProcessBoosterConfig();
}

void UIBoosterController::ProcessBoosterConfig() {
    if (_currentBoosterConfig != nullptr && _boosterStylesConfig != nullptr) {
        const BoosterStyleConfig& style = _boosterStylesConfig->GetStyleConfig(_currentBoosterConfig->StyleId());
        if (UIBoosterTextsMaterialSwitcher* texts = _uiBoosterTextsMaterialSwitcher.Get()) {
            texts->SetOutlinedTextsColor(style);
        }
        if (UIBoosterPackage* package = _uiBoosterPackage.Get()) {
            package->Show(style, _currentBoosterCount);
        }
    }
    if (_animator) {
        // OnComplete switches the animator off, so a screen shown again has to enable it before
        // the trigger can take effect.
        _animator->SetEnabled(true);
        _animator->SetTrigger(platform::Animator::Hash(AnimationsKeys::Continue));
    }
}

void UIBoosterController::OnStateChanged(EBoosterState state) {
    // States without a case need no work from this class. SHOWING and SHOWING_CARDS are among
    // them, although this class is what sets them.
    switch (state) {
        case EBoosterState::START_OPENING:
            OnPackageClicked();
            break;
        case EBoosterState::OPENED:
            ShowBoosterCardCollection();
            break;
        case EBoosterState::CARDS_SHOWN:
            ShowClaim();
            break;
        case EBoosterState::CLOSE:
            OnComplete();
            break;
        default:
            break;
    }
}

// Runs when the state becomes START_OPENING, whatever led to that change; no input is read here.
void UIBoosterController::OnPackageClicked() {
    platform::Log::Info("UIBoosterController", "OnPackageClicked",
                        fmt::format("UIBoosterController->OnPackageClicked with id: {0}", CurrentId()));
    if (UIBoosterPackage* package = _uiBoosterPackage.Get()) {
        package->OpenPackage();
    }
    if (BoosterOpenVibrationsController* vibrations = _boosterVibrationsController.Get()) {
        vibrations->PlayOpenVibration();
    }
    if (_animator) {
        // A trigger stays set until a transition uses it, so a leftover Continue is cleared before
        // OpenPackage or it could push the animation on at a later point.
        _animator->ResetTrigger(platform::Animator::Hash(AnimationsKeys::Continue));
        _animator->SetTrigger(platform::Animator::Hash(AnimationsKeys::OpenPackage));
    }
}

void UIBoosterController::ShowBoosterCardCollection() {
    platform::Log::Info("UIBoosterController", "ShowBoosterCardCollection",
                        fmt::format("UIBoosterController->ShowBoosterCardCollection with id: {0}", CurrentId()));
    if (UIBoosterPackage* package = _uiBoosterPackage.Get()) {
        package->ShowCards();
    }
    if (BoosterOpenVibrationsController* vibrations = _boosterVibrationsController.Get()) {
        vibrations->PlayShowCardsVibration();
    }
    UIBoosterCardCollectionView* cards = _boosterCardCollectionView.Get();
    if (cards == nullptr || _currentBoosterConfig == nullptr) {
        return;
    }
    // The callbacks capture this Ref and not the controller, because the card view's routine holds
    // them over many frames and may still run them when the controller is gone.
    platform::Ref<UIBoosterStateMachine> machine = _boosterStateMachine;
    // Show starts the reveal without waiting for its end, so the opened callback below does not
    // mean that the cards have been seen. After a refused grant the reveal still runs through
    // SHOWING_CARDS to CARDS_SHOWN, so the claim prompt comes up and the screen can be left.
    const bool granted = cards->Show(
        *_currentBoosterConfig, _currentBoosterCount, _takeFromInventory,
        [machine] {
            if (UIBoosterStateMachine* states = machine.Get()) {
                states->ChangeState(EBoosterState::SHOWING_CARDS);
            }
        },
        [machine] {
            if (UIBoosterStateMachine* states = machine.Get()) {
                states->ChangeState(EBoosterState::CARDS_SHOWN);
            }
        });
    // Only boosters whose cards were granted count as opened.
    if (granted && _opened) {
        _opened(_currentBoosterCount);
    }
}

void UIBoosterController::ShowClaim() {
    platform::Log::Info("UIBoosterController", "ShowClaim",
                        fmt::format("UIBoosterController->ShowClaim with id: {0}", CurrentId()));
    if (_animator) {
        _animator->SetTrigger(platform::Animator::Hash(AnimationsKeys::ShowClaim));
    }
    if (platform::CanvasGroup* claim = _claim.Get()) {
        claim->SetBlocksRaycasts(true);
    }
    if (UIExtraBooster* extra = _extraBooster.Get(); extra != nullptr && extra->GetGameObject().ActiveSelf()) {
        extra->Show();
    }
}

void UIBoosterController::OnComplete() {
    platform::Log::Info("UIBoosterController", "OnComplete",
                        fmt::format("UIBoosterController->OnComplete with id: {0}", CurrentId()));
    // Hiding the cards also cancels a running reveal, so its CARDS_SHOWN change cannot arrive
    // after CLOSE and bring up the claim prompt on a closed screen.
    if (UIBoosterCardCollectionView* cards = _boosterCardCollectionView.Get()) {
        cards->Hide();
    }
    if (BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get()) {
        speed->Reset();
        if (_animator) {
            speed->Remove(*_animator);
        }
    }
    // A closed screen plays no further animation events: an opening cut short never opens.
    if (_animator) {
        _animator->SetEnabled(false);
    }
    if (UIExtraBooster* extra = _extraBooster.Get()) {
        extra->Hide();
    }
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // Show can store a new one without losing it, and a second CLOSE does not report twice. The
    // explicit clear is there because moving alone need not leave the member empty. It runs last,
    // when the screen is already closed down.
    if (auto completed = std::move(_completed)) {
        _completed = nullptr;
        completed();
    }
}

// The callback runs before the close is asked for, so the receiver knows which booster comes next
// by the time the completed callback is called. The close is requested even when no callback was
// given.
void UIBoosterController::OnExtraBoosterRequested(const OpenRequested& callback, const std::string& boosterId) {
    if (callback) {
        callback(boosterId);
    }
    if (UIBoosterEventHandler* handler = _boosterEventHandler.Get()) {
        handler->TryGoToCloseState();
    }
}

}  // namespace brevok::Boosters
