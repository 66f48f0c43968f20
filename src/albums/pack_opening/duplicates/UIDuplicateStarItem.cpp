/*
 * Animates one star badge: a scale pop at the spot where it is placed, and later a two-leg flight
 * during which it shrinks to nothing. Awake turns the bound template fields into the settings the
 * animations read, and Construct supplies the source of tweens. Setup belongs before the pop,
 * because it sets the place and scale the pop starts from. Both animations share one pattern: a
 * public coroutine links the caller's token to the badge's lifetime and awaits a private route,
 * which waits out its delay, builds one sequence and awaits it.
 */
#include "albums/pack_opening/duplicates/UIDuplicateStarItem.h"

#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::App::Albums::PackOpening {

namespace {

using Utils = UI::UIStickerPackAnimationUtils;

// A world-space move of the rectangle's pivot; it starts from wherever the rectangle is then.
platform::Tween MoveWorld(platform::TweenManager& tweens, platform::RectTransform& rect, glm::vec2 target,
                          float duration, platform::Ease ease) {
    // The closures hold a Ref, not the rectangle itself, so a step taken after the rectangle is
    // destroyed touches no dead object: the getter then reports the origin and the setter does
    // nothing.
    platform::Ref<platform::RectTransform> ref(rect);
    return tweens
        .To(
            [ref] {
                const platform::RectTransform* alive = ref.Get();
                return alive != nullptr ? alive->GetTransform().Position() : glm::vec2(0.0f);
            },
            [ref](glm::vec2 position) {
                if (platform::RectTransform* alive = ref.Get()) {
                    alive->SetPosition(position);
                }
            },
            target, duration)
        .SetEase(ease);
}

}  // namespace

// Eases are bound as text to the name fields; the animations read the parsed values in
// _animationSettings, so a new ease needs a field here and a ParseEase line in Awake.
void UIDuplicateStarItem::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDuplicateStarItem>(registry, "UIDuplicateStarItem")
        .Field("rectTransform", &UIDuplicateStarItem::_rectTransform)
        .Field("canvasGroup", &UIDuplicateStarItem::_canvasGroup)
        .Field("amountText", &UIDuplicateStarItem::_amountText)
        .Field("appearStartDelay", &UIDuplicateStarItem::_appearStartDelay)
        .Field("startScale", &UIDuplicateStarItem::_startScale)
        .Field("bumpScale", &UIDuplicateStarItem::_bumpScale)
        .Field("bumpDuration", &UIDuplicateStarItem::_bumpDuration)
        .Field("settleDuration", &UIDuplicateStarItem::_settleDuration)
        .Field("bumpEase", &UIDuplicateStarItem::_bumpEaseName)
        .Field("settleEase", &UIDuplicateStarItem::_settleEaseName)
        .Field("arcHeight", &UIDuplicateStarItem::_arcHeight)
        .Field("phaseToMiddle", &UIDuplicateStarItem::_phaseToMiddle)
        .Field("toMiddleEase", &UIDuplicateStarItem::_toMiddleEaseName)
        .Field("hideStartProgress", &UIDuplicateStarItem::_hideStartProgress)
        .Field("hideDuration", &UIDuplicateStarItem::_hideDuration)
        .Field("hideEase", &UIDuplicateStarItem::_hideEaseName);
}

// Keeps a pointer without owning it, so the UI system must outlive the badge's animations. Until
// this has been called, both routes return after their delay without animating anything.
void UIDuplicateStarItem::Construct(platform::UiSystem& ui) {
    _ui = &ui;
}

void UIDuplicateStarItem::Awake() {
    // A template that leaves the field unbound animates the badge's own rectangle.
    if (_rectTransform.Get() == nullptr) {
        _rectTransform =
            platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(GetGameObject()));
    }
    const AnimationSettings defaults;
    const platform::GameObject& owner = GetGameObject();
    constexpr const char* type = "UIDuplicateStarItem";
    // The settings are a copy: changing a template field after this point has no effect on later
    // animations.
    _animationSettings.AppearStartDelay = _appearStartDelay;
    _animationSettings.StartScale = _startScale;
    _animationSettings.BumpScale = _bumpScale;
    _animationSettings.BumpDuration = _bumpDuration;
    _animationSettings.SettleDuration = _settleDuration;
    _animationSettings.BumpEase = Utils::ParseEase(_bumpEaseName, defaults.BumpEase, owner, type);
    _animationSettings.SettleEase = Utils::ParseEase(_settleEaseName, defaults.SettleEase, owner, type);
    _animationSettings.ArcHeight = _arcHeight;
    _animationSettings.PhaseToMiddle = _phaseToMiddle;
    _animationSettings.ToMiddleEase = Utils::ParseEase(_toMiddleEaseName, defaults.ToMiddleEase, owner, type);
    _animationSettings.HideStartProgress = _hideStartProgress;
    _animationSettings.HideDuration = _hideDuration;
    _animationSettings.HideEase = Utils::ParseEase(_hideEaseName, defaults.HideEase, owner, type);
}

// Ends a running pop or flight, since both listen to a token linked to this source. Without it a
// route could resume after its delay and read members of a destroyed badge.
void UIDuplicateStarItem::OnDestroy() {
    _lifetime.Cancel();
}

// Null once the rectangle is gone, so callers check the result and fetch it again after a wait.
platform::RectTransform* UIDuplicateStarItem::Rect() const {
    return _rectTransform.Get();
}

// Reads StartScale from the settings, so Awake must have run for the template's value to count. An
// amount of 3 reads "+3"; a missing text, rectangle or canvas group skips just its own part.
void UIDuplicateStarItem::Setup(int amount, glm::vec2 worldPosition) {
    if (platform::Text* text = _amountText.Get()) {
        text->SetText("+" + std::to_string(amount));
    }
    if (platform::RectTransform* rect = Rect()) {
        rect->SetPosition(worldPosition);
        rect->GetTransform().SetLocalScale(glm::vec2(_animationSettings.StartScale));
    }
    // A flight fades the group to 0, so the alpha is set back explicitly and not assumed.
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
}

// The linked source lives in this frame, which stays suspended until the route ends, so the
// route's token keeps its source for the whole animation.
platform::Task<void> UIDuplicateStarItem::PlayAppearAsync(platform::CancellationToken token) {
    platform::CancellationTokenSource linked = Utils::CreateLinkedCTS(_lifetime.Token(), {token});
    co_await PlayAppearRouteAsync(linked.Token());
}

platform::Task<void> UIDuplicateStarItem::PlayAppearRouteAsync(platform::CancellationToken token) {
    const AnimationSettings settings = _animationSettings;
    co_await Utils::DelayIfNeededAsync(settings.AppearStartDelay, token);
    // Looked up after the delay, because the rectangle may have disappeared during the wait.
    platform::RectTransform* rect = Rect();
    // Ends normally instead of throwing, so the caller sees a finished pop while the badge stays
    // at the scale Setup gave it.
    if (rect == nullptr || _ui == nullptr) {
        co_return;
    }
    platform::TweenManager& tweens = _ui->Tweens();
    platform::Transform& transform = rect->GetTransform();
    // The two scales run one after the other. With the default settings the badge waits 0.2 s,
    // grows from 0 to 1.2 in 0.12 s and settles to 1 in 0.08 s, about 0.4 s in all.
    platform::Sequence appear = tweens.NewSequence();
    appear
        .Append(
            platform::UiTween::Scale(tweens, transform, glm::vec2(settings.BumpScale), settings.BumpDuration)
                .SetEase(settings.BumpEase))
        .Append(platform::UiTween::Scale(tweens, transform, glm::vec2(1.0f), settings.SettleDuration)
                    .SetEase(settings.SettleEase));
    co_await Utils::AwaitTween(appear, token);
}

platform::Task<void> UIDuplicateStarItem::PlayFlyToAsync(glm::vec2 worldTarget, float startFlyDelay,
                                                         float flyDuration, platform::Ease flyEase,
                                                         platform::CancellationToken token) {
    // Disposed with this frame whichever way the flight ends.
    platform::CancellationTokenSource linked = Utils::CreateLinkedCTS(_lifetime.Token(), {token});
    co_await PlayFlyRouteAsync(worldTarget, startFlyDelay, flyDuration, flyEase, linked.Token());
}

// The target is a position taken by value, so the badge flies to where the target was at the call
// and does not follow it if it moves.
platform::Task<void> UIDuplicateStarItem::PlayFlyRouteAsync(glm::vec2 worldTarget, float startFlyDelay,
                                                            float flyDuration, platform::Ease flyEase,
                                                            platform::CancellationToken token) {
    co_await Utils::DelayIfNeededAsync(startFlyDelay, token);
    // A destroyed badge has cancelled the token, so the delay above has thrown: it is alive here.
    platform::RectTransform* rect = Rect();
    if (rect == nullptr || _ui == nullptr) {
        co_return;
    }
    const AnimationSettings settings = _animationSettings;
    // The start point is read after the delay, so the arc begins where the badge stands at
    // take-off, even if it was moved while waiting.
    const UI::ArcRoute route = Utils::BuildArcRoute(rect->GetTransform().Position(), worldTarget,
                                                    settings.ArcHeight, settings.PhaseToMiddle, flyDuration);
    // Measured from take-off, not from the start of the second leg. A flight of 0.35 s with the
    // default share of 0.94 gives 0.329 s; the 0.08 s shrink then runs until 0.409 s.
    const float hideDelay = flyDuration * settings.HideStartProgress;
    platform::TweenManager& tweens = _ui->Tweens();
    // One timeline for both legs and the vanishing, all made now so the flight itself makes nothing.
    platform::Sequence flight = tweens.NewSequence();
    // Append chains the two legs, while Insert places the shrink at an absolute time so that it
    // overlaps the second leg instead of following it.
    flight
        .Append(
            MoveWorld(tweens, *rect, route.MiddlePosition, route.FirstPhaseDuration, settings.ToMiddleEase))
        .Append(MoveWorld(tweens, *rect, worldTarget, route.SecondPhaseDuration, flyEase))
        .Insert(hideDelay,
                platform::UiTween::Scale(tweens, rect->GetTransform(), glm::vec2(0.0f), settings.HideDuration)
                    .SetEase(settings.HideEase));
    // The fade shares the shrink's start, length and ease, so both finish together. Without a
    // canvas group the badge vanishes by scale alone.
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        flight.Insert(
            hideDelay,
            platform::UiTween::Fade(tweens, *group, 0.0f, settings.HideDuration).SetEase(settings.HideEase));
    }
    // The badge still exists when this returns, merely shrunk to nothing; destroying it is left to
    // the caller.
    co_await Utils::AwaitTween(flight, token);
}

}  // namespace brevok::App::Albums::PackOpening
