/*
 * Drives one pack opening as a chain of events. Show prepares the pack and waits; a tap reaches
 * OnOpenTriggered, which starts the opening; the pack's IssueTriggered starts PlayRevealAsync; and
 * the view's HideStarted completes the waiting show. _hideStartedTcs exists only while a show's
 * outcome is still open, and _cards carries the cards from Show to the later reveal. Awake must
 * have made the subscriptions before Show is called, or nothing moves the chain on.
 */
#include "albums/pack_opening/unpack/UIUnpackCardsPlayer.h"

#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/pack_opening/flow/AlbumStickerPackSoundKeys.h"
#include "albums/pack_opening/unpack/UICardsFlyPlayer.h"
#include "albums/pack_opening/unpack/UICardsRevealPlayer.h"
#include "albums/pack_opening/unpack/UIOpenStickerPackPlayer.h"
#include "albums/pack_opening/unpack/UITapToContinueWidget.h"
#include "albums/pack_opening/unpack/UITapToUnpackWidget.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/ui/View.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::App::Albums::PackOpening {

void UIUnpackCardsPlayer::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIUnpackCardsPlayer>(registry, "UIUnpackCardsPlayer")
        .Field("uiContainer", &UIUnpackCardsPlayer::_uiContainer)
        .Field("openPackPlayer", &UIUnpackCardsPlayer::_openPackPlayer)
        .Field("cardsFlyController", &UIUnpackCardsPlayer::_cardsFlyController)
        .Field("cardsRevealController", &UIUnpackCardsPlayer::_cardsRevealController)
        .Field("spawnPosition", &UIUnpackCardsPlayer::_spawnPosition)
        .Field("spawnOffset", &UIUnpackCardsPlayer::_spawnOffset)
        .Field("spawnScale", &UIUnpackCardsPlayer::_spawnScale)
        .Field("tapToUnpackWidget", &UIUnpackCardsPlayer::_tapToUnpackWidget)
        .Field("tapToContinueWidget", &UIUnpackCardsPlayer::_tapToContinueWidget);
}

void UIUnpackCardsPlayer::Construct(AlbumStickersPackStyleProvider& stickersPackStyleProvider) {
    _stickersPackStyleProvider = &stickersPackStyleProvider;
}

void UIUnpackCardsPlayer::Awake() {
    if (UITapToUnpackWidget* tap = _tapToUnpackWidget.Get()) {
        _openTriggered = tap->OpenTriggered.Subscribe([this] { OnOpenTriggered(); });
    }
    if (UIOpenStickerPackPlayer* pack = _openPackPlayer.Get()) {
        // The event cannot await the deal, so the task is let go and runs until it ends or
        // _lifetime is cancelled.
        _issueTriggered = pack->IssueTriggered.Subscribe([this] { PlayRevealAsync().Forget(); });
    }
    if (platform::View* view = _uiContainer.Get()) {
        _hideStarted = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
}

void UIUnpackCardsPlayer::OnDestroy() {
    if (UITapToUnpackWidget* tap = _tapToUnpackWidget.Get()) {
        tap->OpenTriggered.Unsubscribe(_openTriggered);
    }
    if (UIOpenStickerPackPlayer* pack = _openPackPlayer.Get()) {
        pack->IssueTriggered.Unsubscribe(_issueTriggered);
    }
    if (platform::View* view = _uiContainer.Get()) {
        view->HideStarted.Unsubscribe(_hideStarted);
    }
    // The waiting show and the running deal are cancelled separately, because the deal listens
    // only to _lifetime.
    CancelWaitingShow();
    _lifetime.Cancel();
}

// The source is cancelled before it is dropped: Show holds its own task and sees the cancelled
// state there. Without a waiting show this does nothing.
void UIUnpackCardsPlayer::CancelWaitingShow() {
    if (_hideStartedTcs.has_value()) {
        _hideStartedTcs->TrySetCanceled();
        _hideStartedTcs.reset();
    }
}

platform::Task<void> UIUnpackCardsPlayer::Show(std::string packId, CardList cards,
                                               platform::CancellationToken token) {
    // The old show is cancelled before the view is hidden, so a HideStarted raised by that hide
    // cannot complete it as a success.
    CancelWaitingShow();
    // A view left shown goes away first, so the show below starts it, with its hide-on-back
    // component, like every other.
    if (platform::View* view = _uiContainer.Get(); view != nullptr && !view->IsHidden()) {
        view->Hide(true);
    }
    // Created only after the leftover view is hidden; made earlier, that hide could end the new
    // show before it began.
    _hideStartedTcs.emplace();
    // A local task is kept because OnHideStarted and CancelWaitingShow reset the member while this
    // coroutine still waits.
    const platform::Task<void> hideStarted = _hideStartedTcs->Task();

    UIOpenStickerPackPlayer* pack = _openPackPlayer.Get();
    if (pack != nullptr) {
        pack->ResetAnimation();
        if (_stickersPackStyleProvider != nullptr) {
            pack->SetStyle(_stickersPackStyleProvider->GetStyleForPack(packId));
        }
    }
    // Kept for PlayRevealAsync, which starts later from the pack's event and receives no
    // arguments.
    _cards = std::move(cards);
    if (platform::RectTransform* container = pack != nullptr ? pack->CardsContainer() : nullptr) {
        UICardsFlyPlayer::PrepareCardsForFly(_cards, *container, _spawnPosition, _spawnOffset, _spawnScale);
    }
    if (platform::View* view = _uiContainer.Get()) {
        view->Show();
    }
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(AlbumStickerPackSoundKeys::STANDARD_REWARD_RECEIVED);
    if (UITapToUnpackWidget* tap = _tapToUnpackWidget.Get()) {
        tap->Show();
    }
    // Until the flips are over, neither a tap nor the back action may hide the view and end the
    // show early.
    if (UITapToContinueWidget* tapToContinue = _tapToContinueWidget.Get()) {
        tapToContinue->Hide();
    }
    // Waiting on the status lets the caller's token end the wait even when the view never hides.
    // From here on only locals are used, as the player's destruction is one of the things that
    // ends this wait.
    co_await platform::WaitUntil(
        [&hideStarted] { return hideStarted.Status() != platform::TaskStatus::Pending; }, token);
    // Already finished here, so this only passes on the outcome: a normal return after a hide,
    // OperationCanceledError after a cancel.
    co_await hideStarted;
}

// Cancelling comes first, so the show ends as cancelled and not as completed by the hide below.
void UIUnpackCardsPlayer::InstantHide() {
    CancelWaitingShow();
    if (platform::View* view = _uiContainer.Get()) {
        view->Hide(true);
    }
}

// The gate closes first, so one show starts a single opening. The cards are not dealt here but
// when the opening clip fires its "issue" event.
void UIUnpackCardsPlayer::OnOpenTriggered() {
    if (UITapToUnpackWidget* tap = _tapToUnpackWidget.Get()) {
        tap->Hide();
    }
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(AlbumStickerPackSoundKeys::ALBUM_PACK_OPEN);
    if (UIOpenStickerPackPlayer* pack = _openPackPlayer.Get()) {
        pack->PlayOpenAnimation();
    }
}

// A hide with no show waiting, such as the one after InstantHide's cancel, is ignored.
void UIUnpackCardsPlayer::OnHideStarted() {
    if (_hideStartedTcs.has_value()) {
        _hideStartedTcs->TrySetResult();
        _hideStartedTcs.reset();
    }
}

platform::Task<void> UIUnpackCardsPlayer::PlayRevealAsync() {
    // The token and the cards are copied into the coroutine: the token is still read after the
    // player may be destroyed, and a new Show may replace _cards during the deal.
    const platform::CancellationToken token = _lifetime.Token();
    CardList cards = _cards;
    // After each wait this player may be gone: its lifetime token says so before it is touched.
    if (UICardsFlyPlayer* fly = _cardsFlyController.Get()) {
        co_await fly->PlayFlyAsync(cards, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    // The pack leaves only after the deal has finished, since the cards come out of it.
    if (UIOpenStickerPackPlayer* pack = _openPackPlayer.Get()) {
        pack->PlayHideAnimation();
    }
    if (UICardsRevealPlayer* reveal = _cardsRevealController.Get()) {
        co_await reveal->PlayRevealAsync(std::move(cards), token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    // An empty fly or reveal reference just skips its stage, so the continue area still shows and
    // the view can be closed.
    if (UITapToContinueWidget* tapToContinue = _tapToContinueWidget.Get()) {
        tapToContinue->Show();
    }
}

}  // namespace brevok::App::Albums::PackOpening
