// Plays one opening on the opening screen. Show resets the screen for the booster (its style's
// package, background and outlines, the counter, the extra-booster offer when the booster has one)
// and starts the screen animation, whose events drive the state machine. Then, by state: the
// opening cuts the package with particles, the sound and a vibration and plays its split; once
// open the cards are granted and revealed (the opened callback hears the count only when the grant
// was made); once they have shown, the claim prompt and the offer come up; closing hides the cards,
// stops the animation and completes the showing. An offer the player takes asks the matching
// callback for the next opening and closes the screen. The screen's animation is the animator
// asset "animator" (default "ui/boosters/screen_animator"): triggers "ShowClaim", "OpenPackage",
// "Continue"; events "PackageShown", "PackageOpened", "TapToClaimShown", "PackageHeartbeat"; tracks
// "packageScale", "packageAlpha" (the package's scale and CanvasGroup), "split" (the opener's
// halves), "tapHintAlpha", "claimAlpha" (CanvasGroups). Fields: "boosterEventHandler",
// "uiBoosterPackage", "boosterCardCollectionView", "extraBooster", "uiBoosterTextsMaterialSwitcher",
// "boosterStateMachine", "boosterAnimatorSpeedController", "boosterVibrationsController",
// "package" (the node scaled), "tapHint", "claim", "animator".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/boosters/screen/EBoosterState.h"

namespace platform {
class Animator;
class Assets;
class CanvasGroup;
class ComponentRegistry;
class FrameLoop;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Boosters {

class BoosterAnimatorSpeedController;
class BoosterConfig;
class BoosterConfigurator;
class BoosterOpenVibrationsController;
class BoosterStylesConfig;
class UIBoosterCardCollectionView;
class UIBoosterEventHandler;
class UIBoosterPackage;
class UIBoosterStateMachine;
class UIBoosterTextsMaterialSwitcher;
class UIExtraBooster;

class UIBoosterController final : public platform::Component {
public:
    static constexpr const char* DEFAULT_ANIMATOR = "ui/boosters/screen_animator";
    struct AnimationsKeys {
        static constexpr const char* ShowClaim = "ShowClaim";
        static constexpr const char* OpenPackage = "OpenPackage";
        static constexpr const char* Continue = "Continue";
    };
    using Opened = std::function<void(int)>;
    using Completed = std::function<void()>;
    using OpenRequested = std::function<void(const std::string&)>;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIBoosterController();
    ~UIBoosterController() override;

    void Construct(BoosterConfigurator& boosterConfigurator, BoosterStylesConfig& boosterStylesConfig,
                   platform::Assets& assets, platform::FrameLoop& loop);

    // Starts the opening of count boosters of boosterId (an unknown id shows the fallback booster);
    // takeFromInventory: the boosters are held ones, taken when their cards are granted.
    void Show(const std::string& boosterId, int count, bool takeFromInventory, Opened opened, Completed completed,
              OpenRequested openStoredRequested, OpenRequested openDirectRequested);
    // Applies the current booster's style to the screen again and restarts its animation.
    void ShowBooster();
    void RaisePackageHeartbeat();

    [[nodiscard]] const BoosterConfig* CurrentBoosterConfig() const { return _currentBoosterConfig; }
    [[nodiscard]] int CurrentBoosterCount() const { return _currentBoosterCount; }
    [[nodiscard]] platform::Animator* GetAnimator() const { return _animator.get(); }
    [[nodiscard]] UIBoosterStateMachine* StateMachine() const { return _boosterStateMachine.Get(); }
    [[nodiscard]] UIBoosterEventHandler* EventHandler() const { return _boosterEventHandler.Get(); }
    [[nodiscard]] UIBoosterCardCollectionView* CardCollection() const { return _boosterCardCollectionView.Get(); }
    [[nodiscard]] UIBoosterPackage* Package() const { return _uiBoosterPackage.Get(); }
    [[nodiscard]] UIExtraBooster* ExtraBooster() const { return _extraBooster.Get(); }
    [[nodiscard]] BoosterAnimatorSpeedController* SpeedController() const {
        return _boosterAnimatorSpeedController.Get();
    }

protected:
    void OnDestroy() override;

private:
    void BindAnimator(platform::Assets& assets, platform::FrameLoop& loop);
    void OnAnimationEvent(std::string_view name);
    void OnStateChanged(EBoosterState state);
    void ProcessBoosterConfig();
    void OnPackageClicked();
    void ShowBoosterCardCollection();
    void ShowClaim();
    void OnComplete();
    void OnExtraBoosterRequested(const OpenRequested& callback, const std::string& boosterId);
    void SetAlpha(const platform::Ref<platform::CanvasGroup>& group, float alpha) const;
    [[nodiscard]] std::string CurrentId() const;

    platform::Ref<UIBoosterEventHandler> _boosterEventHandler;
    platform::Ref<UIBoosterPackage> _uiBoosterPackage;
    platform::Ref<UIBoosterCardCollectionView> _boosterCardCollectionView;
    platform::Ref<UIExtraBooster> _extraBooster;
    platform::Ref<UIBoosterTextsMaterialSwitcher> _uiBoosterTextsMaterialSwitcher;
    platform::Ref<UIBoosterStateMachine> _boosterStateMachine;
    platform::Ref<BoosterAnimatorSpeedController> _boosterAnimatorSpeedController;
    platform::Ref<BoosterOpenVibrationsController> _boosterVibrationsController;
    platform::Ref<platform::GameObject> _package;
    platform::Ref<platform::CanvasGroup> _tapHint;
    platform::Ref<platform::CanvasGroup> _claim;
    std::string _animatorKey = DEFAULT_ANIMATOR;
    BoosterConfigurator* _boosterConfigurator = nullptr;
    BoosterStylesConfig* _boosterStylesConfig = nullptr;
    std::unique_ptr<platform::Animator> _animator;
    Completed _completed;
    Opened _opened;
    OpenRequested _openStoredRequested;
    OpenRequested _openDirectRequested;
    const BoosterConfig* _currentBoosterConfig = nullptr;
    int _currentBoosterCount = 0;
    bool _takeFromInventory = false;
    platform::SubscriptionId _animationEvent = 0;
    platform::SubscriptionId _stateChanged = 0;
    platform::SubscriptionId _heartbeat = 0;
    platform::SubscriptionId _extraStored = 0;
    platform::SubscriptionId _extraDirect = 0;
};

}  // namespace brevok::Boosters
