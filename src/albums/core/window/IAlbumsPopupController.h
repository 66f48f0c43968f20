// The album popups the window queue and the completion rewards wait for: the new album, the expired
// album and a completed set's rewards. Each task ends when its popup is done. The screens bind the
// real popups; until then ImmediateAlbumsPopupController completes every popup at once.
#pragma once

#include <string>
#include <vector>

#include "albums/core/data/AlbumRuntimeData.h"
#include "battle/rewards/RewardEntityData.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class IAlbumsPopupController {
public:
    virtual ~IAlbumsPopupController() = default;

    // The "album generated" popup of album (a copy the popup may keep).
    virtual platform::Task<void> ShowAlbumGenerated(AlbumRuntimeData album) = 0;
    // The "album expired" popup of album, as it was before it was marked expired.
    virtual platform::Task<void> ShowAlbumExpiredAsync(AlbumRuntimeData album) = 0;
    // The rewards popup of the completed set setId; the rewards are already granted.
    virtual platform::Task<void> ShowStickersSetRewards(
        std::string setId, std::vector<project::Rewards::RewardEntityData> rewards) = 0;
};

// No album screens: every popup is done at once.
class ImmediateAlbumsPopupController final : public IAlbumsPopupController {
public:
    using Interfaces = platform::di::Interfaces<IAlbumsPopupController>;
    platform::Task<void> ShowAlbumGenerated(AlbumRuntimeData album) override;
    platform::Task<void> ShowAlbumExpiredAsync(AlbumRuntimeData album) override;
    platform::Task<void> ShowStickersSetRewards(
        std::string setId, std::vector<project::Rewards::RewardEntityData> rewards) override;
};

}  // namespace brevok::App::Albums
