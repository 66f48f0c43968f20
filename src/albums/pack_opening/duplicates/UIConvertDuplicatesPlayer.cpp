/*
 * Turns the duplicate cards of a pack into star badges and later sends those badges flying to the
 * stars store button. PrepareDuplicatesAsync opens a run: it moves the cards into the container,
 * shrinks them one step apart and hands the badges that appear to the stars fly player.
 * PlayPreparedStarsFlyAsync is meant to follow; it launches the badges and closes the run. One
 * cancellation source and a run number tie the two phases together, so InstantHide can stop
 * either, and a task of an older run leaves the state of a newer one alone.
 */
#include "albums/pack_opening/duplicates/UIConvertDuplicatesPlayer.h"

#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "albums/pack_opening/duplicates/UIDuplicateStarItem.h"
#include "albums/pack_opening/duplicates/UIDuplicateStarsFlyPlayer.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/View.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::App::Albums::PackOpening {

namespace {

using Utils = UI::UIStickerPackAnimationUtils;

// Played as each duplicate card has shrunk away.
constexpr std::string_view TurnToStarsSound = "album_turn_to_stars";

}  // namespace

// The two eases are registered as names, not as parsed values; Awake turns them into eases.
void UIConvertDuplicatesPlayer::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIConvertDuplicatesPlayer>(registry, "UIConvertDuplicatesPlayer")
        .Field("uiContainer", &UIConvertDuplicatesPlayer::_uiContainer)
        .Field("starsFlyPlayer", &UIConvertDuplicatesPlayer::_starsFlyPlayer)
        .Field("cardsContainer", &UIConvertDuplicatesPlayer::_cardsContainer)
        .Field("stepDelay", &UIConvertDuplicatesPlayer::_stepDelay)
        .Field("scaleUpMultiplier", &UIConvertDuplicatesPlayer::_scaleUpMultiplier)
        .Field("scaleUpDuration", &UIConvertDuplicatesPlayer::_scaleUpDuration)
        .Field("scaleDownDuration", &UIConvertDuplicatesPlayer::_scaleDownDuration)
        .Field("scaleUpEase", &UIConvertDuplicatesPlayer::_scaleUpEaseName)
        .Field("scaleDownEase", &UIConvertDuplicatesPlayer::_scaleDownEaseName);
}

// Plays read only _animationSettings, so a template field changed after this point has no effect
// on them. The numbers are copied unchecked, while each ease name is parsed with the built-in
// default ease passed alongside.
void UIConvertDuplicatesPlayer::Awake() {
    const AnimationSettings defaults;
    constexpr const char* type = "UIConvertDuplicatesPlayer";
    _animationSettings.StepDelay = _stepDelay;
    _animationSettings.ScaleUpMultiplier = _scaleUpMultiplier;
    _animationSettings.ScaleUpDuration = _scaleUpDuration;
    _animationSettings.ScaleDownDuration = _scaleDownDuration;
    _animationSettings.ScaleUpEase =
        Utils::ParseEase(_scaleUpEaseName, defaults.ScaleUpEase, GetGameObject(), type);
    _animationSettings.ScaleDownEase =
        Utils::ParseEase(_scaleDownEaseName, defaults.ScaleDownEase, GetGameObject(), type);
}

// Running tasks hold their own copy of the lifetime token. Cancelling it here is how they learn,
// once resumed, that the player's members must not be touched any more.
void UIConvertDuplicatesPlayer::OnDestroy() {
    _lifetime.Cancel();
    StopAndDisposePlayCts();
}

// Does nothing when no run is open, so callers need not check first. The reset matters beyond
// freeing the source: PlayPreparedStarsFlyAsync takes an empty _playCts to mean that no
// preparation is open.
void UIConvertDuplicatesPlayer::StopAndDisposePlayCts() {
    if (_playCts.has_value()) {
        _playCts->Cancel();
        _playCts->Dispose();
        _playCts.reset();
    }
}

// Ends the previous run before starting the next, so at most one source exists. The new token
// fires with the player's destruction, the caller's token or StopAndDisposePlayCts, whichever
// comes first.
platform::CancellationToken UIConvertDuplicatesPlayer::BeginPlaySource(platform::CancellationToken token) {
    StopAndDisposePlayCts();
    // Each run gets its own number. Tasks carry the number they started with, and CleanUp compares
    // it with the current one.
    ++_playRun;
    _playCts.emplace(Utils::CreateLinkedCTS(_lifetime.Token(), {std::move(token)}));
    return _playCts->Token();
}

void UIConvertDuplicatesPlayer::MoveCardsIntoContainer(const CardList& cards) {
    platform::RectTransform* container = _cardsContainer.Get();
    // Without a container the cards stay under their present parent and still get converted.
    if (container == nullptr) {
        return;
    }
    for (UIStickerPackRewardCardItem* card : cards) {
        if (card != nullptr) {
            // Keeping the world position stops the card from jumping on screen when its parent
            // changes.
            card->SetParent(*container, true);
        }
    }
}

platform::Task<void> UIConvertDuplicatesPlayer::PlayDuplicateConvertAnimationAsync(
    UIStickerPackRewardCardItem& card, platform::CancellationToken token) {
    const AnimationSettings& settings = _animationSettings;
    return card.PlayDuplicateConvertAsync(settings.ScaleUpMultiplier, settings.ScaleUpDuration,
                                          settings.ScaleDownDuration, settings.ScaleUpEase,
                                          settings.ScaleDownEase, std::move(token));
}

platform::Task<void> UIConvertDuplicatesPlayer::PrepareDuplicatesAsync(const CardList& cards,
                                                                       platform::CancellationToken token) {
    StopAndDisposePlayCts();
    if (UIDuplicateStarsFlyPlayer* fly = _starsFlyPlayer.Get()) {
        fly->ClearPreparedStars();
    } else {
        platform::Log::Error(
            "UIConvertDuplicatesPlayer", "PrepareDuplicatesAsync",
            GetGameObject().Path() + ": no stars fly player; the cards shrink without badges");
    }
    const platform::CancellationToken play = BeginPlaySource(std::move(token));
    if (platform::View* container = _uiContainer.Get()) {
        container->Show();
    }
    // Null cards are dropped before delays are dealt out by index, so they leave no gap. For {A,
    // null, B} with a step of 0.1 s, B waits 0.1 s rather than 0.2 s. The preparation can then
    // also dereference every entry.
    CardList kept;
    kept.reserve(cards.size());
    for (UIStickerPackRewardCardItem* card : cards) {
        if (card != nullptr) {
            kept.push_back(card);
        }
    }
    MoveCardsIntoContainer(kept);
    // The copy lives in the task, so the caller's list may go at once.
    return RunPreparationAsync(std::move(kept), _playRun, play);
}

// On success the run stays open, with the container shown and the source alive, ready for the
// stars' flight. On cancellation or failure the badges are destroyed and the run is closed; a
// cancellation then ends the task normally, and only another failure is rethrown.
platform::Task<void> UIConvertDuplicatesPlayer::RunPreparationAsync(CardList cards, std::uint64_t run,
                                                                    platform::CancellationToken token) {
    // Copied into the coroutine so it can still be read after the player is gone.
    const platform::CancellationToken lifetime = _lifetime.Token();
    std::vector<platform::Task<UIDuplicateStarItem*>> preparations;
    preparations.reserve(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        preparations.push_back(PrepareDuplicateFlowAsync(
            *cards[i], static_cast<float>(i) * _animationSettings.StepDelay, token));
    }
    // Every preparation is awaited to its end, so no badge popped up before a failure is left behind.
    std::vector<platform::Ref<UIDuplicateStarItem>> badges;
    // Held as refs because a finished badge may be destroyed while later preparations are still
    // awaited.
    badges.reserve(preparations.size());
    bool cancelled = false;
    std::exception_ptr failure;
    for (platform::Task<UIDuplicateStarItem*>& preparation : preparations) {
        try {
            badges.emplace_back(co_await preparation);
        } catch (const platform::OperationCanceledError&) {
            cancelled = true;
        } catch (...) {
            // The first failure is kept for the caller; later ones are dropped.
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (!cancelled && !failure) {
        std::vector<UIDuplicateStarItem*> made;
        made.reserve(badges.size());
        for (const platform::Ref<UIDuplicateStarItem>& badge : badges) {
            // An entry can be null here: its card vanished during the delay, there was no fly
            // player, or the badge has died since.
            made.push_back(badge.Get());
        }
        if (UIDuplicateStarsFlyPlayer* fly = _starsFlyPlayer.Get()) {
            fly->ReplacePreparedStars(made);
        }
        co_return;
    }
    for (const platform::Ref<UIDuplicateStarItem>& badge : badges) {
        if (UIDuplicateStarItem* alive = badge.Get()) {
            platform::Destroy(alive->GetGameObject());
        }
    }
    // A destroyed player has cancelled its lifetime: nothing of it is touched then.
    if (!lifetime.IsCancellationRequested()) {
        CleanUp(run);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

platform::Task<UIDuplicateStarItem*> UIConvertDuplicatesPlayer::PrepareDuplicateFlowAsync(
    UIStickerPackRewardCardItem& card, float startDelay, platform::CancellationToken token) {
    // The card and the player may both be destroyed during the delay, so they are reached through
    // refs taken before the first wait.
    const platform::Ref<UIStickerPackRewardCardItem> cardRef(card);
    const platform::Ref<UIDuplicateStarsFlyPlayer> flyRef = _starsFlyPlayer;
    const platform::Ref<UIConvertDuplicatesPlayer> self(this);
    co_await Utils::DelayIfNeededAsync(startDelay, token);
    UIStickerPackRewardCardItem* shrinking = cardRef.Get();
    if (shrinking == nullptr || !self.IsAlive()) {
        co_return nullptr;
    }
    platform::Task<void> shrink = PlayDuplicateConvertAnimationAsync(*shrinking, token);
    platform::Task<UIDuplicateStarItem*> appear;
    if (UIDuplicateStarsFlyPlayer* fly = flyRef.Get()) {
        // The amount and position are read before the next wait, while the card is known to be
        // alive.
        appear = fly->SpawnAndAppearAsync(shrinking->RewardData().DuplicateStarsAmount,
                                          shrinking->WorldPosition(), token);
    }
    // The failure is stored instead of leaving at once, because the badge task must still be
    // awaited to learn whether there is a badge to destroy.
    std::exception_ptr failure;
    try {
        co_await shrink;
        Dravik::Audio::AudioWrapper::PlaySoundAndForget(TurnToStarsSound, 1.0f);
    } catch (...) {
        failure = std::current_exception();
    }
    UIDuplicateStarItem* badge = nullptr;
    // Without a fly player the task stays empty; the card still shrinks and the result is null.
    if (appear.Valid()) {
        try {
            badge = co_await appear;
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        // The caller would never receive this badge, so it has to be destroyed here.
        if (badge != nullptr) {
            platform::Destroy(badge->GetGameObject());
        }
        std::rethrow_exception(failure);
    }
    // Looked up again, since the card may have gone during the waits. It is hidden only when both
    // shrink and badge succeeded.
    if (UIStickerPackRewardCardItem* converted = cardRef.Get()) {
        converted->Hide();
    }
    co_return badge;
}

platform::Task<void> UIConvertDuplicatesPlayer::PlayPreparedStarsFlyAsync(
    UI::UIOpenStarsStoreWidget& openStarsStoreWidget, platform::CancellationToken token) {
    // The preparation's source carries on, so InstantHide stops both; the finale's own token is
    // heeded as well.
    if (!_playCts.has_value()) {
        token = BeginPlaySource(std::move(token));
    }
    return RunStarsFlyAsync(openStarsStoreWidget, _playRun, std::move(token));
}

platform::Task<void> UIConvertDuplicatesPlayer::RunStarsFlyAsync(
    UI::UIOpenStarsStoreWidget& openStarsStoreWidget, std::uint64_t run, platform::CancellationToken token) {
    const platform::CancellationToken lifetime = _lifetime.Token();
    // When a preparation is open, the passed token is just the caller's, so the run's own source
    // has to be linked in for InstantHide to reach the flight.
    platform::CancellationTokenSource linked = Utils::CreateLinkedCTS(
        lifetime,
        {_playCts.has_value() ? _playCts->Token() : platform::CancellationToken{}, std::move(token)});
    // The button may be destroyed while stars are in the air; a star landing after that gives no
    // feedback.
    const platform::Ref<UI::UIOpenStarsStoreWidget> widget(openStarsStoreWidget);
    std::exception_ptr failure;
    try {
        UIDuplicateStarsFlyPlayer* fly = _starsFlyPlayer.Get();
        platform::RectTransform* target = openStarsStoreWidget.FXTargetPoint();
        // With no fly player or no target point the flight is skipped and the run is closed right
        // away.
        if (fly != nullptr && target != nullptr) {
            // Named, not temporaries in the co_await operand: g++ 12 destroys those twice.
            std::function<void()> onStarArrived = [widget] {
                if (UI::UIOpenStarsStoreWidget* button = widget.Get()) {
                    button->PlayReceiveStarFeedback();
                }
            };
            platform::Task<void> flights = fly->PlayPreparedStarsFlyAsync(
                *target, _animationSettings.StepDelay, std::move(onStarArrived), linked.Token());
            co_await flights;
        }
    } catch (const platform::OperationCanceledError&) {
        // Ends quietly; the cleanup below still runs.
    } catch (...) {
        failure = std::current_exception();
    }
    if (!lifetime.IsCancellationRequested()) {
        CleanUp(run);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Closes a run only if it is still the current one. If run 3 is cancelled by InstantHide, the
// number becomes 4, and a late call with 3 returns without touching anything.
void UIConvertDuplicatesPlayer::CleanUp(std::uint64_t run) {
    if (run != _playRun) {
        return;
    }
    if (UIDuplicateStarsFlyPlayer* fly = _starsFlyPlayer.Get()) {
        fly->ClearPreparedStars();
    }
    if (platform::View* container = _uiContainer.Get()) {
        container->Hide();
    }
    StopAndDisposePlayCts();
}

// Applies to whatever run is current, without comparing numbers as CleanUp does.
void UIConvertDuplicatesPlayer::InstantHide() {
    if (UIDuplicateStarsFlyPlayer* fly = _starsFlyPlayer.Get()) {
        fly->ClearPreparedStars();
    }
    StopAndDisposePlayCts();
    // Raised although no new run begins, so that tasks of the stopped run which finish later no
    // longer match and skip their cleanup.
    ++_playRun;
    if (platform::View* container = _uiContainer.Get()) {
        container->Hide(true);
    }
}

}  // namespace brevok::App::Albums::PackOpening
