// The stage that brings an opened pack's new stickers into the album: it takes the cards of the
// stickers new to the album, lines them up in album order of their sets and flies each into its set
// card on the album screen, where the set card and the album progress bar count up as it lands.
//
// The counting runs on the album record handed to PlayPreparedAsync (the flow's snapshot of the
// album before the pack), never on the screen's own: each sticker is marked unlocked in it as its
// card lands. The stage moves and hides cards but never destroys them. A play ends quietly when its
// token or this component's lifetime is cancelled; other errors pass on after the stage has hidden.
//
// Template fields: "uiContainer" (a node with a View), "cardsContainer" (RectTransform),
// "toLineStage" (UIUnlockedCardsToLinePlayer), "toSetsStage" (UIUnlockedCardsToSetsPlayer).
#pragma once

#include <cstdint>
#include <optional>

#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
class AlbumRuntimeData;
}

namespace brevok::App::Albums::UI {
class UIAlbumProgressWidget;
class UIAlbumSetsCollectionWidget;
}  // namespace brevok::App::Albums::UI

namespace brevok::App::Albums::PackOpening {

class UIUnlockedCardsToLinePlayer;
class UIUnlockedCardsToSetsPlayer;

class UIUnlockedCardsPlayer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The cards kept for the next play; empty when nothing is prepared.
    [[nodiscard]] const CardList& PreparedCards() const { return _preparedNonDuplicateCards; }
    // True while a play runs.
    [[nodiscard]] bool IsPlaying() const { return _playCts.has_value(); }

    // Keeps the cards (null entries dropped), moves each under the cards container where it stands
    // and shows the stage (animated).
    void PrepareUnlocked(const CardList& cards);
    // Plays the prepared cards into their sets, then hides the stage (animated) and forgets them,
    // whatever the outcome. animatedData, the widgets and the cards must outlive the task; a new
    // play or InstantHide cancels the running one.
    platform::Task<void> PlayPreparedAsync(AlbumRuntimeData& animatedData,
                                           UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
                                           UI::UIAlbumProgressWidget& albumProgressWidget,
                                           platform::CancellationToken token);
    // Cancels a running play, forgets the prepared cards and hides the stage at once.
    void InstantHide();

    // Orders the cards by their sets' album positions, lines them up and flies them into their sets.
    // Ends at once for no cards; throws OperationCanceledError when cancelled.
    platform::Task<void> PlayCardsFlowAsync(AlbumRuntimeData& animatedData, CardList cards,
                                            UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
                                            UI::UIAlbumProgressWidget& albumProgressWidget,
                                            platform::CancellationToken token);
    // The cards ordered by the index in album.StickersSets() of their set; a set not in the album
    // counts as -1 and comes first. Cards of one set keep their order.
    [[nodiscard]] static CardList BuildCardsOrderedBySetPosition(const AlbumRuntimeData& album,
                                                                 CardList cards);

protected:
    void OnDestroy() override;

private:
    platform::Task<void> RunPlayAsync(AlbumRuntimeData& animatedData, CardList cards,
                                      UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
                                      UI::UIAlbumProgressWidget& albumProgressWidget, std::uint64_t run,
                                      platform::CancellationToken token);
    void StopAndDisposePlayCts();

    platform::Ref<platform::View> _uiContainer;
    platform::Ref<platform::RectTransform> _cardsContainer;
    platform::Ref<UIUnlockedCardsToLinePlayer> _toLineStage;
    platform::Ref<UIUnlockedCardsToSetsPlayer> _toSetsStage;
    std::optional<platform::CancellationTokenSource> _playCts;
    CardList _preparedNonDuplicateCards;
    // Moves on with every play and InstantHide, so an ended play cleans up only what is still its own.
    std::uint64_t _playRun = 0;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::PackOpening
