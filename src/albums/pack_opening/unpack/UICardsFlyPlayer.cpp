/*
 * Stacks cards in a container and deals them one at a time into a centred grid.
 * BuildTargetPositions works out the slots in the reveal container's local space, and PlayFlyAsync
 * turns each into a world position as its flight starts, then waits for the landing before it
 * starts the next. The cards and slots of a deal sit in members that are refilled by each call, so
 * two deals on one player must not overlap.
 */
#include "albums/pack_opening/unpack/UICardsFlyPlayer.h"

#include <algorithm>

#include "albums/pack_opening/flow/AlbumStickerPackSoundKeys.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::App::Albums::PackOpening {

void UICardsFlyPlayer::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UICardsFlyPlayer>("UICardsFlyPlayer")
        .Field("revealContainer", &UICardsFlyPlayer::_revealContainer)
        .Field("startDelay", &UICardsFlyPlayer::_startDelay)
        .Field("stepDelay", &UICardsFlyPlayer::_stepDelay)
        .Field("columns", &UICardsFlyPlayer::_columns)
        .Field("spacing", &UICardsFlyPlayer::_spacing)
        .Field("flyDuration", &UICardsFlyPlayer::_flyDuration)
        .Field("flyTargetScale", &UICardsFlyPlayer::_flyTargetScale)
        .Field("flyMoveEase", &UICardsFlyPlayer::_flyMoveEase)
        .Field("flyScaleEase", &UICardsFlyPlayer::_flyScaleEase);
}

// Cancels the token that PlayFlyAsync links with the caller's, so a deal still waiting ends and
// does not go on to use this player's members.
void UICardsFlyPlayer::OnDestroy() {
    _lifetime.Cancel();
}

void UICardsFlyPlayer::PrepareCardsForFly(const CardList& cards, platform::RectTransform& container,
                                          glm::vec2 spawnPosition, glm::vec2 spawnOffset, float spawnScale) {
    // The index also counts null entries, so a null card leaves its place in the stack empty. With
    // an offset of (0, 5), cards[2] lies at spawnPosition + (0, 10) whether or not cards[1] is
    // null.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (UIStickerPackRewardCardItem* card = cards[i]) {
            card->SetParent(container, false);
            card->SetRevealStartState(spawnPosition + static_cast<float>(i) * spawnOffset, spawnScale);
        }
    }
}

void UICardsFlyPlayer::PrepareFlyStartState(const CardList& cards, platform::RectTransform& container,
                                            glm::vec2 spawnPosition, glm::vec2 spawnOffset,
                                            float spawnScale) {
    PrepareCardsForFly(cards, container, spawnPosition, spawnOffset, spawnScale);
}

std::vector<glm::vec2> UICardsFlyPlayer::BuildTargetPositions(int count, int columns, glm::vec2 spacing) {
    std::vector<glm::vec2> slots;
    BuildTargetPositions(count, columns, spacing, slots);
    return slots;
}

// Clears the caller's vector and fills it in reading order, so its storage can serve again; a
// count of 0 or less leaves it empty.
void UICardsFlyPlayer::BuildTargetPositions(int count, int columns, glm::vec2 spacing,
                                            std::vector<glm::vec2>& slots) {
    slots.clear();
    if (count <= 0) {
        return;
    }
    columns = std::max(columns, 1);
    // Division rounded up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int k = 0; k < count; ++k) {
        const int row = k / columns;
        const int column = k % columns;
        // The cards in this row, which centres a short last row by itself. For 7 cards in 3
        // columns, row 2 holds min(3, 7 - 6) = 1 card, at x = 0, while a full row with spacing 180
        // has x = -180, 0 and 180.
        const int inRow = std::min(columns, count - columns * row);
        const float x =
            spacing.x * static_cast<float>(column) - spacing.x * static_cast<float>(inRow - 1) / 2.0f;
        // Rows run downwards from the top: 3 rows with spacing 220 lie at y = 220, 0 and -220.
        const float y = spacing.y * (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row));
        slots.emplace_back(x, y);
    }
}

platform::Task<void> UICardsFlyPlayer::PlayFlyAsync(CardList cards, platform::CancellationToken token) {
    platform::CancellationTokenSource source =
        UI::UIStickerPackAnimationUtils::CreateLinkedCTS(_lifetime.Token(), {token});
    const platform::CancellationToken linked = source.Token();
    linked.ThrowIfCancellationRequested();
    // Refs replace the raw pointers before the first wait, so a card destroyed later is noticed as
    // null. This also drops what a cancelled deal left behind.
    _cards.clear();
    for (UIStickerPackRewardCardItem* card : cards) {
        _cards.emplace_back(card);
    }
    co_await UI::UIStickerPackAnimationUtils::DelayIfNeededAsync(_startDelay, linked);
    linked.ThrowIfCancellationRequested();

    const int count = static_cast<int>(_cards.size());
    BuildTargetPositions(count, _columns, _spacing, _slots);
    const CardFlyAnimationSettings flySettings = FlySettings();
    for (int i = count - 1; i >= 0; --i) {
        const platform::Ref<UIStickerPackRewardCardItem> ref = _cards[static_cast<std::size_t>(i)];
        UIStickerPackRewardCardItem* card = ref.Get();
        if (card == nullptr) {
            throw platform::OperationCanceledError();
        }
        // Cards go from last to first while slots go from first to last: of 5 cards, index 4 takes
        // slot 0 and index 0 takes slot 4.
        const glm::vec2 slot = _slots[static_cast<std::size_t>(count - 1 - i)];
        const platform::RectTransform* reveal = _revealContainer.Get();
        // Converted anew for each flight, so it follows a reveal container that moved between
        // flights. Without a container the slot itself is the target.
        const glm::vec2 target = reveal != nullptr ? reveal->GetTransform().TransformPoint(slot) : slot;
        platform::Tween flight = card->StartFlyTo(target, flySettings);
        try {
            co_await platform::WaitUntil([&flight] { return !flight.IsActive(); }, linked);
        } catch (const platform::OperationCanceledError&) {
            // The wait was cancelled before the flight ended, so the card's animation is stopped
            // here, provided the card still exists, and the cancellation passes on to the caller.
            if (UIStickerPackRewardCardItem* alive = ref.Get()) {
                alive->StopAnimations();
            }
            throw;
        }
        // A wait that ended with the flight may have outlived this player or the card.
        linked.ThrowIfCancellationRequested();
        if (ref.Get() == nullptr) {
            throw platform::OperationCanceledError();
        }
        Dravik::Audio::AudioWrapper::PlaySoundAndForget(AlbumStickerPackSoundKeys::ALBUM_CARDS_PLACE);
        // Done after each landing, this also restores the cards' order among themselves: A, B, C
        // becomes C, A, B, then B, C, A, then A, B, C.
        card->SetFirstSibling();
    }
    // The cards change parent only after the last landing, because the sibling order above works
    // only while they share one parent. Keeping the world position leaves them on their slots.
    if (platform::RectTransform* reveal = _revealContainer.Get()) {
        for (const platform::Ref<UIStickerPackRewardCardItem>& ref : _cards) {
            if (UIStickerPackRewardCardItem* card = ref.Get()) {
                card->SetParent(*reveal, true);
            }
        }
    }
    _cards.clear();
}

}  // namespace brevok::App::Albums::PackOpening
