// The wheel popup's widgets besides the sectors (UILuckyWheelItemsWidget.h):
// - UILuckyWheelSwitchButtonsWidget: which of spin, get-tickets and skip shows, the price or the
//   free label, the free-spin countdown, and while a spin runs the blocked back and close buttons,
//   the faded close icon and the currency display that takes no taps. Ticket changes during a spin
//   wait until the reward was claimed. Template fields: spinButton, getTicketsButton, skipButton,
//   uiHideByBackButton, closeIconCanvasGroup, currenciesCanvasGroup, priceObject, freeLabelObject,
//   spinPriceText, freeSpinTimerObject, freeSpinTimerWidget.
// - UILuckyWheelLightsWidget: the rim lights' endless chase from show start on. Template field:
//   lightTransforms (each light with a canvas group).
// - UILuckyWheelPityWidget: the pity bar's fill and its "spins left" or "next spin" text, and the
//   highlight near the guarantee; the bar moves after a claimed reward. Template fields: fillImage,
//   fillDuration, textLocalize, spinsLeftLocalizedString, nextSpinLocalizedString, highlightObjects.
// - UILuckyWheelHoopWidget: the jackpot hoop turned onto the first jackpot sector. Template fields:
//   wheelItemRectTransforms, wheelHoopRectTransform.
// - UILuckyWheelFxWidget: the glow behind the wheel turns at glowAnimationSpeed times its own pace
//   while the popup shows, at its remembered speed otherwise. Template fields: fxGlow,
//   degreesPerSecond, glowAnimationSpeed.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "daily/lucky_wheel/ui/UIBaseLuckyWheelWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class TweenManager;
}  // namespace platform
namespace app {
class DateTime;
}
namespace brevok::Menu {
class UIHideByBackButton;
}
namespace brevok::Store {
class UILocalizedTimerWidget;
}
namespace brevok::App::LuckyWheel {
class LuckyWheelPityService;
struct LuckyWheelSpinAnimationConfig;
class WheelSpinsCurrencyController;
class WheelSpinsFreeResetService;
class WheelTicketsDailyService;
}  // namespace brevok::App::LuckyWheel

namespace brevok::App::LuckyWheel::UI {

class UILuckyWheelSwitchButtonsWidget final : public UIBaseLuckyWheelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(WheelSpinsCurrencyController& currency, WheelTicketsDailyService& tickets,
                   WheelSpinsFreeResetService& freeReset, platform::TweenManager& tweens);

    void OnShowStarted() override;
    void OnShowFinished() override;
    void OnHideStarted() override;
    void OnSpinAnimationStarted() override;
    void OnSpinAnimationCompleted(int) override;
    void OnRewardClaimed(int) override;

    void SwitchButtons();

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void SetBackAndCloseBlocked(bool blocked);
    void FadeCloseIcon(float to);

    platform::Ref<platform::Button> _spinButton;
    platform::Ref<platform::Button> _getTicketsButton;
    platform::Ref<platform::Button> _skipButton;
    platform::Ref<Menu::UIHideByBackButton> _uiHideByBackButton;
    platform::Ref<platform::CanvasGroup> _closeIconCanvasGroup;
    platform::Ref<platform::CanvasGroup> _currenciesCanvasGroup;
    platform::Ref<platform::GameObject> _priceObject;
    platform::Ref<platform::GameObject> _freeLabelObject;
    platform::Ref<platform::Text> _spinPriceText;
    platform::Ref<platform::GameObject> _freeSpinTimerObject;
    platform::Ref<Store::UILocalizedTimerWidget> _freeSpinTimerWidget;
    WheelSpinsCurrencyController* _currency = nullptr;
    WheelTicketsDailyService* _tickets = nullptr;
    WheelSpinsFreeResetService* _freeReset = nullptr;
    platform::TweenManager* _tweens = nullptr;
    bool _isSpinning = false;
    bool _subscribed = false;
    platform::SubscriptionId _amountChanged = 0;
    platform::SubscriptionId _claimsChanged = 0;
    platform::SubscriptionId _timerLaunched = 0;
};

class UILuckyWheelLightsWidget final : public UIBaseLuckyWheelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const LuckyWheelSpinAnimationConfig& config, platform::TweenManager& tweens);

    void OnShowStarted() override;
    // Restarts the chase (a developer hook).
    void TestLightsAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartChase();
    void Blink(std::size_t light);

    std::vector<platform::Ref<platform::GameObject>> _lightTransforms;
    std::vector<platform::Ref<platform::CanvasGroup>> _lightCanvasGroups;
    std::vector<glm::vec2> _originalScales;
    float _animationDuration = 0.7f;
    float _maxScale = 1.2f;
    float _nextLightStartFactor = 0.1f;
    platform::TweenManager* _tweens = nullptr;
    platform::Sequence _lightsSequence;
    bool _remembered = false;
};

class UILuckyWheelPityWidget final : public UIBaseLuckyWheelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(LuckyWheelPityService& pity, platform::TweenManager& tweens);

    void OnShowStarted() override { UpdateView(false); }
    void OnHideStarted() override;
    void OnRewardClaimed(int) override { UpdateView(true); }

    void UpdateView(bool animated);

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::Image> _fillImage;
    float _fillDuration = 0.4f;
    platform::Ref<platform::Text> _textLocalize;
    std::string _spinsLeftLocalizedString;
    std::string _nextSpinLocalizedString;
    std::vector<platform::Ref<platform::GameObject>> _highlightObjects;
    LuckyWheelPityService* _pity = nullptr;
    platform::TweenManager* _tweens = nullptr;
    platform::Tween _fillTween;
};

class UILuckyWheelHoopWidget final : public UIBaseLuckyWheelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void OnRewardsSet(std::span<const LuckyWheelSectorRewards> rewards) override;

private:
    std::vector<platform::Ref<platform::GameObject>> _wheelItemRectTransforms;
    platform::Ref<platform::GameObject> _wheelHoopRectTransform;
};

class UILuckyWheelFxWidget final : public UIBaseLuckyWheelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void OnShowStarted() override { _speed = _glowAnimationSpeed; }
    void OnHideStarted() override { _speed = _savedAnimationSpeed; }
    [[nodiscard]] float Speed() const { return _speed; }

protected:
    void Awake() override { _savedAnimationSpeed = _speed; }
    void Update() override;

private:
    platform::Ref<platform::GameObject> _fxGlow;
    float _degreesPerSecond = 20.0f;
    float _glowAnimationSpeed = 1.0f;
    float _savedAnimationSpeed = 1.0f;
    float _speed = 1.0f;
};

}  // namespace brevok::App::LuckyWheel::UI
