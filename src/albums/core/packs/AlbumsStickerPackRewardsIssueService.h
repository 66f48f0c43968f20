// Issues one sticker pack into the current album: rolls it, decides duplicates (an owned sticker,
// or every copy of a new sticker but the last one in the pack), unlocks every picked sticker with
// its per-sticker events, reports the found stickers, and pays each duplicate in album stars. The
// album and the stars are only set in the store, never committed here: the caller commits them
// together with the queue's removal of the pack. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "albums/core/packs/StickerCandidateRewardsData.h"
#include "albums/core/packs/StickersIssueRewardsData.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumActionAnalytics;
class AlbumRuntimeData;
class AlbumsAnalyticsService;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsItemReceiveAnalytics;
class AlbumStarsCurrencyProvider;
class AlbumsStickerPackRewardsGenerator;
class StickerActionAnalytics;
struct StickersPackGenData;

class AlbumsStickerPackRewardsIssueService final {
public:
    using Inject = platform::di::Inject<AlbumsStickerPackRewardsGenerator&, const AlbumsConfigProvider&,
                                        AlbumsCurrentRuntimeDataController&, AlbumsAnalyticsService&,
                                        AlbumStarsCurrencyProvider&, AlbumActionAnalytics&,
                                        StickerActionAnalytics&, AlbumsItemReceiveAnalytics&>;
    AlbumsStickerPackRewardsIssueService(AlbumsStickerPackRewardsGenerator& generator,
                                         const AlbumsConfigProvider& config,
                                         AlbumsCurrentRuntimeDataController& current,
                                         AlbumsAnalyticsService& analytics, AlbumStarsCurrencyProvider& stars,
                                         AlbumActionAnalytics& albumActions,
                                         StickerActionAnalytics& stickerActions,
                                         AlbumsItemReceiveAnalytics& itemReceive)
        : _generator(generator),
          _config(config),
          _current(current),
          _analytics(analytics),
          _stars(stars),
          _albumActions(albumActions),
          _stickerActions(stickerActions),
          _itemReceive(itemReceive) {}
    AlbumsStickerPackRewardsIssueService(const AlbumsStickerPackRewardsIssueService&) = delete;
    AlbumsStickerPackRewardsIssueService& operator=(const AlbumsStickerPackRewardsIssueService&) = delete;

    // True when the pack (or the fallback an unknown id rolls) can be issued into album: a pack is
    // configured, its draw ranges run low to high, and every row has a sticker of its rarity or of a
    // lower one. False with the reason in error otherwise; nothing is drawn or saved.
    [[nodiscard]] bool CanIssue(const AlbumRuntimeData& album, std::string_view packId,
                                std::string& error) const;
    // Issues the pack (see above); placement may be empty. Throws when a row cannot be filled,
    // after the roller has committed its counters and before anything else changed.
    [[nodiscard]] StickersIssueRewardsData Issue(const AlbumRuntimeData& album, std::string_view packId,
                                                 std::string_view placement);
    // The roll of the pack id (an unknown id rolls the last configured pack, with a warning).
    [[nodiscard]] StickerCandidateRewardsData RollStickerPackRewards(const AlbumRuntimeData& album,
                                                                     std::string_view packId);
    // Duplicates decided from the last candidate to the first; stars from the duplicates config.
    [[nodiscard]] StickersIssueRewardsData BuildRewardsWithIssueData(
        const StickerCandidateRewardsData& candidates) const;

private:
    void UnlockStickers(const StickersIssueRewardsData& rewards, std::string_view packId,
                        std::string_view placement);
    void EarnDuplicateStars(const StickersIssueRewardsData& rewards);

    AlbumsStickerPackRewardsGenerator& _generator;
    const AlbumsConfigProvider& _config;
    AlbumsCurrentRuntimeDataController& _current;
    AlbumsAnalyticsService& _analytics;
    AlbumStarsCurrencyProvider& _stars;
    AlbumActionAnalytics& _albumActions;
    StickerActionAnalytics& _stickerActions;
    AlbumsItemReceiveAnalytics& _itemReceive;
};

}  // namespace brevok::App::Albums
