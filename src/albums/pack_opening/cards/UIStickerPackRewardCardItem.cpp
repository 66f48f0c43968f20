/*
 * Drives one reward card: it holds the record, shows the back or the front, and plays the deal,
 * the flip, the conversion to stars and the flight into a set. The Start methods create tweens at
 * once and return the one that ends last, while the Play methods link the caller's token with the
 * card's lifetime and wait for the animation. The tweens capture the card and carry it as their
 * tag, so KillTweens reaches them together. Awake has to run first, as it finds the tween manager,
 * and SetData has to run before a flip, as the record decides which flip is played.
 */
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"

#include <algorithm>

#include "albums/ui/anim/UIAlbumParticleEffect.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "albums/ui/stickers/UIStickerCard.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::App::Albums::PackOpening {

namespace {

using UI::UIStickerPackAnimationUtils;

// A haptics step below this would vibrate every frame or loop forever.
constexpr float MinHapticsStep = 0.01f;
// The shortest shrink at the end of a flight into a set.
constexpr float MinHideDuration = 0.01f;

// Calls visit with each time a shake's vibration falls: 0, step, 2 step ... below the duration.
template <class Visit>
void ForEachShakeHapticsTime(float shakeDuration, float hapticsStep, Visit&& visit) {
    // The last step is cut to the time left, so elapsed lands on the duration and the loop ends
    // without a visit there. A shake of 0.16 with a step of 0.06 visits 0, 0.06 and 0.12, and then
    // a step of 0.04 ends it.
    const float step = std::max(hapticsStep, MinHapticsStep);
    for (float elapsed = 0.0f; elapsed < shakeDuration;) {
        visit(elapsed);
        elapsed += std::min(step, shakeDuration - elapsed);
    }
}

}  // namespace

void UIStickerPackRewardCardItem::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    // The strings are the keys under which a template sets these fields. A member can be renamed
    // freely, but a changed string no longer matches the templates that use it.
    injectors.Register<UIStickerPackRewardCardItem>(registry, "UIStickerPackRewardCardItem")
        .Field("flipContainer", &UIStickerPackRewardCardItem::_flipContainer)
        .Field("frontSide", &UIStickerPackRewardCardItem::_frontSide)
        .Field("backSide", &UIStickerPackRewardCardItem::_backSide)
        .Field("stickerCard", &UIStickerPackRewardCardItem::_stickerCard)
        .Field("unlockFX", &UIStickerPackRewardCardItem::_unlockFX)
        .Field("unlockCollapseScale", &UIStickerPackRewardCardItem::_unlockCollapseScale)
        .Field("unlockCollapseDurationFactor", &UIStickerPackRewardCardItem::_unlockCollapseDurationFactor)
        .Field("unlockCollapseEase", &UIStickerPackRewardCardItem::_unlockCollapseEase)
        .Field("unlockExpandScale", &UIStickerPackRewardCardItem::_unlockExpandScale)
        .Field("unlockExpandDurationFactor", &UIStickerPackRewardCardItem::_unlockExpandDurationFactor)
        .Field("unlockExpandEase", &UIStickerPackRewardCardItem::_unlockExpandEase)
        .Field("unlockSettleDelayFactor", &UIStickerPackRewardCardItem::_unlockSettleDelayFactor)
        .Field("unlockSettleDurationFactor", &UIStickerPackRewardCardItem::_unlockSettleDurationFactor)
        .Field("unlockSettleEase", &UIStickerPackRewardCardItem::_unlockSettleEase)
        .Field("duplicateCollapseScale", &UIStickerPackRewardCardItem::_duplicateCollapseScale)
        .Field("duplicateCollapseDurationFactor",
               &UIStickerPackRewardCardItem::_duplicateCollapseDurationFactor)
        .Field("duplicateCollapseEase", &UIStickerPackRewardCardItem::_duplicateCollapseEase)
        .Field("duplicateExpandScale", &UIStickerPackRewardCardItem::_duplicateExpandScale)
        .Field("duplicateExpandDurationFactor", &UIStickerPackRewardCardItem::_duplicateExpandDurationFactor)
        .Field("duplicateExpandEase", &UIStickerPackRewardCardItem::_duplicateExpandEase);
}

void UIStickerPackRewardCardItem::Awake() {
    _rectTransform = platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(GetGameObject()));
    // Without a container of its own the whole card flips, and ScaleFlip and ScaleRect then act on
    // the same transform.
    if (_flipContainer.Get() == nullptr) {
        _flipContainer = _rectTransform;
    }
    // Without a UI system _tweens stays null, and the animation methods test for that before they
    // create a tween.
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
        _tweens = &ui->Tweens();
    }
}

// The tweens hold a bare pointer to the card, so they must not outlive it. Cancelling the lifetime
// then reaches the Play methods still waiting, through their linked tokens, and tells AwaitStarted
// to leave the card alone.
void UIStickerPackRewardCardItem::OnDestroy() {
    KillTweens();
    _lifetime.Cancel();
}

void UIStickerPackRewardCardItem::KillTweens() {
    if (_tweens != nullptr) {
        // The same key that SetTarget(this) puts on the tweens, so this also finds those whose
        // handle was dropped, such as the squeeze of a flip.
        _tweens->Kill(platform::TweenTag(this));
    }
}

void UIStickerPackRewardCardItem::Setup(Dravik::Vibrations::VibrationsController& vibrationsController) {
    _vibrationsController = &vibrationsController;
}

void UIStickerPackRewardCardItem::SetData(const UIStickerPackOpenRewardData& data) {
    _rewardData = data;
    // The sticker card keeps a pointer to the config: the card's own copy lives as long as it.
    if (UI::UIStickerCard* stickerCard = _stickerCard.Get()) {
        stickerCard->SetData(_rewardData.StickerConfig, _rewardData.StickerRuntimeData);
    }
    // A flip stopped halfway can leave the container squeezed flat, so a new record starts again
    // from full scale.
    if (platform::RectTransform* flip = _flipContainer.Get()) {
        flip->GetTransform().SetLocalScale(glm::vec2(1.0f));
    }
    ShowBackSide();
    // The faces' sprites are looked up now, not in the frame a face first shows.
    for (platform::Image* image : GetGameObject().GetComponentsInChildren<platform::Image>(true)) {
        (void)image->GetSprite();
    }
}

// The values are matched by position, not by name: if the members of UnlockRevealTweenSettings are
// reordered, this list has to follow.
UnlockRevealTweenSettings UIStickerPackRewardCardItem::UnlockRevealSettings() const {
    return {_unlockCollapseScale,     _unlockCollapseDurationFactor, _unlockCollapseEase,
            _unlockExpandScale,       _unlockExpandDurationFactor,   _unlockExpandEase,
            _unlockSettleDelayFactor, _unlockSettleDurationFactor,   _unlockSettleEase};
}

// Matched by position too. There is no hold or settle here, because a duplicate stays at its
// expand scale.
DuplicateRevealTweenSettings UIStickerPackRewardCardItem::DuplicateRevealSettings() const {
    return {_duplicateCollapseScale, _duplicateCollapseDurationFactor, _duplicateCollapseEase,
            _duplicateExpandScale,   _duplicateExpandDurationFactor,   _duplicateExpandEase};
}

glm::vec2 UIStickerPackRewardCardItem::WorldPosition() const {
    return GetTransform().Position();
}

// The sticker card's own state wins over the record when it has one. The comparison uses the
// enum's numeric value, so RARE and whatever ranks above it count as rare, which relies on the
// rarities being declared in rising order.
bool UIStickerPackRewardCardItem::IsRare() const {
    EStickerRarity rarity = _rewardData.StickerRuntimeData.Rarity;
    if (const UI::UIStickerCard* stickerCard = _stickerCard.Get()) {
        if (stickerCard->GetStickerRuntimeData().has_value()) {
            rarity = stickerCard->GetStickerRuntimeData()->Rarity;
        }
    }
    return static_cast<int>(rarity) >= static_cast<int>(EStickerRarity::RARE);
}

// The counterpart of SetFaceShown: a face with a canvas group stays active while hidden, so its
// alpha decides, and a face without one is judged by its active flag alone.
bool UIStickerPackRewardCardItem::IsFrontSideShown() const {
    const platform::GameObject* front = _frontSide.Get();
    if (front == nullptr || !front->ActiveSelf()) {
        return false;
    }
    const platform::CanvasGroup* group = front->GetComponent<platform::CanvasGroup>();
    return group == nullptr || group->Alpha() > 0.0f;
}

platform::RectTransform* UIStickerPackRewardCardItem::RectTransform() const {
    return _rectTransform.Get();
}

platform::RectTransform* UIStickerPackRewardCardItem::FlipContainer() const {
    return _flipContainer.Get();
}

// The outgoing face is hidden before the other is shown. A template may lack either face, since
// SetFaceShown ignores an empty reference.
void UIStickerPackRewardCardItem::ShowBackSide() {
    SetFaceShown(_frontSide, false);
    SetFaceShown(_backSide, true);
}

void UIStickerPackRewardCardItem::ShowFrontSide() {
    SetFaceShown(_backSide, false);
    SetFaceShown(_frontSide, true);
}

void UIStickerPackRewardCardItem::SetFaceShown(const platform::Ref<platform::GameObject>& face, bool shown) {
    platform::GameObject* object = face.Get();
    if (object == nullptr) {
        return;
    }
    // A face with a canvas group stays awake and laid out while hidden, so turning it over in the
    // middle of a reveal wakes, lays out and looks up nothing.
    if (platform::CanvasGroup* group = object->GetComponent<platform::CanvasGroup>()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        // Activated even when shown is false, as alpha alone does the hiding. A face left inactive
        // by its template would otherwise stay invisible at alpha 1.
        object->SetActive(true);
    } else {
        object->SetActive(shown);
    }
}

void UIStickerPackRewardCardItem::Hide() {
    GetGameObject().SetActive(false);
}

void UIStickerPackRewardCardItem::SetParent(platform::RectTransform& parent, bool worldPositionStays) {
    GetGameObject().SetParent(&parent.GetGameObject(), worldPositionStays);
}

void UIStickerPackRewardCardItem::SetFirstSibling() {
    GetGameObject().SetSiblingIndex(0);
}

// The start is an anchored position, relative to the parent, whereas StartFlyTo takes a world
// position, so the two vectors must not be mixed up.
void UIStickerPackRewardCardItem::SetRevealStartState(glm::vec2 startPosition, float startScale) {
    if (platform::RectTransform* rect = _rectTransform.Get()) {
        rect->SetAnchoredPosition(startPosition);
    }
    GetTransform().SetLocalScale(glm::vec2(startScale));
    if (platform::RectTransform* flip = _flipContainer.Get()) {
        flip->GetTransform().SetLocalScale(glm::vec2(1.0f));
    }
}

// Callers pass the id from the settings unchecked: 0 means no vibration and is dropped here, as is
// any id while Setup has not run.
void UIStickerPackRewardCardItem::PlayHaptic(int vibrationId) {
    if (vibrationId != 0 && _vibrationsController != nullptr) {
        _vibrationsController->Vibrate(static_cast<Dravik::Vibrations::EVibrationId>(vibrationId));
    }
}

// Gives the schedule that StartShakeHaptics plays. Both go through ForEachShakeHapticsTime, so
// they cannot drift apart. A duration of zero or less gives an empty list.
std::vector<float> UIStickerPackRewardCardItem::ShakeHapticsTimes(float shakeDuration, float hapticsStep) {
    std::vector<float> times;
    ForEachShakeHapticsTime(shakeDuration, hapticsStep, [&times](float time) { times.push_back(time); });
    return times;
}

// The tweens below capture the card itself (small enough to stay inside the tween's function
// storage) and are tagged with it, so the card kills them before it goes away.

platform::Tween UIStickerPackRewardCardItem::ScaleRect(glm::vec2 to, float duration, platform::Ease ease) {
    // Acts on the card's own transform, while ScaleFlip acts on the flip container, so with a
    // separate container a change of size and a flip can run side by side.
    return _tweens
        ->To([this] { return GetTransform().LocalScale(); },
             [this](glm::vec2 value) { GetTransform().SetLocalScale(value); }, to, duration)
        .SetEase(ease)
        .SetTarget(this);
}

// The container is looked up again on each read and write. If it goes away while the card stays,
// the tween keeps its timing and simply has nothing to scale.
platform::Tween UIStickerPackRewardCardItem::ScaleFlip(glm::vec2 to, float duration, platform::Ease ease) {
    return _tweens
        ->To(
            [this] {
                platform::RectTransform* flip = _flipContainer.Get();
                return flip != nullptr ? flip->GetTransform().LocalScale() : glm::vec2(1.0f);
            },
            [this](glm::vec2 value) {
                if (platform::RectTransform* flip = _flipContainer.Get()) {
                    flip->GetTransform().SetLocalScale(value);
                }
            },
            to, duration)
        .SetEase(ease)
        .SetTarget(this);
}

// The target is in world space, so it can be the place of an object under another parent.
// MoveAnchored works relative to the card's own parent.
platform::Tween UIStickerPackRewardCardItem::MoveWorld(glm::vec2 to, float duration, platform::Ease ease) {
    return _tweens
        ->To([this] { return GetTransform().Position(); },
             [this](glm::vec2 value) {
                 if (platform::RectTransform* rect = _rectTransform.Get()) {
                     rect->SetPosition(value);
                 }
             },
             to, duration)
        .SetEase(ease)
        .SetTarget(this);
}

platform::Tween UIStickerPackRewardCardItem::MoveAnchored(glm::vec2 to, float duration, platform::Ease ease) {
    return _tweens
        ->To(
            [this] {
                platform::RectTransform* rect = _rectTransform.Get();
                return rect != nullptr ? rect->AnchoredPosition() : glm::vec2(0.0f);
            },
            [this](glm::vec2 value) {
                if (platform::RectTransform* rect = _rectTransform.Get()) {
                    rect->SetAnchoredPosition(value);
                }
            },
            to, duration)
        .SetEase(ease)
        .SetTarget(this);
}

// The deal and the flips are separate tweens of the card, each started by its delay, not a
// sequence: a pooled tween has no timeline of its own to grow, so they allocate nothing once the
// pool is warm. Each returns the tween that ends last; the card's tag stops them all.

platform::Tween UIStickerPackRewardCardItem::Call(float delay, platform::Tween::Callback callback) {
    // A tween from 0 to 0 without duration serves as a timer: the callback hangs on its start,
    // which comes when the delay is over. With an empty callback it is a plain wait. The tag lets
    // KillTweens drop a call that is still pending.
    return _tweens->To([] { return 0.0f; }, [](float) {}, 0.0f, 0.0f)
        .SetDelay(delay)
        .OnStart(std::move(callback))
        .SetTarget(this);
}

// Three tweens of the flip container, set one after another by their delays. With the default
// factors, a flip of 0.2 s and no delay, the squeeze runs from 0 to 0.1, the growth from 0.1 to
// 0.2 and the settle from 0.25 to 0.3, so the whole takes one and a half times flipDuration.
platform::Tween UIStickerPackRewardCardItem::StartUnlockReveal(float flipDuration, float delay) {
    const UnlockRevealTweenSettings s = UnlockRevealSettings();
    const float collapse = s.CollapseDurationFactor * flipDuration;
    const float expand = s.ExpandDurationFactor * flipDuration;
    const float hold = s.SettleDelayFactor * flipDuration;
    ScaleFlip(s.CollapseScale, collapse, s.CollapseEase).SetDelay(delay);
    // The faces swap as the growth starts. With the default collapse scale the container has no
    // width at that moment, so the change of face cannot be seen.
    ScaleFlip(s.ExpandScale, expand, s.ExpandEase).SetDelay(delay + collapse).OnStart([this] {
        ShowFrontSide();
    });
    // The settle ends last as long as the factors are not negative, so a wait or a completion
    // callback on it covers the whole flip.
    return ScaleFlip(glm::vec2(1.0f), s.SettleDurationFactor * flipDuration, s.SettleEase)
        .SetDelay(delay + collapse + expand + hold);
}

// Two tweens instead of three: with the defaults a flip of 0.2 s squeezes for 0.1 s, swaps the
// faces and grows for 0.1 s, ending at 0.2 where a new sticker's flip ends at 0.3. The container
// is left at ExpandScale, so a template value other than 1 stays on the card.
platform::Tween UIStickerPackRewardCardItem::StartDuplicateReveal(float flipDuration) {
    const DuplicateRevealTweenSettings s = DuplicateRevealSettings();
    const float collapse = s.CollapseDurationFactor * flipDuration;
    ScaleFlip(s.CollapseScale, collapse, s.CollapseEase);
    return ScaleFlip(s.ExpandScale, s.ExpandDurationFactor * flipDuration, s.ExpandEase)
        .SetDelay(collapse)
        .OnStart([this] { ShowFrontSide(); });
}

// Shakes the anchored position of the flip container, whereas the squeeze that follows changes its
// scale, so the two never write the same property. The single strength value serves both axes.
platform::Tween UIStickerPackRewardCardItem::StartRareShake(const CardRevealAnimationSettings& settings) {
    platform::ShakeOptions options;
    options.vibrato = settings.RareShakeVibrato;
    options.randomness = settings.RareShakeRandomness;
    options.fadeOut = true;
    return _tweens
        ->Shake(
            [this] {
                platform::RectTransform* flip = _flipContainer.Get();
                return flip != nullptr ? flip->AnchoredPosition() : glm::vec2(0.0f);
            },
            [this](glm::vec2 value) {
                if (platform::RectTransform* flip = _flipContainer.Get()) {
                    flip->SetAnchoredPosition(value);
                }
            },
            settings.RareShakeDuration, glm::vec2(settings.RareShakeStrength), options)
        .SetEase(settings.RareShakeEase)
        .SetTarget(this);
}

platform::Tween UIStickerPackRewardCardItem::StartShakeHaptics(const CardRevealAnimationSettings& settings) {
    const int vibrationId = settings.RareShakeVibrationId;
    if (vibrationId != 0) {
        ForEachShakeHapticsTime(settings.RareShakeDuration, settings.RareShakeHapticsStep, [&](float time) {
            // The first falls as the shake starts, before the tweens next move.
            if (time <= 0.0f) {
                PlayHaptic(vibrationId);
            } else {
                // This callback runs after settings may be gone, so it takes the id by value. The
                // enclosing lambda can capture by reference because it runs within this call.
                Call(time, [this, vibrationId] { PlayHaptic(vibrationId); });
            }
        });
    }
    // An empty call at the full length of the shake, so that waiting for it outlasts the final
    // vibration: with the defaults that one falls at 0.12 and this ends at 0.16. It is returned
    // even when there is no vibration id.
    return Call(std::max(settings.RareShakeDuration, 0.0f), {});
}

// Starts the effects and does not wait for them; PlayUnlockFXActive is the variant that waits.
void UIStickerPackRewardCardItem::PlayUnlockFX() {
    for (const platform::Ref<UI::UIAlbumParticleEffect>& fx : _unlockFX) {
        if (UI::UIAlbumParticleEffect* effect = fx.Get()) {
            effect->Play();
        }
    }
}

platform::Tween UIStickerPackRewardCardItem::StartFlyTo(glm::vec2 target,
                                                        const CardFlyAnimationSettings& settings) {
    if (_tweens == nullptr) {
        return {};
    }
    // The handle of the move is dropped, so only the card's tag reaches it. Stopping just the
    // returned scale tween would leave the card moving.
    MoveWorld(target, settings.Duration, settings.MoveEase);
    // Both end in the same update.
    return ScaleRect(glm::vec2(settings.TargetScale), settings.Duration, settings.ScaleEase);
}

// The duplicate test comes first, so a rare sticker that is a duplicate turns over without shake
// or effects. A new common sticker gets the unlock flip, and a new rare one shakes first and plays
// its effects at the end. With the default settings the three take 0.2, 0.3 and 0.46 s. In each
// case the reveal vibration falls when the last tween completes.
platform::Tween UIStickerPackRewardCardItem::StartFlip(const CardRevealAnimationSettings& settings) {
    if (_tweens == nullptr) {
        return {};
    }
    // Copied out because the completion callbacks run after this call, when the referenced
    // settings may no longer exist.
    const int revealVibrationId = settings.RevealVibrationId;
    if (_rewardData.WasUnlocked) {
        return StartDuplicateReveal(settings.Duration).OnComplete([this, revealVibrationId] {
            PlayHaptic(revealVibrationId);
        });
    }
    if (!IsRare()) {
        return StartUnlockReveal(settings.Duration, 0.0f).OnComplete([this, revealVibrationId] {
            PlayHaptic(revealVibrationId);
        });
    }
    return StartRareReveal(settings).OnComplete([this, revealVibrationId] {
        PlayUnlockFX();
        PlayHaptic(revealVibrationId);
    });
}

// The shake and its vibrations start at once, and the flip is delayed by the length of the shake.
// With the defaults the squeeze starts at 0.16, the front appears at 0.26 and the settle ends at
// 0.46. A negative shake duration counts as 0, as it does in StartShakeHaptics.
platform::Tween UIStickerPackRewardCardItem::StartRareReveal(const CardRevealAnimationSettings& settings) {
    StartRareShake(settings);
    StartShakeHaptics(settings);
    return StartUnlockReveal(settings.Duration, std::max(settings.RareShakeDuration, 0.0f));
}

// Leaves _lifetime alone, so the card can be animated again afterwards, unlike after OnDestroy.
void UIStickerPackRewardCardItem::StopAnimations() {
    KillTweens();
}

// Cancelled by the caller's token or by the card's destruction, whichever comes first. Each Play
// method keeps the source in a local, so the link lasts as long as its wait.
platform::CancellationTokenSource UIStickerPackRewardCardItem::LinkedSource(
    platform::CancellationToken token) const {
    return UIStickerPackAnimationUtils::CreateLinkedCTS(_lifetime.Token(), {token});
}

platform::Task<void> UIStickerPackRewardCardItem::AwaitStarted(platform::Tween last,
                                                               platform::CancellationToken token) {
    // The card's lifetime says, after a cancelled wait, whether it is still there to stop.
    const platform::CancellationToken lifetime = _lifetime.Token();
    try {
        co_await UIStickerPackAnimationUtils::AwaitTween(last, token);
    } catch (const platform::OperationCanceledError&) {
        if (!lifetime.IsCancellationRequested()) {
            // Only the last tween was awaited, so the others, such as the move of a deal, have to
            // be stopped by tag. With the lifetime cancelled the card may be gone and must not be
            // touched; OnDestroy has killed its tweens already.
            KillTweens();
        }
        // Passed on so that the awaiting stage does not carry on as if the animation had finished.
        throw;
    }
}

// The settings are taken by value because a reference parameter of a coroutine can dangle once it
// is suspended. The token is tested before StartFlyTo, so a call that is already cancelled does
// not move the card.
platform::Task<void> UIStickerPackRewardCardItem::PlayFlyToAsync(glm::vec2 target,
                                                                 CardFlyAnimationSettings settings,
                                                                 platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    co_await AwaitStarted(StartFlyTo(target, settings), source.Token());
}

platform::Task<void> UIStickerPackRewardCardItem::PlayFlipAsync(CardRevealAnimationSettings settings,
                                                                platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    // The reveal vibration is the flip's last step, so nothing touches the card after the wait.
    co_await AwaitStarted(StartFlip(settings), source.Token());
}

// StartUnlockReveal does not test _tweens itself, unlike StartFlip, so the test is made here. This
// plays the new sticker's flip whatever the record says, and without a vibration.
platform::Task<void> UIStickerPackRewardCardItem::PlayUnlockAnimationAsync(
    float flipDuration, platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    if (_tweens != nullptr) {
        co_await AwaitStarted(StartUnlockReveal(flipDuration, 0.0f), source.Token());
    }
}

// Does not look at WasUnlocked: the caller has chosen the duplicate's flip. The reveal vibration
// belongs to StartFlip and is not played here.
platform::Task<void> UIStickerPackRewardCardItem::PlayDuplicateAnimationAsync(
    float flipDuration, platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    if (_tweens != nullptr) {
        co_await AwaitStarted(StartDuplicateReveal(flipDuration), source.Token());
    }
}

// The rare branch of StartFlip without its closing reveal vibration; the vibrations of the shake
// still play. Rarity is not tested, and the effects start at the end without being waited for.
platform::Task<void> UIStickerPackRewardCardItem::PlayRareAnimationAsync(CardRevealAnimationSettings settings,
                                                                         platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    if (_tweens != nullptr) {
        co_await AwaitStarted(StartRareReveal(settings).OnComplete([this] { PlayUnlockFX(); }),
                              source.Token());
    }
}

// The movement alone. The vibrations that go with it are in PlayShakeHapticsAsync, so a caller
// that wants both runs the two side by side.
platform::Task<void> UIStickerPackRewardCardItem::PlayRareShakeAsync(CardRevealAnimationSettings settings,
                                                                     platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    if (_tweens != nullptr) {
        co_await AwaitStarted(StartRareShake(settings), source.Token());
    }
}

platform::Task<void> UIStickerPackRewardCardItem::PlayShakeHapticsAsync(CardRevealAnimationSettings settings,
                                                                        platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    // Without a vibration id this returns at once, whereas StartShakeHaptics would still give a
    // wait as long as the shake.
    if (settings.RareShakeVibrationId != 0 && _tweens != nullptr) {
        co_await AwaitStarted(StartShakeHaptics(settings), source.Token());
    }
}

platform::Task<void> UIStickerPackRewardCardItem::PlayUnlockFXActive(platform::CancellationToken token) {
    // The list lives in the coroutine's frame, so it stays valid while the awaited call uses it.
    std::vector<UI::UIAlbumParticleEffect*> effects;
    effects.reserve(_unlockFX.size());
    for (const platform::Ref<UI::UIAlbumParticleEffect>& fx : _unlockFX) {
        effects.push_back(fx.Get());
    }
    platform::CancellationTokenSource source = LinkedSource(token);
    co_await UIStickerPackAnimationUtils::PlayParticles(effects, source.Token());
}

platform::Task<void> UIStickerPackRewardCardItem::PlayDuplicateConvertAsync(
    float scaleUpMultiplier, float scaleUpDuration, float scaleDownDuration, platform::Ease scaleUpEase,
    platform::Ease scaleDownEase, platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    if (_tweens == nullptr) {
        co_return;
    }
    // The growth is relative to the scale the card has now: a card at 0.8 with a multiplier of
    // 1.25 grows to 1.0 and then shrinks to 0.
    const glm::vec2 scale = GetTransform().LocalScale();
    platform::Sequence sequence = _tweens->NewSequence();
    sequence.Append(ScaleRect(scale * scaleUpMultiplier, scaleUpDuration, scaleUpEase));
    sequence.Append(ScaleRect(glm::vec2(0.0f), scaleDownDuration, scaleDownEase));
    sequence.SetTarget(this);
    // The sequence holds both steps, so waiting for it directly is enough. AwaitStarted is meant
    // for animations made of several loose tweens.
    co_await UIStickerPackAnimationUtils::AwaitTween(sequence, source.Token());
}

platform::Task<void> UIStickerPackRewardCardItem::PlayMoveToLineAsync(glm::vec2 targetAnchoredPosition,
                                                                      float duration, float targetScale,
                                                                      platform::Ease ease,
                                                                      platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    if (_tweens == nullptr) {
        co_return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    sequence.Append(MoveAnchored(targetAnchoredPosition, duration, ease));
    // Join sets the scaling beside the move instead of after it. Both share duration and ease, so
    // the card reaches its place and its size together.
    sequence.Join(ScaleRect(glm::vec2(targetScale), duration, ease));
    sequence.SetTarget(this);
    co_await UIStickerPackAnimationUtils::AwaitTween(sequence, source.Token());
}

// The arc is made of two straight world-space moves, one after the other. The caller supplies the
// middle point and both durations, which PlayFlyToSetAsync gets from BuildArcRoute instead.
platform::Task<void> UIStickerPackRewardCardItem::PlayArcMoveAsync(
    glm::vec2 middlePosition, glm::vec2 targetWorldPosition, float firstPhaseDuration,
    float secondPhaseDuration, platform::Ease toMiddleEase, platform::Ease moveEase,
    platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    source.Token().ThrowIfCancellationRequested();
    if (_tweens == nullptr) {
        co_return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    sequence.Append(MoveWorld(middlePosition, firstPhaseDuration, toMiddleEase));
    sequence.Append(MoveWorld(targetWorldPosition, secondPhaseDuration, moveEase));
    sequence.SetTarget(this);
    co_await UIStickerPackAnimationUtils::AwaitTween(sequence, source.Token());
}

platform::Task<void> UIStickerPackRewardCardItem::PlayFlyToSetAsync(glm::vec2 targetWorldPosition,
                                                                    CardFlyToSetAnimationSettings settings,
                                                                    platform::CancellationToken token) {
    platform::CancellationTokenSource source = LinkedSource(token);
    const platform::CancellationToken linked = source.Token();
    linked.ThrowIfCancellationRequested();
    co_await UIStickerPackAnimationUtils::DelayIfNeededAsync(settings.DelayBeforeMove, linked);
    // Tested after the delay, so the pause before the move is kept even when there is nothing to
    // animate with.
    if (_tweens == nullptr) {
        co_return;
    }
    // Built only now, so the route starts from where the card is after the delay, not from where
    // it was at the call.
    const UI::ArcRoute route =
        UIStickerPackAnimationUtils::BuildArcRoute(WorldPosition(), targetWorldPosition, settings.ArcHeight,
                                                   settings.PhaseToMiddle, settings.MoveDuration);
    // The shrink starts at a share of the move and is cut to end with it. By default it starts at
    // 0.42 * 0.92 = 0.3864 s, leaving 0.0336 s, so that is used instead of the 0.08 s asked for.
    // With a start share of 1 nothing would be left, and MinHideDuration lets the shrink run up to
    // 0.01 s past the move.
    const float hideDelay = settings.MoveDuration * settings.HideStartProgress;
    const float hideDuration =
        std::min(settings.HideDuration, std::max(settings.MoveDuration - hideDelay, MinHideDuration));
    // The arc and the shrink on one timeline: awaiting it awaits both.
    platform::Sequence sequence = _tweens->NewSequence();
    sequence.Append(MoveWorld(route.MiddlePosition, route.FirstPhaseDuration, settings.ToMiddleEase));
    sequence.Append(MoveWorld(targetWorldPosition, route.SecondPhaseDuration, settings.MoveEase));
    // Insert places the shrink at a time counted from the start of the sequence, so it overlaps
    // the end of the flight. Append would hold it back until the card had arrived.
    sequence.Insert(hideDelay, ScaleRect(glm::vec2(0.0f), hideDuration, settings.HideEase));
    sequence.SetTarget(this);
    co_await UIStickerPackAnimationUtils::AwaitTween(sequence, linked);
}

}  // namespace brevok::App::Albums::PackOpening
