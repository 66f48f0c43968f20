/*
 * Supports the album animations with coroutines that wait and with plain helpers that compute or
 * combine values. A wait ends by its own condition or by the token, and the two that hold
 * something clean up before passing a cancellation on: AwaitTween kills its tween, and
 * PlayParticles removes its handlers from the effects. PlayParticles also depends on an order of
 * steps: subscribe to all effects, start them, wait for the shared count to run out, unsubscribe.
 */
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"

#include <memory>
#include <vector>

#include "albums/ui/anim/UIAlbumParticleEffect.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace brevok::App::Albums::UI {

platform::Task<void> UIStickerPackAnimationUtils::DelayIfNeededAsync(float delaySeconds,
                                                                     platform::CancellationToken token) {
    // Without a delay the token is not looked at, so an already cancelled one does not throw here.
    if (delaySeconds > 0.0f) {
        co_await platform::Delay(delaySeconds, platform::DelayType::Scaled, token);
    }
}

ArcRoute UIStickerPackAnimationUtils::BuildArcRoute(glm::vec2 start, glm::vec2 target, float arcHeight,
                                                    float phaseToMiddle, float totalDuration) {
    ArcRoute route;
    // From (0, 0) to (100, 40) with arcHeight 30 the midpoint (50, 20) is lifted to (50, 50).
    route.MiddlePosition = (start + target) * 0.5f + glm::vec2(0.0f, arcHeight);
    route.FirstPhaseDuration = totalDuration * phaseToMiddle;
    // Taken as the remainder so the legs add up to totalDuration: 2 s at 0.25 gives 0.5 and 1.5.
    // phaseToMiddle is not clamped and has to lie within 0..1 for both legs to be non-negative.
    route.SecondPhaseDuration = totalDuration - route.FirstPhaseDuration;
    return route;
}

platform::CancellationTokenSource UIStickerPackAnimationUtils::CreateLinkedCTS(
    platform::CancellationToken lifetime, std::initializer_list<platform::CancellationToken> tokens) {
    std::vector<platform::CancellationToken> all;
    all.reserve(tokens.size() + 1);
    // Goes in even when tokens is empty, so the source is tied to lifetime in every case.
    all.push_back(lifetime);
    all.insert(all.end(), tokens.begin(), tokens.end());
    return platform::CancellationTokenSource::CreateLinkedTokenSource(all);
}

platform::Task<void> UIStickerPackAnimationUtils::AwaitTween(platform::Tween tween,
                                                             platform::CancellationToken token) {
    try {
        // The predicate refers to the handle only: a capture with a destructor in a co_await
        // operand is released twice under g++ 12.
        co_await platform::WaitUntil([&tween] { return !tween.IsActive(); }, token);
    } catch (const platform::OperationCanceledError&) {
        // Without this the tween would go on moving its target after the coroutine awaiting it had
        // ended.
        tween.Kill();
        throw;
    }
}

platform::Ease UIStickerPackAnimationUtils::ParseEase(const std::string& name, platform::Ease fallback,
                                                      const platform::GameObject& owner,
                                                      std::string_view type) {
    platform::Ease ease = fallback;
    if (!platform::TryParseEase(name, ease)) {
        platform::Log::Warning(std::string(type), "Awake", owner.Path() + ": unknown ease '" + name + "'");
        // Set again so the result does not depend on what a failed parse left in ease.
        ease = fallback;
    }
    return ease;
}

platform::Task<void> UIStickerPackAnimationUtils::PlayParticles(
    std::span<UIAlbumParticleEffect* const> effects, platform::CancellationToken token) {
    struct Subscription {
        platform::Ref<UIAlbumParticleEffect> effect;
        platform::SubscriptionId id = 0;
    };
    // Shared with the handlers, which may outlive this frame when an effect is never unsubscribed.
    auto remaining = std::make_shared<int>(0);
    std::vector<Subscription> subscriptions;
    subscriptions.reserve(effects.size());
    for (UIAlbumParticleEffect* effect : effects) {
        if (effect == nullptr) {
            continue;
        }
        // Each non-null entry adds one to the count, and its handler takes one off again.
        ++*remaining;
        subscriptions.push_back({platform::Ref<UIAlbumParticleEffect>(effect),
                                 effect->LastParticleFinished.Subscribe([remaining] { --*remaining; })});
    }
    // Starting is a second pass because an effect with no lifetime or no UI reports its end inside
    // Play, and its handler has to be in place by then.
    for (Subscription& subscription : subscriptions) {
        if (UIAlbumParticleEffect* effect = subscription.effect.Get()) {
            effect->Play();
        }
    }
    // Tests the list itself, not the count: a list holding only null entries leaves the count at 0
    // and ends, whereas an empty one waits until it is cancelled.
    const bool waitsForever = effects.empty();
    const int* left = remaining.get();
    std::exception_ptr failure;
    try {
        // The count can pass below 0: an effect without a lifetime that is listed twice reports in
        // both Play calls to both handlers, taking 2 down to -2.
        co_await platform::WaitUntil([left, waitsForever] { return !waitsForever && *left <= 0; }, token);
    } catch (...) {
        // Held back so the handlers are removed on this path too; the exception is rethrown after
        // that.
        failure = std::current_exception();
    }
    for (Subscription& subscription : subscriptions) {
        if (UIAlbumParticleEffect* effect = subscription.effect.Get()) {
            effect->LastParticleFinished.Unsubscribe(subscription.id);
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace brevok::App::Albums::UI
