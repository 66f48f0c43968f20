/*
 * Runs one timed offer and turns its outcome into a single true or false for whoever awaits Show.
 * The popup's ShowStarted event resets the state and starts the draining tween; from there a
 * granted reward, the refuse button or the time-out settles the answer through TrySetAnswer, where
 * later answers are dropped. Reward button events pause and resume the clock around an ad. The
 * tweens carry this component as their target, so one Kill(this) stops the drain and the delayed
 * refusal together. Settling the answer doesn't close the popup; that takes a call to Hide.
 */
#include "menu/reinforcements/UIReinforcementPopup.h"

#include "menu/reinforcements/Skydiver.h"
#include "menu/reinforcements/UIReinforcementRewardButton.h"
#include "menu/ui_kit/UIContainerAnimation.h"
#include "menu/ui_kit/UICustomFillBar.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UiSystem.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Menu {
namespace {

constexpr std::string_view AskForHelp = "ask_for_help";
constexpr std::string_view AskForHelpNegative = "ask_for_help_negative";
constexpr std::string_view AskForHelpReceived = "ask_for_help_received";

}  // namespace

void UIReinforcementPopup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIReinforcementPopup>("UIReinforcementPopup")
        .Field("adButtons", &UIReinforcementPopup::_adButtons)
        .Field("skydivers", &UIReinforcementPopup::_skydivers)
        .Field("fillBar", &UIReinforcementPopup::_fillBar)
        .Field("hideAfterSec", &UIReinforcementPopup::_hideAfterSec)
        .Field("noThanksContainer", &UIReinforcementPopup::_noThanksContainer)
        .Field("noThanksButton", &UIReinforcementPopup::_noThanksButton)
        .Field("noThanksButtonAnimation", &UIReinforcementPopup::_noThanksButtonAnimation);
}

// Looks the node up on each call and gives null for an empty path, a missing node or a missing
// component. Callers skip the part then, so a template may leave out any of them.
template <class T>
T* UIReinforcementPopup::Part(const std::string& path) const {
    platform::GameObject* node = path.empty() ? nullptr : GetGameObject().Find(path);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

platform::TweenManager* UIReinforcementPopup::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

std::vector<UIReinforcementRewardButton*> UIReinforcementPopup::RewardButtons() const {
    std::vector<UIReinforcementRewardButton*> buttons;
    // Buttons whose reference has gone empty are left out, so the result can be shorter than the
    // template's list.
    for (const ButtonSubscriptions& entry : _buttonSubscriptions) {
        if (UIReinforcementRewardButton* button = entry.Button.Get()) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void UIReinforcementPopup::Awake() {
    Wire();
}

// A spawned popup stays inactive until its first show, so Show wires it too.
void UIReinforcementPopup::Wire() {
    if (_wired) {
        return;
    }
    // Set first so that Show followed by Awake, or the reverse, subscribes once. A second
    // subscription would run each handler twice.
    _wired = true;
    if (auto* popup = GetGameObject().GetComponent<platform::Popup>()) {
        _uiPopup = platform::Ref<platform::Popup>(*popup);
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideStarted = popup->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
    if (auto* refuse = Part<platform::Button>(_noThanksButton)) {
        _refuseButton = platform::Ref<platform::Button>(*refuse);
        _refused = refuse->Clicked.Subscribe([this] { Refuse(); });
    }
    for (const std::string& path : _adButtons) {
        auto* button = Part<UIReinforcementRewardButton>(path);
        if (button == nullptr) {
            continue;
        }
        ButtonSubscriptions entry;
        entry.Button = platform::Ref<UIReinforcementRewardButton>(*button);
        // A success arrives as RewardRequested and is handled there. RewardIssued follows with the
        // same result, so its handler below acts on failure alone.
        entry.Requested = button->RewardRequested.Subscribe([this] { OnRewardGranted(); });
        entry.Preparing = button->RewardPreparationStarted.Subscribe([this] { OnAdStarted(); });
        entry.Issued = button->RewardIssued.Subscribe([this](bool success) {
            if (!success) {
                OnAdFailed();
            }
        });
        _buttonSubscriptions.push_back(entry);
    }
}

void UIReinforcementPopup::OnDestroy() {
    // Tweens go first, since their callbacks capture this and a late one would run on a destroyed
    // component.
    if (platform::TweenManager* tweens = Tweens()) {
        tweens->Kill(this);
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->HideStarted.Unsubscribe(_hideStarted);
    }
    if (platform::Button* refuse = _refuseButton.Get()) {
        refuse->Clicked.Unsubscribe(_refused);
    }
    for (ButtonSubscriptions& entry : _buttonSubscriptions) {
        if (UIReinforcementRewardButton* button = entry.Button.Get()) {
            button->RewardRequested.Unsubscribe(entry.Requested);
            button->RewardPreparationStarted.Unsubscribe(entry.Preparing);
            button->RewardIssued.Unsubscribe(entry.Issued);
        }
    }
    _buttonSubscriptions.clear();
    // A popup destroyed before its answer reports a refusal rather than leaving its caller waiting.
    TrySetAnswer(false);
}

platform::Task<bool> UIReinforcementPopup::Show() {
    // Must come before the popup opens, or its ShowStarted event would find no handler and the
    // time would never start.
    Wire();
    // Each showing gets a fresh source, because one that has been answered can't take a second
    // result.
    _showingCompletionSource.emplace();
    platform::Task<bool> answer = _showingCompletionSource->Task();
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    } else {
        // With no popup to open nothing could ever answer, so the offer counts as refused at once.
        TrySetAnswer(false);
    }
    return answer;
}

void UIReinforcementPopup::Hide() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

void UIReinforcementPopup::OnShowStarted() {
    _showingTimeProgress = 0.0f;
    _isAdOn = false;
    if (platform::TweenManager* tweens = Tweens()) {
        // Stops a drain or delayed refusal left from an earlier showing, which could otherwise end
        // this one early.
        tweens->Kill(this);
        _drain = tweens
                     ->To([this] { return _showingTimeProgress; },
                          [this](float progress) {
                              _showingTimeProgress = progress;
                              // The bar shows the time left. With 10 seconds, after 4 the progress
                              // is 0.4 and the bar stands at 0.6.
                              FillBar(1.0f - progress);
                          },
                          1.0f, _hideAfterSec)
                     .SetEase(platform::Ease::Linear)
                     .SetUpdate(true)
                     .SetTarget(this)
                     .OnComplete([this] { OnTimeEnded(); });
    }
    FillBar(1.0f);
    // Undoes what the last showing left behind: a grant or refusal leaves the buttons off, and the
    // time-out hides the refuse container.
    SetButtonsEnabled(true);
    ShowNoThanks(true);
    if (auto* animation = Part<UIKit::UIContainerAnimation>(_noThanksButtonAnimation)) {
        animation->Run();
    }
    for (const std::string& path : _skydivers) {
        if (auto* skydiver = Part<Skydiver>(path)) {
            skydiver->OnPopupShowStarted(_hideAfterSec);
        }
    }
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(AskForHelp);
}

void UIReinforcementPopup::OnHideStarted() {
    if (platform::TweenManager* tweens = Tweens()) {
        // Stops the clock once the popup starts closing, so no time-out sound or refusal comes
        // afterwards.
        tweens->Kill(this);
    }
    for (const std::string& path : _skydivers) {
        if (auto* skydiver = Part<Skydiver>(path)) {
            skydiver->OnPopupHideStarted();
        }
    }
}

void UIReinforcementPopup::OnAdStarted() {
    _isAdOn = true;
    SetButtonsEnabled(false);
    SetTimePaused(true);
}

void UIReinforcementPopup::OnAdFailed() {
    _isAdOn = false;
    SetButtonsEnabled(true);
    SetTimePaused(false);
}

void UIReinforcementPopup::SetTimePaused(bool paused) {
    // The delayed refusal is held as well, because the reward buttons still work in the 0.5 s
    // after the bar empties. An ad begun in that gap would otherwise be overtaken by the refusal.
    for (platform::Tween* tween : {&_drain, &_timeOut}) {
        if (paused) {
            tween->Pause();
        } else {
            tween->Play();
        }
    }
    for (const std::string& path : _skydivers) {
        if (auto* skydiver = Part<Skydiver>(path)) {
            skydiver->OnPopupTimePaused(paused);
        }
    }
}

// The refuse button is made non-interactable, while the reward buttons get a click block that they
// check themselves before making a request.
void UIReinforcementPopup::SetButtonsEnabled(bool enabled) {
    if (platform::Button* refuse = _refuseButton.Get()) {
        refuse->SetInteractable(enabled);
    }
    for (const ButtonSubscriptions& entry : _buttonSubscriptions) {
        if (UIReinforcementRewardButton* button = entry.Button.Get()) {
            button->SetClickBlocked(!enabled);
        }
    }
}

// The buttons stay off and the clock stays paused from the ad's start, so no refusal can follow
// the grant. Both request sounds are stopped, as the negative one may be playing if the ad began
// after the bar ran out.
void UIReinforcementPopup::OnRewardGranted() {
    _isAdOn = false;
    ShowNoThanks(false);
    Dravik::Audio::AudioWrapper::StopAllSound(AskForHelp);
    Dravik::Audio::AudioWrapper::StopAllSound(AskForHelpNegative);
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(AskForHelpReceived);
    TrySetAnswer(true);
}

void UIReinforcementPopup::Refuse() {
    // The answer is tried first: if one is already set, or Show was never called, the rest is
    // skipped and the sounds and buttons stay as they are.
    if (!TrySetAnswer(false)) {
        return;
    }
    SetButtonsEnabled(false);
    Dravik::Audio::AudioWrapper::StopAllSound(AskForHelp);
    if (platform::TweenManager* tweens = Tweens()) {
        // A refusal by button comes while the bar still drains, so the drain is stopped before it
        // can reach OnTimeEnded.
        tweens->Kill(this);
    }
}

void UIReinforcementPopup::OnTimeEnded() {
    ShowNoThanks(false);
    for (const std::string& path : _skydivers) {
        if (auto* skydiver = Part<Skydiver>(path)) {
            skydiver->OnPopupTimeEnded();
        }
    }
    Dravik::Audio::AudioWrapper::StopAllSound(AskForHelp);
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(AskForHelpNegative);
    if (platform::TweenManager* tweens = Tweens()) {
        platform::Sequence delayed = tweens->NewSequence();
        // The refusal goes through the same path as the button. An offer of 10 seconds is thus
        // refused after 10.5, unless an ad has paused it.
        delayed.AppendInterval(0.5f).AppendCallback([this] { Refuse(); });
        delayed.SetUpdate(true).SetTarget(this);
        // Kept so that SetTimePaused can hold the pending refusal.
        _timeOut = delayed;
    } else {
        Refuse();
    }
}

// Returns true for the one call that settles the current showing, and false before the first Show
// or when an answer is already set.
bool UIReinforcementPopup::TrySetAnswer(bool granted) {
    return _showingCompletionSource.has_value() && _showingCompletionSource->TrySetResult(granted);
}

void UIReinforcementPopup::FillBar(float value) {
    if (auto* bar = Part<UIKit::UICustomFillBar>(_fillBar)) {
        bar->Fill(value);
    }
}

void UIReinforcementPopup::ShowNoThanks(bool shown) {
    if (platform::GameObject* container =
            _noThanksContainer.empty() ? nullptr : GetGameObject().Find(_noThanksContainer)) {
        container->SetActive(shown);
    }
}

}  // namespace brevok::Menu
