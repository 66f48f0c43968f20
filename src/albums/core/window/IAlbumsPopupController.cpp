/*
 * Each popup here is a coroutine that returns at once without showing anything, so a caller that
 * awaits it goes straight on.
 */
#include "albums/core/window/IAlbumsPopupController.h"

namespace brevok::App::Albums {

platform::Task<void> ImmediateAlbumsPopupController::ShowAlbumGenerated(AlbumRuntimeData) {
    co_return;
}

platform::Task<void> ImmediateAlbumsPopupController::ShowAlbumExpiredAsync(AlbumRuntimeData) {
    co_return;
}

platform::Task<void> ImmediateAlbumsPopupController::ShowStickersSetRewards(
    std::string, std::vector<project::Rewards::RewardEntityData>) {
    co_return;
}

}  // namespace brevok::App::Albums
