// The reinforcement offer's popup: the player has hideAfterSec seconds (a fill bar draining in real
// time, as the battle is frozen) to get the help through a reward button or to refuse it. The first
// answer wins: a granted reward is true, the refuse button or the time running out (0.5 s after the
// bar empties) is false. While a reward button prepares or shows its ad every button is off and the
// offer's time stands still (the bar, the skydivers and a pending time-out), however long the ad
// plays, so a watched ad is always granted; a failed ad turns the buttons on and lets the time go on.
// Template fields: adButtons, skydivers (node paths), fillBar, noThanksContainer, noThanksButton,
// noThanksButtonAnimation (node paths), hideAfterSec.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/reinforcements/IReinforcementPopups.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class ComponentRegistry;
class Popup;
class TweenManager;
}  // namespace platform

namespace brevok::Menu {

class UIReinforcementRewardButton;

class UIReinforcementPopup final : public platform::Component,
                                   public Gameplays::Reinforcements::IReinforcementOfferPopup {
public:
    static constexpr std::string_view POPUP_NAME = "UIReinforcementPopup";

    static void Register(platform::ComponentRegistry& registry);

    platform::Task<bool> Show() override;
    void Hide() override;

    // The share of the offer's time gone, 0 to 1.
    [[nodiscard]] float ShowingTimeProgress() const { return _showingTimeProgress; }
    // True while a reward button's ad is being prepared or shown.
    [[nodiscard]] bool IsAdOn() const { return _isAdOn; }
    [[nodiscard]] std::vector<UIReinforcementRewardButton*> RewardButtons() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Wire();
    void OnShowStarted();
    void OnHideStarted();
    void SetButtonsEnabled(bool enabled);
    void OnAdStarted();
    void OnAdFailed();
    void SetTimePaused(bool paused);
    void OnRewardGranted();
    void Refuse();
    void OnTimeEnded();
    bool TrySetAnswer(bool granted);
    void FillBar(float value);
    void ShowNoThanks(bool shown);
    [[nodiscard]] platform::TweenManager* Tweens() const;
    template <class T>
    [[nodiscard]] T* Part(const std::string& path) const;

    std::vector<std::string> _adButtons;
    std::vector<std::string> _skydivers;
    std::string _fillBar;
    float _hideAfterSec = 10.0f;
    std::string _noThanksContainer;
    std::string _noThanksButton;
    std::string _noThanksButtonAnimation;
    platform::Ref<platform::Popup> _uiPopup;
    float _showingTimeProgress = 0.0f;
    // The bar's drain and the delayed refusal after the time ran out, held while an ad is on.
    platform::Tween _drain;
    platform::Tween _timeOut;
    bool _isAdOn = false;
    // Made at each Show; the first answer wins.
    std::optional<platform::TaskCompletionSource<bool>> _showingCompletionSource;
    struct ButtonSubscriptions {
        platform::Ref<UIReinforcementRewardButton> Button;
        platform::SubscriptionId Requested = 0;
        platform::SubscriptionId Preparing = 0;
        platform::SubscriptionId Issued = 0;
    };
    std::vector<ButtonSubscriptions> _buttonSubscriptions;
    platform::Ref<platform::Button> _refuseButton;
    platform::SubscriptionId _refused = 0;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    bool _wired = false;
};

}  // namespace brevok::Menu
