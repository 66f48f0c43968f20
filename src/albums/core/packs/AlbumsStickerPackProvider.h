// The albums' sticker pack queue as the rest of the game sees it: packs join from every source
// (rewards, the start and daily packs, packs by wins) and leave from the head, one per opening.
// Opening is one transaction: the pack is issued (stickers unlocked, duplicate stars earned), the
// head removed, and the album, the stars and the queue committed together, so a kill leaves the pack
// queued with the album unchanged, or the pack gone with its stickers saved. A head pack that
// cannot be issued is logged as an error and removed (its pity counters untouched when the check
// before the roll finds it), and the pack behind it opens instead. At start the queue is loaded and
// heads that no configured pack has are dropped. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "albums/core/generation/IAlbumsStickerPackQueue.h"
#include "albums/core/packs/StickersIssueRewardsData.h"
#include "economy/rewards/RewardSeams.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::Albums {

class AlbumActionAnalytics;
class AlbumRuntimeData;
class AlbumsConfigProvider;
class AlbumsItemReceiveAnalytics;
class AlbumsStickerPackQueueStorage;
class AlbumsStickerPackRewardsIssueService;
class AlbumStickersPackStyleProvider;
struct StickersPackGenData;
struct StickersPackStyleConfig;

class AlbumsStickerPackProvider final : public project::Rewards::IStickerPackQueue,
                                        public IAlbumsStickerPackQueue,
                                        public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<project::Rewards::IStickerPackQueue, IAlbumsStickerPackQueue,
                                                platform::di::IInitializable>;
    using Inject =
        platform::di::Inject<AlbumsStickerPackQueueStorage&, AlbumStickersPackStyleProvider&,
                             AlbumsStickerPackRewardsIssueService&, const AlbumsConfigProvider&,
                             AlbumActionAnalytics&, AlbumsItemReceiveAnalytics&, platform::ISettingsStore&>;
    AlbumsStickerPackProvider(AlbumsStickerPackQueueStorage& queue, AlbumStickersPackStyleProvider& styles,
                              AlbumsStickerPackRewardsIssueService& issue, const AlbumsConfigProvider& config,
                              AlbumActionAnalytics& albumActions, AlbumsItemReceiveAnalytics& itemReceive,
                              platform::ISettingsStore& store)
        : _queue(queue),
          _styles(styles),
          _issue(issue),
          _config(config),
          _albumActions(albumActions),
          _itemReceive(itemReceive),
          _store(store) {}
    AlbumsStickerPackProvider(const AlbumsStickerPackProvider&) = delete;
    AlbumsStickerPackProvider& operator=(const AlbumsStickerPackProvider&) = delete;

    // Loads the queue, then drops heads that no configured pack has (saved).
    void Initialize() override;

    [[nodiscard]] int Count() const;
    [[nodiscard]] bool HasAny() const;
    // The queued ids, head first.
    [[nodiscard]] std::vector<std::string> PackIds() const;

    // A reward's pack: queued without a commit of its own, since the rewards' grant commits all of
    // its records together.
    void AddToQueue(std::string_view packId, std::string_view placement) override;
    // Queues the pack (not checked against the configuration), reports it and raises
    // PackAddedToQueue; with autoSave the store commits at once, else the caller's commit takes it.
    void AddToQueue(std::string_view packId, std::string_view placement, bool autoSave);
    // Opens the head pack into album (the caller's copy of the current album); see above. The empty
    // record when the queue is empty or no pack in it could be opened.
    [[nodiscard]] StickersIssueRewardsData OpenNextPack(const AlbumRuntimeData& album,
                                                        std::string_view placement);
    // Empties the queue (committed), raises QueueCleared after the count.
    void ClearQueue() override;

    // The style of the pack, with the style provider's fallbacks.
    [[nodiscard]] const StickersPackStyleConfig& GetPackStyle(std::string_view packId) const;
    [[nodiscard]] const std::vector<StickersPackGenData>& GetPacks() const;
    [[nodiscard]] bool ContainsPack(std::string_view packId) const;

    platform::Event<std::string, std::string> PackAddedToQueue;
    platform::Event<std::string, std::string> PackOpened;
    platform::Event<> QueueCleared;

private:
    void ValidateFirst();
    // Logs why the head pack cannot open and removes it with a commit.
    void DropHead(const std::string& packId, const std::string& reason);

    AlbumsStickerPackQueueStorage& _queue;
    AlbumStickersPackStyleProvider& _styles;
    AlbumsStickerPackRewardsIssueService& _issue;
    const AlbumsConfigProvider& _config;
    AlbumActionAnalytics& _albumActions;
    AlbumsItemReceiveAnalytics& _itemReceive;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::Albums
