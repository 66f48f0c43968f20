/*
 * Takes sticker packs from being queued to being opened, joining the queue storage, the issue
 * service, analytics and the settings store. Adding changes the storage first, then reports, then
 * raises the event, so listeners find the pack already queued. Opening checks, issues and removes
 * the head, and commits before listeners hear of it. Initialize has to run before the saved packs
 * can be seen here.
 */
#include "albums/core/packs/AlbumsStickerPackProvider.h"

#include <exception>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/analytics/AlbumsItemReceiveAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/core/packs/AlbumsStickerPackRewardsIssueService.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::Albums {

void AlbumsStickerPackProvider::Initialize() {
    _queue.Load();
    ValidateFirst();
}

int AlbumsStickerPackProvider::Count() const {
    return _queue.Count();
}

bool AlbumsStickerPackProvider::HasAny() const {
    return _queue.HasAny();
}

std::vector<std::string> AlbumsStickerPackProvider::PackIds() const {
    return _queue.PackIds();
}

void AlbumsStickerPackProvider::AddToQueue(std::string_view packId, std::string_view placement) {
    AddToQueue(packId, placement, false);
}

void AlbumsStickerPackProvider::AddToQueue(std::string_view packId, std::string_view placement,
                                           bool autoSave) {
    // The last false means not silent: QueueCountChanged is raised inside this call, ahead of the
    // analytics and PackAddedToQueue.
    _queue.Add(packId, autoSave, false);
    _itemReceive.TrackStickerPackReceived(packId, placement, 1);
    _albumActions.TrackGetStickersPack(placement);
    PackAddedToQueue.Invoke(std::string(packId), std::string(placement));
}

StickersIssueRewardsData AlbumsStickerPackProvider::OpenNextPack(const AlbumRuntimeData& album,
                                                                 std::string_view placement) {
    std::string packId;
    // Both failure paths remove the head before trying again, so a bad pack is not retried. With
    // "bad" then "good" queued, one call drops "bad" and returns the rewards of "good".
    while (_queue.TryGetFirst(packId)) {
        // Checked before the roll, so a pack that cannot open leaves its pity counters as they were
        // instead of advancing them at every attempt while it blocks the queue.
        std::string error;
        if (!_issue.CanIssue(album, packId, error)) {
            DropHead(packId, error);
            continue;
        }
        StickersIssueRewardsData rewards;
        try {
            rewards = _issue.Issue(album, packId, placement);
        } catch (const std::exception& failure) {
            DropHead(packId, failure.what());
            continue;
        }
        // packId is a copy made by TryGetFirst, so it can still be passed to the event once the
        // head is gone.
        _queue.RemoveFirst(packId, false, false);
        // One commit: the unlocked stickers, the duplicate stars and the pack's removal.
        _store.Save();
        PackOpened.Invoke(packId, std::string(placement));
        return rewards;
    }
    return {};
}

void AlbumsStickerPackProvider::ClearQueue() {
    _queue.Clear(true, false);
    QueueCleared.Invoke();
}

const StickersPackStyleConfig& AlbumsStickerPackProvider::GetPackStyle(std::string_view packId) const {
    return _styles.GetStyleForPack(packId);
}

const std::vector<StickersPackGenData>& AlbumsStickerPackProvider::GetPacks() const {
    return _config.ConfigsContainer().StickersPacksDataContainers().Packs();
}

bool AlbumsStickerPackProvider::ContainsPack(std::string_view packId) const {
    return _config.ConfigsContainer().StickersPacksDataContainers().HasData(packId);
}

// Stops at the first configured head and leaves later ids unchecked: with only "a" configured, x,
// y, a, z becomes a, z.
void AlbumsStickerPackProvider::ValidateFirst() {
    std::string packId;
    while (_queue.TryGetFirst(packId) && !ContainsPack(packId)) {
        _queue.RemoveFirst(packId, true, false);
    }
}

void AlbumsStickerPackProvider::DropHead(const std::string& packId, const std::string& reason) {
    platform::Log::Error("AlbumsStickerPackProvider", "OpenNextPack",
                         "pack " + packId + " cannot be opened and leaves the queue: " + reason);
    // Commits by itself, because the loop may end on an empty queue without reaching the commit of
    // an opened pack.
    _queue.RemoveFirst(packId, true, false);
}

}  // namespace brevok::App::Albums
