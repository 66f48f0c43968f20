// The pack-opening presentation on top of the album screen. One flow opens one pack: the pack is
// opened first (stickers unlocked, stars paid and the pack gone from the queue, in one commit), then
// what came out is presented in three stages: unpack (deal and flips), duplicates into star badges,
// and the finale where the badges fly into the stars-store button while the new stickers fly into
// their set cards and the progress bar counts up. The presentation changes no saved data: the
// counting runs on a snapshot of the album taken before the pack, never on the screen's record.
//
// From the moment the presentation shows, its cleanup is guaranteed however the flow ends (the
// overlay and the presentation hidden, the pack's cards destroyed), except when this widget itself
// is destroyed, which takes all of it along. An empty queue ends the flow at once. The flow's
// cancellation source is linked to this widget's lifetime only; its token reaches every stage.
//
// Template fields: "uiContainer" (the presentation's node, with a View), "overlayContainer" (a node
// with a View), "cardsFactory", "unpackCardsPlayer", "duplicatesPlayer", "unlockedPlayer".
#pragma once

#include <span>
#include <string>
#include <vector>

#include "albums/pack_opening/cards/UIStickerPackOpenRewardData.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "albums/ui/screen/IAlbumPackOpeningPresenter.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
class AlbumsConfigProvider;
class AlbumsStickerPackProvider;
class StickersIssueRewardsData;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::PackOpening {

class UICardsFactory;
class UIConvertDuplicatesPlayer;
class UIUnlockedCardsPlayer;
class UIUnpackCardsPlayer;

class UIOpenNextWidget final : public platform::Component, public UI::IAlbumPackOpeningPresenter {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumsStickerPackProvider& albumsStickerPackProvider,
                   const AlbumsConfigProvider& albumsConfigProvider);

    // See above. runtimeData is the caller's copy of the current album; placement goes to the
    // opening unchanged. The widgets must outlive the task.
    platform::Task<void> OpenNextPackFlowAsync(AlbumRuntimeData runtimeData,
                                               UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
                                               UI::UIAlbumProgressWidget& albumProgressWidget,
                                               UI::UIOpenStarsStoreWidget& openStarsStoreWidget,
                                               std::string placement) override;
    // The presentation and the overlay hidden at once, every stage reset.
    void InstantHide() override;

    void ShowVisualContainer();
    void HideVisualContainer();
    void ShowOverlay();
    void HideOverlay();

    // One record per entry of the opened pack, in entry order, with the sticker's config; throws
    // the config's invalid_argument for a sticker it does not know. runtimeData is not read.
    [[nodiscard]] std::vector<UIStickerPackOpenRewardData> ConvertToUIData(
        const AlbumRuntimeData& runtimeData, const StickersIssueRewardsData& rewards) const;
    // How many records show as duplicates (isDuplicate) or as new stickers.
    [[nodiscard]] static int CountCardsByType(std::span<const UIStickerPackOpenRewardData> rewards,
                                              bool isDuplicate);
    // The cards whose record at the same index is new, in pack order.
    [[nodiscard]] static CardList BuildUnlockedCards(const CardList& cards,
                                                     std::span<const UIStickerPackOpenRewardData> rewards);
    // The cards whose record at the same index is a duplicate, the last of the pack first.
    [[nodiscard]] static CardList BuildDuplicateCards(const CardList& cards,
                                                      std::span<const UIStickerPackOpenRewardData> rewards);
    // A copy of the album with set and sticker lists of its own.
    [[nodiscard]] static AlbumRuntimeData BuildAnimationRuntimeData(const AlbumRuntimeData& runtimeData);

protected:
    void OnDestroy() override;

private:
    void CleanUp(const CardList& cards);

    platform::Ref<platform::View> _uiContainer;
    platform::Ref<platform::View> _overlayContainer;
    platform::Ref<UICardsFactory> _cardsFactory;
    platform::Ref<UIUnpackCardsPlayer> _unpackCardsPlayer;
    platform::Ref<UIConvertDuplicatesPlayer> _duplicatesPlayer;
    platform::Ref<UIUnlockedCardsPlayer> _unlockedPlayer;
    AlbumsStickerPackProvider* _albumsStickerPackProvider = nullptr;
    const AlbumsConfigProvider* _albumsConfigProvider = nullptr;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::PackOpening
