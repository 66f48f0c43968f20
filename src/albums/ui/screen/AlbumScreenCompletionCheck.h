// The album screen's completion check: the rewards of every completed set not yet rewarded, then
// the album's once it is complete, then one save when either paid. Sets always come before the
// album. Run when the screen shows and after each pack opening.
#pragma once

#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {
class AlbumRuntimeData;
class AlbumsCompletedAlbumController;
class AlbumsCompletedStickerSetController;
class AlbumsCurrentRuntimeDataController;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class AlbumScreenCompletionCheck final {
public:
    using Inject = platform::di::Inject<AlbumsCurrentRuntimeDataController&, AlbumsCompletedStickerSetController&,
                                        AlbumsCompletedAlbumController&>;
    AlbumScreenCompletionCheck(AlbumsCurrentRuntimeDataController& runtimeDataController,
                               AlbumsCompletedStickerSetController& completedStickerSetController,
                               AlbumsCompletedAlbumController& completedAlbumController)
        : _runtimeDataController(runtimeDataController),
          _completedStickerSetController(completedStickerSetController),
          _completedAlbumController(completedAlbumController) {}
    AlbumScreenCompletionCheck(const AlbumScreenCompletionCheck&) = delete;
    AlbumScreenCompletionCheck& operator=(const AlbumScreenCompletionCheck&) = delete;

    // True when a set or the album paid. An album without sets or gen id (no current album) is
    // left alone: there is nothing to reward.
    platform::Task<bool> RunAsync(AlbumRuntimeData album);

private:
    AlbumsCurrentRuntimeDataController& _runtimeDataController;
    AlbumsCompletedStickerSetController& _completedStickerSetController;
    AlbumsCompletedAlbumController& _completedAlbumController;
};

}  // namespace brevok::App::Albums::UI
