/*
 * Creates star badges, holds the ones waiting for the finale and flies them into a target.
 * SpawnAndAppearAsync hands a popped-up badge to its caller, who passes the finished set to
 * ReplacePreparedStars; PlayPreparedStarsFlyAsync then starts one staggered flight per entry and
 * empties the list once all have ended. A cancelled finale leaves the list filled, so
 * ClearPreparedStars has to follow to remove the remaining badges. PlayAsync is a separate path
 * that takes a single badge from spawn to arrival without touching the list.
 */
#include "albums/pack_opening/duplicates/UIDuplicateStarsFlyPlayer.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "albums/pack_opening/duplicates/UIDuplicateStarItem.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::App::Albums::PackOpening {

namespace {

using Utils = UI::UIStickerPackAnimationUtils;

// Played as each badge reaches the stars-store button.
constexpr std::string_view StarsToVaultSound = "album_stars_to_vault";

}  // namespace

void UIDuplicateStarsFlyPlayer::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDuplicateStarsFlyPlayer>(registry, "UIDuplicateStarsFlyPlayer")
        .Field("starsContainer", &UIDuplicateStarsFlyPlayer::_starsContainer)
        .Field("starItemTemplate", &UIDuplicateStarsFlyPlayer::_starItemTemplate)
        .Field("startDelay", &UIDuplicateStarsFlyPlayer::_startDelay)
        .Field("duration", &UIDuplicateStarsFlyPlayer::_duration)
        .Field("ease", &UIDuplicateStarsFlyPlayer::_easeName);
}

// Must come before any spawn: without the UI system SpawnAndAppearAsync makes no object and
// throws.
void UIDuplicateStarsFlyPlayer::Construct(platform::UiSystem& ui) {
    _ui = &ui;
}

void UIDuplicateStarsFlyPlayer::Awake() {
    _animationSettings.StartDelay = _startDelay;
    _animationSettings.Duration = _duration;
    _animationSettings.Ease =
        Utils::ParseEase(_easeName, AnimationSettings{}.Ease, GetGameObject(), "UIDuplicateStarsFlyPlayer");
}

// Reaches the flights of PlayPreparedStarsFlyAsync, which links this source in. The other
// coroutines add no lifetime of their own and follow the token they are given.
void UIDuplicateStarsFlyPlayer::OnDestroy() {
    _lifetime.Cancel();
}

platform::Task<UIDuplicateStarItem*> UIDuplicateStarsFlyPlayer::SpawnAndAppearAsync(
    int starsCount, glm::vec2 startWorldPosition, platform::CancellationToken token) {
    // With no container bound, badges are placed under the player's own object.
    platform::GameObject* container = _starsContainer.Get();
    if (container == nullptr) {
        container = &GetGameObject();
    }
    platform::GameObject* object =
        _ui != nullptr ? _ui->Instantiate(_starItemTemplate, *container, nullptr) : nullptr;
    UIDuplicateStarItem* made = object != nullptr ? object->GetComponent<UIDuplicateStarItem>() : nullptr;
    // Covers a missing UI system, a failed instantiation and a template without the badge
    // component. In the last case the object already exists, so it is destroyed before the throw
    // and does not stay in the scene.
    if (made == nullptr) {
        if (object != nullptr) {
            platform::Destroy(*object);
        }
        throw std::runtime_error("UIDuplicateStarsFlyPlayer->SpawnAndAppearAsync: '" + _starItemTemplate +
                                 "' made no star badge");
    }
    // A plain instantiation: the badge only needs the UI's tweens, handed over here.
    made->Construct(*_ui);
    // Comes before the pop-up, which grows from the scale and at the place set here.
    made->Setup(starsCount, startWorldPosition);
    // The badge can be destroyed during the wait, which would leave the raw pointer dangling; from
    // here on its survival is checked through this reference.
    const platform::Ref<UIDuplicateStarItem> badge(made);
    try {
        co_await made->PlayAppearAsync(token);
    } catch (...) {
        // The badge's own destruction is one of the causes that lead here, so it may already be
        // gone.
        if (UIDuplicateStarItem* alive = badge.Get()) {
            platform::Destroy(alive->GetGameObject());
        }
        throw;
    }
    // The badge is not added to the prepared list. The caller receives it, or null if it has gone
    // meanwhile, and has to keep or destroy it.
    co_return badge.Get();
}

platform::Task<void> UIDuplicateStarsFlyPlayer::PlayPreparedStarsFlyAsync(platform::RectTransform& target,
                                                                          float stepDelay,
                                                                          std::function<void()> onStarArrived,
                                                                          platform::CancellationToken token) {
    platform::CancellationTokenSource linked = Utils::CreateLinkedCTS(_lifetime.Token(), {token});
    // Later flights start after a delay, by which time the target may have been destroyed, so each
    // one checks it again through this reference.
    const platform::Ref<platform::RectTransform> targetRef(target);
    std::vector<platform::Task<>> flights;
    flights.reserve(_preparedStars.size());
    for (std::size_t i = 0; i < _preparedStars.size(); ++i) {
        // Each flight gets its own copy of the badge reference and callback. The stagger adds to
        // the StartDelay applied in FlyAndDisposeAsync: with a stepDelay of 0.03 and the default
        // 0.04, the badge at index 2 takes off after 0.06 + 0.04 = 0.10 s.
        flights.push_back(FlyOneAsync(_preparedStars[i], targetRef, static_cast<float>(i) * stepDelay,
                                      onStarArrived, linked.Token()));
    }
    // A cancellation throws here, so nothing below runs once this player may be gone.
    // Named, not a temporary in the co_await operand: g++ 12 destroys those twice.
    platform::Task<void> all = platform::WhenAll(std::move(flights));
    co_await all;
    // Empties the list without destroying anything, so the list must not be refilled while flights
    // are running: the new badges would be forgotten here.
    _preparedStars.clear();
}

// The references and the callback are taken by value because this coroutine outlives the loop
// iteration that made it.
platform::Task<void> UIDuplicateStarsFlyPlayer::FlyOneAsync(platform::Ref<UIDuplicateStarItem> badge,
                                                            platform::Ref<platform::RectTransform> target,
                                                            float startDelay,
                                                            std::function<void()> onStarArrived,
                                                            platform::CancellationToken token) {
    co_await Utils::DelayIfNeededAsync(startDelay, token);
    UIDuplicateStarItem* flying = badge.Get();
    platform::RectTransform* aim = target.Get();
    // A badge destroyed elsewhere has nothing left to show.
    if (flying == nullptr || aim == nullptr) {
        co_return;
    }
    bool ownLoss = false;
    try {
        co_await FlyAndDisposeAsync(*flying, *aim, token);
    } catch (const platform::OperationCanceledError&) {
        // A badge destroyed in flight stops only its own flight; the others fly on.
        if (token.IsCancellationRequested()) {
            throw;
        }
        ownLoss = true;
    }
    if (ownLoss) {
        co_return;
    }
    // Reached after a completed flight; a badge lost on the way gives neither sound nor callback.
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(StarsToVaultSound, 1.0f);
    if (onStarArrived) {
        onStarArrived();
    }
}

platform::Task<void> UIDuplicateStarsFlyPlayer::PlayAsync(int starsCount, glm::vec2 startWorldPosition,
                                                          platform::RectTransform& target,
                                                          platform::CancellationToken token) {
    // The pop-up below takes time, so the target is checked again before the flight.
    const platform::Ref<platform::RectTransform> targetRef(target);
    UIDuplicateStarItem* made = co_await SpawnAndAppearAsync(starsCount, startWorldPosition, token);
    platform::RectTransform* aim = targetRef.Get();
    if (made == nullptr || aim == nullptr) {
        co_return;
    }
    const platform::Ref<UIDuplicateStarItem> badge(made);
    try {
        co_await FlyAndDisposeAsync(*made, *aim, token);
    } catch (...) {
        // Unlike a prepared badge, this one is in no list that ClearPreparedStars could empty, so
        // a failed flight has to destroy it here.
        if (UIDuplicateStarItem* alive = badge.Get()) {
            platform::Destroy(alive->GetGameObject());
        }
        throw;
    }
}

// The target's position is read once, before the flight starts. If the flight throws, the
// destruction below is skipped and the badge is left to the caller.
platform::Task<void> UIDuplicateStarsFlyPlayer::FlyAndDisposeAsync(UIDuplicateStarItem& badge,
                                                                   platform::RectTransform& target,
                                                                   platform::CancellationToken token) {
    const AnimationSettings settings = _animationSettings;
    const platform::Ref<UIDuplicateStarItem> badgeRef(badge);
    co_await badge.PlayFlyToAsync(target.GetTransform().Position(), settings.StartDelay, settings.Duration,
                                  settings.Ease, token);
    if (UIDuplicateStarItem* arrived = badgeRef.Get()) {
        platform::Destroy(arrived->GetGameObject());
    }
}

// Entries whose badge is already gone are skipped, and a second call does nothing. A badge
// destroyed in mid-flight ends its own flight through its lifetime.
void UIDuplicateStarsFlyPlayer::ClearPreparedStars() {
    for (const platform::Ref<UIDuplicateStarItem>& badge : _preparedStars) {
        if (UIDuplicateStarItem* alive = badge.Get()) {
            platform::Destroy(alive->GetGameObject());
        }
    }
    _preparedStars.clear();
}

// The old badges are destroyed first, so the new set must not contain any of them. Null entries
// leave no gap: A, null, B is kept as A, B, and B flies at index 1.
void UIDuplicateStarsFlyPlayer::ReplacePreparedStars(std::span<UIDuplicateStarItem* const> badges) {
    ClearPreparedStars();
    for (UIDuplicateStarItem* badge : badges) {
        if (badge != nullptr) {
            _preparedStars.emplace_back(badge);
        }
    }
}

}  // namespace brevok::App::Albums::PackOpening
