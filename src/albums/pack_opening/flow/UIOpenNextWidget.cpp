/*
 * Opens one sticker pack and presents what came out of it. OpenNextPackFlowAsync drives
 * everything: it copies the album, has the provider open the pack, turns the rewards into records
 * and the records into cards, then hands the cards to the unpack, duplicates and unlocked players
 * in turn. Cards and records are matched by index, so both lists must keep the pack's order until
 * they are split into new and duplicate cards. The lifetime token, cancelled on destruction, tells
 * a resumed flow whether the widget may still be touched.
 */
#include "albums/pack_opening/flow/UIOpenNextWidget.h"

#include <exception>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/packs/StickersIssueRewardsData.h"
#include "albums/pack_opening/cards/UICardsFactory.h"
#include "albums/pack_opening/duplicates/UIConvertDuplicatesPlayer.h"
#include "albums/pack_opening/unlocked/UIUnlockedCardsPlayer.h"
#include "albums/pack_opening/unpack/UIUnpackCardsPlayer.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/ui/View.h"

namespace brevok::App::Albums::PackOpening {

void UIOpenNextWidget::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    // The strings are the keys templates use to fill the members, so renaming one here breaks the
    // templates that carry it, while a member can be renamed freely.
    injectors.Register<UIOpenNextWidget>(registry, "UIOpenNextWidget")
        .Field("uiContainer", &UIOpenNextWidget::_uiContainer)
        .Field("overlayContainer", &UIOpenNextWidget::_overlayContainer)
        .Field("cardsFactory", &UIOpenNextWidget::_cardsFactory)
        .Field("unpackCardsPlayer", &UIOpenNextWidget::_unpackCardsPlayer)
        .Field("duplicatesPlayer", &UIOpenNextWidget::_duplicatesPlayer)
        .Field("unlockedPlayer", &UIOpenNextWidget::_unlockedPlayer);
}

// Keeps both objects by address. The flow and ConvertToUIData use them without a null check, so
// this must run before a pack is opened and both objects must outlive the widget.
void UIOpenNextWidget::Construct(AlbumsStickerPackProvider& albumsStickerPackProvider,
                                 const AlbumsConfigProvider& albumsConfigProvider) {
    _albumsStickerPackProvider = &albumsStickerPackProvider;
    _albumsConfigProvider = &albumsConfigProvider;
}

// Cancels the token that a suspended flow checks when it resumes; without this the flow would go
// on into CleanUp on a destroyed widget.
void UIOpenNextWidget::OnDestroy() {
    _lifetime.Cancel();
}

void UIOpenNextWidget::ShowVisualContainer() {
    if (platform::View* view = _uiContainer.Get()) {
        view->Show();
    }
}

void UIOpenNextWidget::HideVisualContainer() {
    if (platform::View* view = _uiContainer.Get()) {
        view->Hide();
    }
}

void UIOpenNextWidget::ShowOverlay() {
    if (platform::View* view = _overlayContainer.Get()) {
        view->Show();
    }
}

void UIOpenNextWidget::HideOverlay() {
    // Nobody listens to the overlay's hide: hiding it tells no one.
    if (platform::View* view = _overlayContainer.Get()) {
        view->Hide();
    }
}

// Hide(true) drops the hide animation, and the three players reset their own stages. The flow's
// own token is not cancelled here, so a flow in progress still ends through its own cleanup.
void UIOpenNextWidget::InstantHide() {
    if (platform::View* view = _uiContainer.Get()) {
        view->Hide(true);
    }
    if (platform::View* view = _overlayContainer.Get()) {
        view->Hide(true);
    }
    if (UIUnpackCardsPlayer* unpack = _unpackCardsPlayer.Get()) {
        unpack->InstantHide();
    }
    if (UIConvertDuplicatesPlayer* duplicates = _duplicatesPlayer.Get()) {
        duplicates->InstantHide();
    }
    if (UIUnlockedCardsPlayer* unlocked = _unlockedPlayer.Get()) {
        unlocked->InstantHide();
    }
}

// Adds one record per entry without skipping or sorting, because the split into new and duplicate
// cards later relies on equal indices.
std::vector<UIStickerPackOpenRewardData> UIOpenNextWidget::ConvertToUIData(
    const AlbumRuntimeData&, const StickersIssueRewardsData& rewards) const {
    std::vector<UIStickerPackOpenRewardData> records;
    records.reserve(rewards.Rewards.size());
    for (const StickersIssueRewardsData::Entity& entry : rewards.Rewards) {
        UIStickerPackOpenRewardData record;
        record.SetId = entry.SetId;
        // A throw for an unknown sticker comes after the pack was opened but before cards exist,
        // so the flow then cleans up with an empty card list.
        record.StickerConfig = _albumsConfigProvider->GetStickerConfig(entry.SetId, entry.StickerData.Id);
        record.StickerRuntimeData = entry.StickerData;
        record.WasUnlocked = entry.IsDuplicate;
        record.DuplicateStarsAmount = entry.DuplicateStarsAmount;
        records.push_back(std::move(record));
    }
    return records;
}

int UIOpenNextWidget::CountCardsByType(std::span<const UIStickerPackOpenRewardData> rewards,
                                       bool isDuplicate) {
    int count = 0;
    for (const UIStickerPackOpenRewardData& reward : rewards) {
        // One comparison serves both questions: for flags false, true, true, asking with true
        // gives 2 and asking with false gives 1.
        if (reward.WasUnlocked == isDuplicate) {
            ++count;
        }
    }
    return count;
}

CardList UIOpenNextWidget::BuildUnlockedCards(const CardList& cards,
                                              std::span<const UIStickerPackOpenRewardData> rewards) {
    CardList unlocked;
    // Stops at the shorter list, so with no cards factory, and so no cards, the result is empty
    // even though records exist.
    for (std::size_t i = 0; i < cards.size() && i < rewards.size(); ++i) {
        if (!rewards[i].WasUnlocked) {
            unlocked.push_back(cards[i]);
        }
    }
    return unlocked;
}

CardList UIOpenNextWidget::BuildDuplicateCards(const CardList& cards,
                                               std::span<const UIStickerPackOpenRewardData> rewards) {
    CardList duplicates;
    // The test reads i before lowering it, so the unsigned index ends at 0 without wrapping. With
    // duplicates at indices 1 and 3 of a five-card pack, i runs from 4 to 0 and the result holds
    // card 3, then card 1.
    for (std::size_t i = std::min(cards.size(), rewards.size()); i-- > 0;) {
        if (rewards[i].WasUnlocked) {
            duplicates.push_back(cards[i]);
        }
    }
    return duplicates;
}

AlbumRuntimeData UIOpenNextWidget::BuildAnimationRuntimeData(const AlbumRuntimeData& runtimeData) {
    // The unlocked stage marks stickers in this copy as cards land, so it must not share its lists
    // with the album it came from.
    return runtimeData.DeepCopy();
}

// Destroys the cards from the list, not by searching the scene, since the stages have moved them
// under other parents by then. It does not wait for the two hides to finish.
void UIOpenNextWidget::CleanUp(const CardList& cards) {
    HideOverlay();
    HideVisualContainer();
    if (UICardsFactory* factory = _cardsFactory.Get()) {
        factory->DestroyCards(cards);
    }
}

platform::Task<void> UIOpenNextWidget::OpenNextPackFlowAsync(
    AlbumRuntimeData runtimeData, UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
    UI::UIAlbumProgressWidget& albumProgressWidget, UI::UIOpenStarsStoreWidget& openStarsStoreWidget,
    std::string placement) {
    platform::CancellationTokenSource source =
        UI::UIStickerPackAnimationUtils::CreateLinkedCTS(_lifetime.Token());
    const platform::CancellationToken token = source.Token();
    ShowVisualContainer();
    ShowOverlay();

    // Declared outside the try block so that the cleanup can still reach the cards after a stage
    // has thrown.
    CardList cards;
    std::exception_ptr failure;
    try {
        // Must come before OpenNextPack, which commits the new stickers: a copy taken afterwards
        // would already hold them and leave the progress nothing to count up.
        AlbumRuntimeData snapshot = BuildAnimationRuntimeData(runtimeData);
        const StickersIssueRewardsData rewards =
            _albumsStickerPackProvider->OpenNextPack(runtimeData, placement);
        if (rewards.IsEmpty()) {
            platform::Log::Warning("UIOpenNextWidget", "OpenNextPackFlowAsync", "no pack to open");
        } else {
            const std::vector<UIStickerPackOpenRewardData> records = ConvertToUIData(runtimeData, rewards);
            if (UICardsFactory* factory = _cardsFactory.Get()) {
                cards = factory->Create(records);
            }
            // The flow's token is cancelled only with this widget: after each wait it says whether
            // the widget, and everything under it, is still there.
            if (UIUnpackCardsPlayer* unpack = _unpackCardsPlayer.Get()) {
                co_await unpack->Show(rewards.PackId, cards, token);
            }
            // On cancellation this jumps to the catch below, which skips CleanUp and passes the
            // cancellation on to the caller.
            token.ThrowIfCancellationRequested();
            UIConvertDuplicatesPlayer* duplicates = _duplicatesPlayer.Get();
            UIUnlockedCardsPlayer* unlocked = _unlockedPlayer.Get();
            // With records new, duplicate, new, duplicate for cards A, B, C, D, this stage
            // receives A, C and the duplicates stage D, B. The new cards move to their own
            // container before the wait on the duplicates.
            if (unlocked != nullptr) {
                unlocked->PrepareUnlocked(BuildUnlockedCards(cards, records));
            }
            if (duplicates != nullptr) {
                co_await duplicates->PrepareDuplicatesAsync(BuildDuplicateCards(cards, records), token);
                token.ThrowIfCancellationRequested();
            }
            HideOverlay();
            // Both finale animations run together; the flow waits for both to end, whatever the
            // first one's outcome, since the new stickers' stage counts on the snapshot.
            platform::Task<void> starsFly;
            platform::Task<void> toSets;
            // The players are fetched again because the wait above may have outlived the pointers
            // read before it.
            if (UIConvertDuplicatesPlayer* stars = _duplicatesPlayer.Get()) {
                starsFly = stars->PlayPreparedStarsFlyAsync(openStarsStoreWidget, token);
            }
            if (UIUnlockedCardsPlayer* unlockedStage = _unlockedPlayer.Get()) {
                toSets = unlockedStage->PlayPreparedAsync(snapshot, setsCollectionWidget, albumProgressWidget,
                                                          token);
            }
            std::exception_ptr finaleFailure;
            for (platform::Task<void>* task : {&starsFly, &toSets}) {
                // A task stays invalid when its player is missing, and is then skipped instead of
                // awaited.
                if (!task->Valid()) {
                    continue;
                }
                try {
                    co_await *task;
                } catch (...) {
                    if (!finaleFailure) {
                        finaleFailure = std::current_exception();
                    }
                }
            }
            // Rethrown only after both tasks have ended; leaving the block earlier would destroy
            // the snapshot while the unlocked stage still refers to it.
            if (finaleFailure) {
                std::rethrow_exception(finaleFailure);
            }
            token.ThrowIfCancellationRequested();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The token is a local copy, so it can be asked even when the widget is gone; CleanUp reads
    // members and cannot run then.
    if (!token.IsCancellationRequested()) {
        CleanUp(cards);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace brevok::App::Albums::PackOpening
