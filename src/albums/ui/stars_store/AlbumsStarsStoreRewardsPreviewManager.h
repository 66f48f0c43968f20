// The rewards tooltip of a safe: one entry per reward of the safe that parses, shown at the store
// item's tooltip settings with no text of its own. Main thread only.
#pragma once

#include "platform/di/Inject.h"

namespace project::Rewards {
class RewardsEntitiesProvider;
class RewardsTooltipsDataProvider;
}  // namespace project::Rewards
namespace Dravik::Tooltips {
class TooltipSystem;
}

namespace brevok::App::Albums {

namespace UI {
class UIBuySafeStoreItem;
}

class AlbumsStarsStoreRewardsPreviewManager final {
public:
    using Inject = platform::di::Inject<project::Rewards::RewardsEntitiesProvider&,
                                        project::Rewards::RewardsTooltipsDataProvider&,
                                        Dravik::Tooltips::TooltipSystem&>;
    AlbumsStarsStoreRewardsPreviewManager(project::Rewards::RewardsEntitiesProvider& entities,
                                          project::Rewards::RewardsTooltipsDataProvider& tooltipsData,
                                          Dravik::Tooltips::TooltipSystem& tooltips)
        : _entities(entities), _tooltipsData(tooltipsData), _tooltips(tooltips) {}
    AlbumsStarsStoreRewardsPreviewManager(const AlbumsStarsStoreRewardsPreviewManager&) = delete;
    AlbumsStarsStoreRewardsPreviewManager& operator=(const AlbumsStarsStoreRewardsPreviewManager&) = delete;

    // Nothing when the item shows no safe.
    void Show(const UI::UIBuySafeStoreItem& storeItem);

private:
    project::Rewards::RewardsEntitiesProvider& _entities;
    project::Rewards::RewardsTooltipsDataProvider& _tooltipsData;
    Dravik::Tooltips::TooltipSystem& _tooltips;
};

}  // namespace brevok::App::Albums
