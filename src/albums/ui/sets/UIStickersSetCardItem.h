// One set of the album screen: its icon, title and colour, a progress bar of unlocked stickers, a
// completed or not-completed look and a badge that shows while the set holds an unlocked sticker not
// viewed yet. A tap raises Clicked. The pack opening plays PlayReceiveSticker when a new sticker
// reaches the card: a zoom, the bar counting up, the completed look when the set is full, a zoom
// back. New data (SetData, ResetData) or disabling stops that animation and puts the scale back at 1.
//
// The card keeps a copy of the set record: stickers are shared with the current album, so an unlock
// or view made there shows here; IsRewardClaimed is the value at SetData.
//
// Template fields: "container" (rect scaled by the receive animation), "button", "infoItem",
// "uncompleted", "completed" (CanvasGroups), "progressWidget", "notifier", "receiveStickerFX" (list
// of particle nodes), "zoomValue", "zoomDuration", "duration" (seconds), "ease".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "albums/core/data/StickersSetRuntimeData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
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
struct StickersSetConfig;
}

namespace brevok::App::Albums::UI {

class UIAlbumParticleEffect;
class UINotifierWidget;
class UIStickersSetInfoItem;
class UIStickersSetProgressWidget;

class UIStickersSetCardItem final : public platform::Component {
public:
    struct ProgressTweenSettings {
        float ZoomValue = 1.1f;
        float ZoomDuration = 0.12f;
        float Duration = 0.35f;
        platform::Ease Ease = platform::Ease::OutQuad;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::UiSystem& ui);

    // The set shown; null (and an empty record) after ResetData or before the first SetData.
    [[nodiscard]] const StickersSetConfig* SetConfig() const { return _setConfig; }
    [[nodiscard]] const StickersSetRuntimeData& RuntimeData() const { return _runtimeData; }
    [[nodiscard]] bool IsBadgeVisible() const;
    [[nodiscard]] ProgressTweenSettings ProgressSettings() const {
        return {_zoomValue, _zoomDuration, _duration, _ease};
    }

    // Shows the set at once; config must outlive the card's use of it (it is the albums config's).
    void SetData(const StickersSetConfig& config, const StickersSetRuntimeData& data);
    void ResetData();
    // Marks that sticker of the card's set viewed and fades the badge; throws the set record's
    // invalid_argument when the set has no such sticker.
    void OnStickerViewed(std::string_view stickerId);
    // The receive animation for a sticker just unlocked; ends at once when token is cancelled.
    platform::Task<void> PlayReceiveSticker(StickersSetRuntimeData setRuntimeDataAfterUnlock,
                                            platform::CancellationToken token);

    platform::Event<UIStickersSetCardItem&> Clicked;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopReceiveAnimation(bool resetScale);
    void ApplyCompletedLook(bool completed);
    void UpdateBadgeAnimated();
    platform::Task<void> PlayProgressAnimation(StickersSetRuntimeData dataAfterUnlock,
                                               platform::CancellationToken token);
    platform::Task<void> ScaleContainer(float scale, float duration, platform::CancellationToken token);
    platform::Task<void> FadeToCompleted(float duration, platform::CancellationToken token);

    platform::Ref<platform::RectTransform> _containerRectTransform;
    platform::Ref<platform::Button> _button;
    platform::Ref<UIStickersSetInfoItem> _infoItem;
    platform::Ref<platform::CanvasGroup> _uncompletedCanvasGroup;
    platform::Ref<platform::CanvasGroup> _completedCanvasGroup;
    platform::Ref<UIStickersSetProgressWidget> _progressWidget;
    // The template sets the settings one by one.
    float _zoomValue = ProgressTweenSettings{}.ZoomValue;
    float _zoomDuration = ProgressTweenSettings{}.ZoomDuration;
    float _duration = ProgressTweenSettings{}.Duration;
    platform::Ease _ease = ProgressTweenSettings{}.Ease;
    platform::Ref<UINotifierWidget> _uiNotifierWidget;
    std::vector<platform::Ref<UIAlbumParticleEffect>> _receiveStickerFX;
    platform::UiSystem* _ui = nullptr;

    const StickersSetConfig* _setConfig = nullptr;
    StickersSetRuntimeData _runtimeData;
    platform::Tween _progressTween;
    std::optional<platform::CancellationTokenSource> _progressCTS;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::App::Albums::UI
