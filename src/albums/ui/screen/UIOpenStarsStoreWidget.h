// The album screen's stars-store button: a press opens the stars store; its badge shows while some
// safe's price is within the album stars (rounded down). Stars flying in from the pack opening aim
// at FXTargetPoint, and each arrival bumps the button (restarting from the scale reached so far).
// The stars are followed once the widget is both injected and enabled, in either order. Template
// fields: "button", "container", "fxTargetPoint", "notification" (CanvasGroup), "receiveStarFX"
// (particle nodes), "bumpScale", "bumpDuration", "settleDuration", "bumpEase", "settleEase".
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class UiSystem;
}  // namespace platform
namespace brevok::App::Albums {
class AlbumConfigsContainer;
class AlbumStarsCurrencyProvider;
struct SafeData;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIAlbumParticleEffect;
class AlbumsPopupController;

class UIOpenStarsStoreWidget final : public platform::Component {
public:
    struct AnimationSettings {
        float BumpScale = 1.15f;
        float BumpDuration = 0.12f;
        float SettleDuration = 0.1f;
        platform::Ease BumpEase = platform::Ease::OutBack;
        platform::Ease SettleEase = platform::Ease::OutSine;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumsPopupController& albumsPopupController, AlbumConfigsContainer& albumConfigsContainer,
                   AlbumStarsCurrencyProvider& albumStarsCurrencyProvider, platform::UiSystem& ui);

    [[nodiscard]] platform::RectTransform* FXTargetPoint() const;
    [[nodiscard]] bool IsBadgeVisible() const;
    // Plays the feedback for one arriving star; does not wait.
    void PlayReceiveStarFeedback();

    // Whether some safe costs at most the amount rounded down.
    [[nodiscard]] static bool IsAnySafeAffordable(std::span<const SafeData> safes, double amount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeToCurrency();
    void UnsubscribeFromCurrency();
    void UpdateBadge(double amount);
    void StopReceiveFeedback(bool resetScale);
    platform::Task<void> ReceiveFeedback(platform::CancellationToken token);
    platform::Task<void> ScaleBump(float scale, float duration, platform::Ease ease,
                                   platform::CancellationToken token);
    [[nodiscard]] platform::RectTransform* BumpTarget() const;

    platform::Ref<platform::Button> _openStarsStoreButton;
    platform::Ref<platform::RectTransform> _container;
    platform::Ref<platform::RectTransform> _fxTargetPoint;
    platform::Ref<platform::CanvasGroup> _notificationCanvasGroup;
    std::vector<platform::Ref<UIAlbumParticleEffect>> _receiveStarFX;
    float _bumpScale = AnimationSettings{}.BumpScale;
    float _bumpDuration = AnimationSettings{}.BumpDuration;
    float _settleDuration = AnimationSettings{}.SettleDuration;
    platform::Ease _bumpEase = AnimationSettings{}.BumpEase;
    platform::Ease _settleEase = AnimationSettings{}.SettleEase;
    AlbumConfigsContainer* _albumConfigsContainer = nullptr;
    AlbumsPopupController* _albumsPopupController = nullptr;
    AlbumStarsCurrencyProvider* _albumStarsCurrencyProvider = nullptr;
    platform::UiSystem* _ui = nullptr;
    platform::Tween _receiveTween;
    std::optional<platform::CancellationTokenSource> _receiveCts;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _buttonClicked = 0;
    platform::SubscriptionId _currencyChanged = 0;
    bool _isEnabled = false;
    bool _isInjected = false;
    bool _isCurrencySubscribed = false;
};

}  // namespace brevok::App::Albums::UI
