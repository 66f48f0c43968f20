/*
 * Runs the stage that takes prepared new-sticker cards into a line and then into their sets.
 * PrepareUnlocked stores and shows the cards, PlayPreparedAsync opens a cancellable run over a
 * copy of that list, and RunPlayAsync wraps the actual sequence in PlayCardsFlowAsync with the
 * cleanup. The run number and the play's cancellation source are shared by these methods: a
 * finished run compares its number with the current one before it touches the stage. Cards are
 * held as plain pointers and are not owned here.
 */
#include "albums/pack_opening/unlocked/UIUnlockedCardsPlayer.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/pack_opening/unlocked/UIUnlockedCardsToLinePlayer.h"
#include "albums/pack_opening/unlocked/UIUnlockedCardsToSetsPlayer.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/View.h"

namespace brevok::App::Albums::PackOpening {

void UIUnlockedCardsPlayer::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIUnlockedCardsPlayer>(registry, "UIUnlockedCardsPlayer")
        .Field("uiContainer", &UIUnlockedCardsPlayer::_uiContainer)
        .Field("cardsContainer", &UIUnlockedCardsPlayer::_cardsContainer)
        .Field("toLineStage", &UIUnlockedCardsPlayer::_toLineStage)
        .Field("toSetsStage", &UIUnlockedCardsPlayer::_toSetsStage);
}

// The lifetime is cancelled before the play, so a play that resumes because of the second call
// already sees that this player is going away.
void UIUnlockedCardsPlayer::OnDestroy() {
    _lifetime.Cancel();
    StopAndDisposePlayCts();
}

// Cancels before disposing so that the play's waits are told to end. The reset is what turns
// IsPlaying false; with no play held, nothing happens.
void UIUnlockedCardsPlayer::StopAndDisposePlayCts() {
    if (_playCts.has_value()) {
        _playCts->Cancel();
        _playCts->Dispose();
        _playCts.reset();
    }
}

// Replaces an earlier preparation instead of adding to it. Without a cards container the cards are
// still kept for the play, just not moved. The view is shown even for an empty list, and the play
// that follows hides it again.
void UIUnlockedCardsPlayer::PrepareUnlocked(const CardList& cards) {
    _preparedNonDuplicateCards.clear();
    platform::RectTransform* container = _cardsContainer.Get();
    for (UIStickerPackRewardCardItem* card : cards) {
        if (card == nullptr) {
            continue;
        }
        _preparedNonDuplicateCards.push_back(card);
        if (container != nullptr) {
            card->SetParent(*container, true);
        }
    }
    if (platform::View* view = _uiContainer.Get()) {
        view->Show();
    }
}

platform::Task<void> UIUnlockedCardsPlayer::PlayPreparedAsync(
    AlbumRuntimeData& animatedData, UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
    UI::UIAlbumProgressWidget& albumProgressWidget, platform::CancellationToken token) {
    StopAndDisposePlayCts();
    // Gives this play its own number. If play 4 is replaced by play 5, the end of play 4 finds 5
    // in _playRun and leaves the view, the new source and the prepared list alone.
    ++_playRun;
    // The linked source cancels the play when either the caller's token or this component's
    // lifetime is cancelled, and StopAndDisposePlayCts can cancel it without touching those two.
    _playCts.emplace(UI::UIStickerPackAnimationUtils::CreateLinkedCTS(_lifetime.Token(), {std::move(token)}));
    // The play works on its own copy of the list, so InstantHide may clear the prepared cards at once.
    return RunPlayAsync(animatedData, _preparedNonDuplicateCards, setsCollectionWidget, albumProgressWidget,
                        _playRun, _playCts->Token());
}

platform::Task<void> UIUnlockedCardsPlayer::RunPlayAsync(
    AlbumRuntimeData& animatedData, CardList cards, UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
    UI::UIAlbumProgressWidget& albumProgressWidget, std::uint64_t run, platform::CancellationToken token) {
    // Copied before the first wait, because the member itself may be gone by the time the play
    // ends.
    const platform::CancellationToken lifetime = _lifetime.Token();
    std::exception_ptr failure;
    try {
        // Named, not a temporary in the co_await operand: g++ 12 destroys those twice.
        platform::Task<void> flow = PlayCardsFlowAsync(animatedData, std::move(cards), setsCollectionWidget,
                                                       albumProgressWidget, token);
        co_await flow;
    } catch (const platform::OperationCanceledError&) {
        // Ends quietly; the cleanup below still runs.
    } catch (...) {
        // Held back so that the stage is hidden and reset before the caller sees the error.
        failure = std::current_exception();
    }
    // A destroyed player has cancelled its lifetime: nothing of it is touched then. A newer play or
    // InstantHide owns the stage now when run has moved on.
    if (!lifetime.IsCancellationRequested() && run == _playRun) {
        if (platform::View* view = _uiContainer.Get()) {
            view->Hide();
        }
        StopAndDisposePlayCts();
        _preparedNonDuplicateCards.clear();
    }
    // Uses nothing but the local exception, so a real failure reaches the caller even when the
    // player is destroyed or the run was replaced.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void UIUnlockedCardsPlayer::InstantHide() {
    StopAndDisposePlayCts();
    // Disowns the cancelled play, whose own cleanup would otherwise start an animated hide on a
    // stage that is hidden at once here.
    ++_playRun;
    _preparedNonDuplicateCards.clear();
    if (platform::View* view = _uiContainer.Get()) {
        view->Hide(true);
    }
}

platform::Task<void> UIUnlockedCardsPlayer::PlayCardsFlowAsync(
    AlbumRuntimeData& animatedData, CardList cards, UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
    UI::UIAlbumProgressWidget& albumProgressWidget, platform::CancellationToken token) {
    // Nulls go first so that a list holding nothing else counts as empty and ends here, before the
    // stages are looked up.
    std::erase(cards, nullptr);
    if (cards.empty()) {
        co_return;
    }
    cards = BuildCardsOrderedBySetPosition(animatedData, std::move(cards));
    // Both stages are read before the first wait, which throws once this player is gone.
    const platform::Ref<UIUnlockedCardsToLinePlayer> toLine = _toLineStage;
    const platform::Ref<UIUnlockedCardsToSetsPlayer> toSets = _toSetsStage;
    // Checked before the first wait, while GetGameObject can still be called. A missing stage is
    // logged and skipped; it does not fail the play.
    if (toLine.Get() == nullptr || toSets.Get() == nullptr) {
        platform::Log::Error("UIUnlockedCardsPlayer", "PlayCardsFlowAsync",
                             GetGameObject().Path() + ": a stage is missing; the cards stay where they are");
    }
    if (UIUnlockedCardsToLinePlayer* line = toLine.Get()) {
        // The line stage gets a copy of the list, since the same order is needed again for the
        // flights. Waiting here keeps the flights from starting until the line is complete.
        platform::Task<void> lineUp = line->PlayAsync(cards, token);
        co_await lineUp;
    }
    // Asked again after the wait: the sets stage may have been destroyed while the cards were
    // lining up.
    if (UIUnlockedCardsToSetsPlayer* sets = toSets.Get()) {
        platform::Task<void> flights =
            sets->PlayAsync(std::move(cards), setsCollectionWidget, albumProgressWidget, animatedData, token);
        co_await flights;
    }
}

// Pairs each card with its set's position, sorts the pairs and writes the cards back. For album
// sets 10, 20, 30 and cards of sets 30, 99, 10, 30 the positions are 2, -1, 0, 2, so the order
// becomes 99, 10, then the two cards of 30 as they came. Positions are looked up once per card,
// not at each comparison.
CardList UIUnlockedCardsPlayer::BuildCardsOrderedBySetPosition(const AlbumRuntimeData& album,
                                                               CardList cards) {
    const std::vector<StickersSetRuntimeData>& sets = album.StickersSets();
    auto positionOf = [&sets](const UIStickerPackRewardCardItem* card) {
        const auto found = std::find_if(sets.begin(), sets.end(), [card](const StickersSetRuntimeData& set) {
            return set.SetId == card->SetId();
        });
        return found != sets.end() ? static_cast<int>(found - sets.begin()) : -1;
    };
    std::vector<std::pair<int, UIStickerPackRewardCardItem*>> keyed;
    keyed.reserve(cards.size());
    for (UIStickerPackRewardCardItem* card : cards) {
        if (card != nullptr) {
            keyed.emplace_back(positionOf(card), card);
        }
    }
    // Compares positions alone: comparing whole pairs would order cards of one set by pointer
    // value, and an unstable sort could swap them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    cards.clear();
    for (const auto& [position, card] : keyed) {
        cards.push_back(card);
    }
    return cards;
}

}  // namespace brevok::App::Albums::PackOpening
