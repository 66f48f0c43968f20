// Makes the wrapper of one reward and loads its saved state.
#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::Quests::TrophyRoad {

// Forward declarations are enough here because Create only names these types. Code that lets the
// returned unique_ptr destroy its wrapper needs the full TrophyRoadRewardWrapper, since the
// default deleter requires a complete type.
class TrophyRoadRewardConfig;
class TrophyRoadRewardWrapper;
class TrophyRoadUnreachablePointsProvider;

// Keeps no record of the wrappers it makes: two calls with the same config and collection give two
// separate wrappers, each owned by its caller.
class TrophyRoadRewardsFactory {
public:
    using Inject = platform::di::Inject<const TrophyRoadUnreachablePointsProvider&, platform::ISettingsStore&>;
    TrophyRoadRewardsFactory(const TrophyRoadUnreachablePointsProvider& unreachablePointsProvider,
                             platform::ISettingsStore& store)
        : _unreachablePointsProvider(unreachablePointsProvider), _store(store) {}
    TrophyRoadRewardsFactory(const TrophyRoadRewardsFactory&) = delete;
    TrophyRoadRewardsFactory& operator=(const TrophyRoadRewardsFactory&) = delete;

    // The config must outlive the wrapper.
    [[nodiscard]] std::unique_ptr<TrophyRoadRewardWrapper> Create(const TrophyRoadRewardConfig& rewardConfig,
                                                                  const std::string& collectionId) const;

private:
    // Borrowed, as is the store: both must outlive the factory, because Create passes them on at
    // each call.
    const TrophyRoadUnreachablePointsProvider& _unreachablePointsProvider;
    platform::ISettingsStore& _store;
};

}  // namespace Dravik::Quests::TrophyRoad
