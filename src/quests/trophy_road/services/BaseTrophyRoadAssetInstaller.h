// A module of the trophy road (reward kinds, their issue, tooltips) that binds itself after the
// road's services.
#pragma once

namespace platform::di {
class Container;
}

namespace Dravik::Quests::TrophyRoad {

class BaseTrophyRoadAssetInstaller {
public:
    virtual ~BaseTrophyRoadAssetInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

}  // namespace Dravik::Quests::TrophyRoad
