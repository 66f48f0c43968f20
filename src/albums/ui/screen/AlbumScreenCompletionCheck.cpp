/*
 * Awaits the two reward controllers in turn on the coroutine's own copy of the album, so the
 * caller's object need not outlive the wait.
 */
#include "albums/ui/screen/AlbumScreenCompletionCheck.h"

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/window/AlbumsCompletedAlbumController.h"
#include "albums/core/window/AlbumsCompletedStickerSetController.h"

namespace brevok::App::Albums::UI {

platform::Task<bool> AlbumScreenCompletionCheck::RunAsync(AlbumRuntimeData album) {
    // The screen shown without an album keeps an empty record: nothing to reward there.
    if (album.GenId.empty() || album.StickersSets().empty()) {
        co_return false;
    }
    const bool hasSetRewards = co_await _completedStickerSetController.TryShowAsync(album);
    // Awaited in a statement of its own: inside the || below, a paid set would short-circuit it
    // and skip the album's reward.
    const bool hasAlbumReward = co_await _completedAlbumController.TryShowAsync(album);
    if (hasSetRewards || hasAlbumReward) {
        _runtimeDataController.Save();
    }
    co_return hasSetRewards || hasAlbumReward;
}

}  // namespace brevok::App::Albums::UI
