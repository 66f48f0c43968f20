/*
 * Shows an earned pack popping up where it was earned and flying to a target, all within one
 * coroutine. Awake has to run before ShowAsync, as it finds the popup and turns the ease names
 * into eases. ShowAsync puts every element into its starting state, then awaits the appear
 * sequence, a pause and the flight sequence, and finally hides the popup. The raw pointers and
 * references it took at the start hold only while the component lives, so a life token is checked
 * after each wait.
 */
#include "albums/ui/collect/UIStickerPackCollectPopup.h"

#include <algorithm>
#include <memory>

#include "albums/ui/anim/UIAlbumParticleEffect.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::App::Albums::UI {
void UIStickerPackCollectPopup::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors&) {
    // Binds template keys to members. The four eases arrive as names and are not usable until
    // Awake has parsed them.
    registry.Register<UIStickerPackCollectPopup>(std::string(POPUP_NAME))
        .Field("counterText", &UIStickerPackCollectPopup::_counterText)
        .Field("counterTextFormat", &UIStickerPackCollectPopup::_counterTextFormat)
        .Field("stickerPackImage", &UIStickerPackCollectPopup::_stickerPackImage)
        .Field("fxGlow", &UIStickerPackCollectPopup::_fxGlowCanvasGroup)
        .Field("appearFx", &UIStickerPackCollectPopup::_appearFx)
        .Field("showDuration", &UIStickerPackCollectPopup::_showDuration)
        .Field("showScaleUp", &UIStickerPackCollectPopup::_showScaleUp)
        .Field("showScaleDown", &UIStickerPackCollectPopup::_showScaleDown)
        .Field("showScaleSettle", &UIStickerPackCollectPopup::_showScaleSettle)
        .Field("showScaleUpDurationMultiplier", &UIStickerPackCollectPopup::_showScaleUpDurationMultiplier)
        .Field("showScaleDownDurationMultiplier",
               &UIStickerPackCollectPopup::_showScaleDownDurationMultiplier)
        .Field("showScaleSettleDurationMultiplier",
               &UIStickerPackCollectPopup::_showScaleSettleDurationMultiplier)
        .Field("showScaleUpEase", &UIStickerPackCollectPopup::_showScaleUpEaseName)
        .Field("showScaleDownEase", &UIStickerPackCollectPopup::_showScaleDownEaseName)
        .Field("showScaleSettleEase", &UIStickerPackCollectPopup::_showScaleSettleEaseName)
        .Field("moveDelay", &UIStickerPackCollectPopup::_moveDelay)
        .Field("moveDuration", &UIStickerPackCollectPopup::_moveDuration)
        .Field("moveJumpPower", &UIStickerPackCollectPopup::_moveJumpPower)
        .Field("moveEase", &UIStickerPackCollectPopup::_moveEaseName)
        .Field("scaleDelay", &UIStickerPackCollectPopup::_scaleDelay)
        .Field("scaleEndSize", &UIStickerPackCollectPopup::_scaleEndSize);
}

void UIStickerPackCollectPopup::Awake() {
    platform::GameObject& root = GetGameObject();
    _popup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    using Utils = UIStickerPackAnimationUtils;
    // Parsed once here, so a misspelt name is logged once per popup and not on each show; the ease
    // given in the call is then used instead.
    _showScaleUpEase =
        Utils::ParseEase(_showScaleUpEaseName, platform::Ease::OutBack, root, "UIStickerPackCollectPopup");
    _showScaleDownEase = Utils::ParseEase(_showScaleDownEaseName, platform::Ease::InOutSine, root,
                                          "UIStickerPackCollectPopup");
    _showScaleSettleEase = Utils::ParseEase(_showScaleSettleEaseName, platform::Ease::OutSine, root,
                                            "UIStickerPackCollectPopup");
    _moveEase =
        Utils::ParseEase(_moveEaseName, platform::Ease::InOutCubic, root, "UIStickerPackCollectPopup");
}

std::string UIStickerPackCollectPopup::FormatCounter(int amount) const {
    std::string text = _counterTextFormat;
    const std::string number = std::to_string(amount);
    // Only the first placeholder is filled: "x{0}" with 5 gives "x5". A format without one is
    // returned unchanged, so the amount is not shown.
    const std::size_t at = text.find("{0}");
    if (at == std::string::npos) {
        return text;
    }
    return text.replace(at, 3, number);
}

platform::Task<void> UIStickerPackCollectPopup::ShowAsync(std::string icon, int amount,
                                                          glm::vec2 spawnWorldPosition,
                                                          glm::vec2 targetWorldPosition) {
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::Image* pack = _stickerPackImage.Get();
    // Without the UI there are no tweens, and without the image there is nothing to fly. The popup
    // was shown above, so it is hidden again, and the task ends normally: the caller gets no sign
    // that the flight was skipped.
    if (ui == nullptr || pack == nullptr) {
        if (platform::Popup* popup = _popup.Get()) {
            popup->Hide();
        }
        co_return;
    }
    platform::TweenManager& tweens = ui->Tweens();
    platform::GameObject& packObject = pack->GetGameObject();
    platform::RectTransform& packRect = platform::RectTransform::Of(packObject);
    packRect.SetPosition(spawnWorldPosition);
    // The first scale step grows from here. It also clears the end size a previous flight left
    // behind.
    packObject.GetTransform().SetLocalScale(glm::vec2(0.0f));
    pack->SetSpriteName(std::move(icon));
    for (const auto& fx : _appearFx) {
        if (UIAlbumParticleEffect* effect = fx.Get()) {
            // The bursts are placed before any of them plays, so they open at the spawn point and
            // not where the last show left them.
            platform::RectTransform::Of(effect->GetGameObject()).SetPosition(spawnWorldPosition);
        }
    }
    platform::CanvasGroup* glow = _fxGlowCanvasGroup.Get();
    if (glow != nullptr) {
        platform::RectTransform::Of(glow->GetGameObject()).SetPosition(spawnWorldPosition);
        // Starts clear so that the fade below has something to bring in.
        glow->SetAlpha(0.0f);
    }
    if (platform::Text* counter = _counterText.Get()) {
        counter->SetText(FormatCounter(amount));
    }

    // Appear: the burst, three scale steps and the glow coming in.
    for (const auto& fx : _appearFx) {
        if (UIAlbumParticleEffect* effect = fx.Get()) {
            // Not awaited: the bursts run on their own tweens beside the sequence, and a burst
            // that outlasts it does not hold back the flight.
            effect->Play();
        }
    }
    platform::Transform& packTransform = packObject.GetTransform();
    platform::Sequence appear = tweens.NewSequence();
    // The steps share _showDuration through their multipliers: 0.5 s with 0.5, 0.3 and 0.2 gives
    // steps of 0.25, 0.15 and 0.1 s.
    appear.Append(platform::UiTween::Scale(tweens, packTransform, glm::vec2(_showScaleUp),
                                           _showDuration * _showScaleUpDurationMultiplier)
                      .SetEase(_showScaleUpEase));
    appear.Append(platform::UiTween::Scale(tweens, packTransform, glm::vec2(_showScaleDown),
                                           _showDuration * _showScaleDownDurationMultiplier)
                      .SetEase(_showScaleDownEase));
    appear.Append(platform::UiTween::Scale(tweens, packTransform, glm::vec2(_showScaleSettle),
                                           _showDuration * _showScaleSettleDurationMultiplier)
                      .SetEase(_showScaleSettleEase));
    if (glow != nullptr) {
        // Inserted at 0 to run beside the scale steps. The glow takes the full _showDuration,
        // which matches the three steps together only if their multipliers add up to 1.
        appear.Insert(0.0f, platform::UiTween::Fade(tweens, *glow, 1.0f, _showDuration));
    }
    appear.SetUpdate(false);
    // The popup may go with its scene during the flight; then nothing of it is touched again.
    const std::weak_ptr<const void> life = LifeToken();
    // The empty token means nothing cancels this wait; it ends when the sequence completes or is
    // killed elsewhere.
    co_await UIStickerPackAnimationUtils::AwaitTween(appear, {});
    // Returns without hiding the popup, since even reading _popup would touch a destroyed
    // component.
    if (life.expired()) {
        co_return;
    }

    // Flight: the glow goes, a pause, then one jump along an arc to the target while shrinking.
    if (glow != nullptr) {
        // Started and not awaited: it lasts exactly as long as the pause below, so the glow fades
        // out while the pack stands still.
        platform::UiTween::Fade(tweens, *glow, 0.0f, _moveDelay).SetUpdate(false);
    }
    co_await UIStickerPackAnimationUtils::DelayIfNeededAsync(_moveDelay, {});
    if (life.expired()) {
        co_return;
    }
    // Looked up on each step, because the tween manager may still step the flight after the pack's
    // object has gone.
    platform::Ref<platform::RectTransform> rect(&packRect);
    const glm::vec2 from = spawnWorldPosition;
    const glm::vec2 to = targetWorldPosition;
    const float jump = _moveJumpPower;
    platform::Sequence flight = tweens.NewSequence();
    flight.Append(tweens
                      .To([] { return 0.0f; },
                          [rect, from, to, jump](float t) {
                              if (platform::RectTransform* moving = rect.Get()) {
                                  // A parabola that is 0 at both ends and reaches the full jump at
                                  // t = 0.5: a jump of 200 gives 150 at t = 0.25 and 200 at 0.5.
                                  // It is added to the straight line between the two points, so
                                  // the pack still lands exactly on the target.
                                  const float lift = jump * 4.0f * t * (1.0f - t);
                                  moving->SetPosition(from + (to - from) * t + glm::vec2(0.0f, lift));
                              }
                          },
                          1.0f, _moveDuration)
                      .SetEase(_moveEase));
    // The shrink starts late and takes what is left of the move, so both end together: a 0.6 s
    // move with a 0.2 s delay leaves 0.4 s. The lower bound of 0 keeps a delay longer than the
    // move from giving a negative duration.
    flight.Insert(_scaleDelay, platform::UiTween::Scale(tweens, packTransform, glm::vec2(_scaleEndSize),
                                                        std::max(0.0f, _moveDuration - _scaleDelay))
                                   .SetEase(_moveEase));
    flight.SetUpdate(false);
    co_await UIStickerPackAnimationUtils::AwaitTween(flight, {});
    if (life.expired()) {
        co_return;
    }

    // Hidden only once the pack has arrived; the task ends right after, which lets the awaiting
    // caller go on.
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
}

}  // namespace brevok::App::Albums::UI
