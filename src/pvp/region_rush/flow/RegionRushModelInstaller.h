// Binds the race's model into a container (the region rush's child container): the core services,
// the rewards and the rivals in their order, the systems array, the flow and auto-start
// controllers, the positions, leaderboard and entity-data services, and the seams it answers (the
// battle's IRegionRushProvider, the notifications' stage start). Needs from the parent: the
// settings store, the clock and frame loop, IDateTimeProvider, ILevelProvider, INamesGenerator,
// IRegionRushSkins, the rewards services, the analytics trackers, RegionRushConfig,
// RegionRushRandomSeed and the remote-config storages.
#pragma once

namespace platform::di {
class Container;
}

namespace brevok::RegionRush {

void InstallRegionRushModel(platform::di::Container& container);

}  // namespace brevok::RegionRush
