/*
 * Flips the cards face up one at a time, from the last in the list to the first, the same order in
 * which UICardsFlyPlayer deals them. PlayRevealAsync holds the cards as Refs in a member refilled
 * by each call, so two reveals on one player must not overlap. Its waits end when the caller's
 * token or this player's lifetime is cancelled.
 */
#include "albums/pack_opening/unpack/UICardsRevealPlayer.h"

#include "albums/pack_opening/flow/AlbumStickerPackSoundKeys.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/tween/Tween.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::App::Albums::PackOpening {

void UICardsRevealPlayer::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UICardsRevealPlayer>("UICardsRevealPlayer")
        .Field("startDelay", &UICardsRevealPlayer::_startDelay)
        .Field("stepDelay", &UICardsRevealPlayer::_stepDelay)
        .Field("duration", &UICardsRevealPlayer::_duration)
        .Field("rareShakeDuration", &UICardsRevealPlayer::_rareShakeDuration)
        .Field("rareShakeStrength", &UICardsRevealPlayer::_rareShakeStrength)
        .Field("rareShakeVibrato", &UICardsRevealPlayer::_rareShakeVibrato)
        .Field("rareShakeRandomness", &UICardsRevealPlayer::_rareShakeRandomness)
        .Field("rareShakeEase", &UICardsRevealPlayer::_rareShakeEase)
        .Field("rareShakeHapticsStep", &UICardsRevealPlayer::_rareShakeHapticsStep)
        .Field("rareShakeVibrationId", &UICardsRevealPlayer::_rareShakeVibrationId)
        .Field("revealVibrationId", &UICardsRevealPlayer::_revealVibrationId);
}

// Ends a reveal still waiting through the linked token, before it can read this player's members
// again.
void UICardsRevealPlayer::OnDestroy() {
    _lifetime.Cancel();
}

// The values are matched by position, so their order has to follow the fields of
// CardRevealAnimationSettings; swapping two of the same type would still compile.
CardRevealAnimationSettings UICardsRevealPlayer::RevealSettings() const {
    return {
        _duration,      _rareShakeDuration,    _rareShakeStrength,    _rareShakeVibrato, _rareShakeRandomness,
        _rareShakeEase, _rareShakeHapticsStep, _rareShakeVibrationId, _revealVibrationId};
}

platform::Task<void> UICardsRevealPlayer::PlayRevealAsync(CardList cards, platform::CancellationToken token) {
    platform::CancellationTokenSource source =
        UI::UIStickerPackAnimationUtils::CreateLinkedCTS(_lifetime.Token(), {token});
    const platform::CancellationToken linked = source.Token();
    linked.ThrowIfCancellationRequested();
    _cards.clear();
    for (UIStickerPackRewardCardItem* card : cards) {
        _cards.emplace_back(card);
    }
    co_await UI::UIStickerPackAnimationUtils::DelayIfNeededAsync(_startDelay, linked);
    linked.ThrowIfCancellationRequested();

    // Read once after the delay, so all flips of one reveal share the same settings.
    const CardRevealAnimationSettings settings = RevealSettings();
    // The index is unsigned, so it is tested before it is lowered: 3 cards give 2, 1, 0, and an
    // empty list gives no pass.
    for (std::size_t i = _cards.size(); i-- > 0;) {
        const platform::Ref<UIStickerPackRewardCardItem> ref = _cards[i];
        UIStickerPackRewardCardItem* card = ref.Get();
        // A null entry in the list or a card destroyed before its turn cancels the whole reveal,
        // before its flip sound plays.
        if (card == nullptr) {
            throw platform::OperationCanceledError();
        }
        Dravik::Audio::AudioWrapper::PlaySoundAndForget(AlbumStickerPackSoundKeys::ALBUM_CARDS_FLIP);
        platform::Tween flip = card->StartFlip(settings);
        try {
            co_await platform::WaitUntil([&flip] { return !flip.IsActive(); }, linked);
        } catch (const platform::OperationCanceledError&) {
            // The flip is still unfinished when the wait is cancelled, so a card that still exists
            // has its animations stopped before the error goes on to the caller.
            if (UIStickerPackRewardCardItem* alive = ref.Get()) {
                alive->StopAnimations();
            }
            throw;
        }
        // A wait that ended with the flip may have outlived this player or the card.
        linked.ThrowIfCancellationRequested();
        if (ref.Get() == nullptr) {
            throw platform::OperationCanceledError();
        }
    }
    // Reached only after a full reveal; after a cancelled one the Refs stay until the next call
    // clears them.
    _cards.clear();
}

}  // namespace brevok::App::Albums::PackOpening
