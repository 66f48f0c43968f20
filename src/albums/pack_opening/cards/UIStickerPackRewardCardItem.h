// One sticker of an opened pack on its way through the presentation: a card that shows its back
// until it flips, then the open sticker card. It owns every animation it plays (the deal flight,
// the three flips, the shrink into stars, the move into a line, the arc flight into a set card);
// the stage players decide which card plays what and when.
//
// Every Play... task is bound to its token and to the card's lifetime: a cancelled token or a
// destroyed card kills the running tweens where they stand and the task fails with
// OperationCanceledError. The tweens move the card's own rects and are tagged with the card, so the
// card kills them when it is destroyed. The Start... forms start the same animations and return
// the tween that ends last, without a task, for stage loops that wait on them frame by frame.
//
// A face with a CanvasGroup is shown and hidden by its alpha (it stays awake), else by activation.
// Template fields: "flipContainer" (empty: the card's own rect), "frontSide", "backSide" (nodes),
// "stickerCard", "unlockFX" (particle nodes), and the reveal settings
// "unlockCollapseScale", "unlockCollapseDurationFactor", "unlockCollapseEase", "unlockExpandScale",
// "unlockExpandDurationFactor", "unlockExpandEase", "unlockSettleDelayFactor",
// "unlockSettleDurationFactor", "unlockSettleEase", "duplicateCollapseScale",
// "duplicateCollapseDurationFactor", "duplicateCollapseEase", "duplicateExpandScale",
// "duplicateExpandDurationFactor", "duplicateExpandEase". Main thread only.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "albums/pack_opening/cards/CardAnimationSettings.h"
#include "albums/pack_opening/cards/UIStickerPackOpenRewardData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace platform {
class RectTransform;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::App::Albums::UI {
class UIAlbumParticleEffect;
class UIStickerCard;
}  // namespace brevok::App::Albums::UI

namespace brevok::App::Albums::PackOpening {

class UIStickerPackRewardCardItem;

// The cards of one pack as the stages pass them around, in pack order unless a stage says otherwise.
using CardList = std::vector<UIStickerPackRewardCardItem*>;

class UIStickerPackRewardCardItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The haptics the card plays through; without it the card plays none.
    void Setup(Dravik::Vibrations::VibrationsController& vibrationsController);
    // Stores the record, fills the front sticker card, resets the flip size and shows the back.
    void SetData(const UIStickerPackOpenRewardData& data);

    [[nodiscard]] const UIStickerPackOpenRewardData& RewardData() const { return _rewardData; }
    [[nodiscard]] const std::string& SetId() const { return _rewardData.SetId; }
    [[nodiscard]] const std::string& StickerId() const { return _rewardData.StickerId(); }
    // The world position of the card's rect.
    [[nodiscard]] glm::vec2 WorldPosition() const;
    // Rare and above get the shaking flip; a card without data counts as not rare.
    [[nodiscard]] bool IsRare() const;
    [[nodiscard]] bool IsFrontSideShown() const;
    [[nodiscard]] platform::RectTransform* RectTransform() const;
    [[nodiscard]] platform::RectTransform* FlipContainer() const;
    // The reveal settings as the template set them.
    [[nodiscard]] UnlockRevealTweenSettings UnlockRevealSettings() const;
    [[nodiscard]] DuplicateRevealTweenSettings DuplicateRevealSettings() const;

    void ShowBackSide();
    void ShowFrontSide();
    // Deactivates the card's object.
    void Hide();
    void SetParent(platform::RectTransform& parent, bool worldPositionStays);
    // Drawn below its siblings.
    void SetFirstSibling();
    // Anchored position and uniform scale of the card, flip size back to (1, 1).
    void SetRevealStartState(glm::vec2 startPosition, float startScale);

    // Moves the card in world space to target while scaling it to TargetScale.
    platform::Task<void> PlayFlyToAsync(glm::vec2 target, CardFlyAnimationSettings settings,
                                        platform::CancellationToken token = {});
    // The duplicate, plain or rare flip by the card's record, then the reveal vibration.
    platform::Task<void> PlayFlipAsync(CardRevealAnimationSettings settings,
                                       platform::CancellationToken token = {});
    platform::Task<void> PlayUnlockAnimationAsync(float flipDuration, platform::CancellationToken token = {});
    // Shake with its vibrations, the unlock flip, then the unlock effects (not awaited).
    platform::Task<void> PlayRareAnimationAsync(CardRevealAnimationSettings settings,
                                                platform::CancellationToken token = {});
    platform::Task<void> PlayDuplicateAnimationAsync(float flipDuration,
                                                     platform::CancellationToken token = {});
    // From the current scale s to s * scaleUpMultiplier, then to nothing.
    platform::Task<void> PlayDuplicateConvertAsync(float scaleUpMultiplier, float scaleUpDuration,
                                                   float scaleDownDuration, platform::Ease scaleUpEase,
                                                   platform::Ease scaleDownEase,
                                                   platform::CancellationToken token = {});
    // Anchored position and uniform scale together, over duration with one ease.
    platform::Task<void> PlayMoveToLineAsync(glm::vec2 targetAnchoredPosition, float duration,
                                             float targetScale, platform::Ease ease,
                                             platform::CancellationToken token = {});
    // A short wait, the two-leg arc to the target, and the shrink to nothing near its end.
    platform::Task<void> PlayFlyToSetAsync(glm::vec2 targetWorldPosition,
                                           CardFlyToSetAnimationSettings settings,
                                           platform::CancellationToken token = {});
    // Plays the unlock effects until each has finished (never ends by itself with none).
    platform::Task<void> PlayUnlockFXActive(platform::CancellationToken token = {});
    platform::Task<void> PlayArcMoveAsync(glm::vec2 middlePosition, glm::vec2 targetWorldPosition,
                                          float firstPhaseDuration, float secondPhaseDuration,
                                          platform::Ease toMiddleEase, platform::Ease moveEase,
                                          platform::CancellationToken token = {});
    platform::Task<void> PlayRareShakeAsync(CardRevealAnimationSettings settings,
                                            platform::CancellationToken token = {});
    // Vibrates with RareShakeVibrationId every max(RareShakeHapticsStep, 0.01) s while the shake
    // lasts, the first at once; nothing for id 0.
    platform::Task<void> PlayShakeHapticsAsync(CardRevealAnimationSettings settings,
                                               platform::CancellationToken token = {});
    // Vibrates unless id is 0.
    void PlayHaptic(int vibrationId);

    // Start the deal flight and the whole flip; each returns the tween that ends last (empty
    // without a tween system). The card keeps its tweens tagged and kills them when destroyed.
    platform::Tween StartFlyTo(glm::vec2 target, const CardFlyAnimationSettings& settings);
    platform::Tween StartFlip(const CardRevealAnimationSettings& settings);
    // Kills every running tween of the card where it stands.
    void StopAnimations();

    // When the shake's vibrations fall, from its start: 0, step, 2 step ... below the duration.
    [[nodiscard]] static std::vector<float> ShakeHapticsTimes(float shakeDuration, float hapticsStep);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] platform::TweenManager* Tweens() const;
    [[nodiscard]] platform::CancellationTokenSource LinkedSource(platform::CancellationToken token) const;
    platform::Tween ScaleRect(glm::vec2 to, float duration, platform::Ease ease);
    platform::Tween ScaleFlip(glm::vec2 to, float duration, platform::Ease ease);
    platform::Tween MoveWorld(glm::vec2 to, float duration, platform::Ease ease);
    platform::Tween MoveAnchored(glm::vec2 to, float duration, platform::Ease ease);
    // A call after delay seconds, as a tween of the card.
    platform::Tween Call(float delay, platform::Tween::Callback callback);
    platform::Tween StartUnlockReveal(float flipDuration, float delay);
    platform::Tween StartDuplicateReveal(float flipDuration);
    platform::Tween StartRareShake(const CardRevealAnimationSettings& settings);
    // Vibrates now for the first, schedules the later ones; the returned tween ends with the shake.
    platform::Tween StartShakeHaptics(const CardRevealAnimationSettings& settings);
    platform::Tween StartRareReveal(const CardRevealAnimationSettings& settings);
    // Waits for the tween that ends last; a cancelled wait stops every tween of the living card.
    platform::Task<void> AwaitStarted(platform::Tween last, platform::CancellationToken token);
    void PlayUnlockFX();
    void KillTweens();
    static void SetFaceShown(const platform::Ref<platform::GameObject>& face, bool shown);

    UIStickerPackOpenRewardData _rewardData;
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::RectTransform> _flipContainer;
    platform::Ref<platform::GameObject> _frontSide;
    platform::Ref<platform::GameObject> _backSide;
    platform::Ref<UI::UIStickerCard> _stickerCard;
    std::vector<platform::Ref<UI::UIAlbumParticleEffect>> _unlockFX;
    // The template sets the reveal settings one by one.
    glm::vec2 _unlockCollapseScale = UnlockRevealTweenSettings{}.CollapseScale;
    float _unlockCollapseDurationFactor = UnlockRevealTweenSettings{}.CollapseDurationFactor;
    platform::Ease _unlockCollapseEase = UnlockRevealTweenSettings{}.CollapseEase;
    glm::vec2 _unlockExpandScale = UnlockRevealTweenSettings{}.ExpandScale;
    float _unlockExpandDurationFactor = UnlockRevealTweenSettings{}.ExpandDurationFactor;
    platform::Ease _unlockExpandEase = UnlockRevealTweenSettings{}.ExpandEase;
    float _unlockSettleDelayFactor = UnlockRevealTweenSettings{}.SettleDelayFactor;
    float _unlockSettleDurationFactor = UnlockRevealTweenSettings{}.SettleDurationFactor;
    platform::Ease _unlockSettleEase = UnlockRevealTweenSettings{}.SettleEase;
    glm::vec2 _duplicateCollapseScale = DuplicateRevealTweenSettings{}.CollapseScale;
    float _duplicateCollapseDurationFactor = DuplicateRevealTweenSettings{}.CollapseDurationFactor;
    platform::Ease _duplicateCollapseEase = DuplicateRevealTweenSettings{}.CollapseEase;
    glm::vec2 _duplicateExpandScale = DuplicateRevealTweenSettings{}.ExpandScale;
    float _duplicateExpandDurationFactor = DuplicateRevealTweenSettings{}.ExpandDurationFactor;
    platform::Ease _duplicateExpandEase = DuplicateRevealTweenSettings{}.ExpandEase;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    platform::TweenManager* _tweens = nullptr;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::PackOpening
