// One car of the region rush leaderboard: forwards each operation to its parts in array order, and
// hides the car (its car part's canvas group) at once or by a fade. Template fields: widgets (the
// car's parts), carWidget.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::RegionRush {
struct RegionRushLeaderboardEntityData;
}

namespace brevok::RegionRush::UI {

class UIBaseRegionRushLeaderboardEntityWidget;
class UIRegionRushLeaderboardEntityCarWidget;

class UIRegionRushLeaderboardEntity final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void UpdateData(const RegionRushLeaderboardEntityData& data);
    void UpdateDataAnimated(const RegionRushLeaderboardEntityData& data, float duration);
    void UpdateFirstPlaceNotifierAnimated(bool isFirst, float duration, float delay);
    void UpdateFirstPlaceNotifierInstant(bool isFirst);
    void HideInstant();
    void HideAnimated(float duration);

private:
    std::vector<platform::Ref<UIBaseRegionRushLeaderboardEntityWidget>> _widgets;
    platform::Ref<UIRegionRushLeaderboardEntityCarWidget> _carWidget;
};

}  // namespace brevok::RegionRush::UI
