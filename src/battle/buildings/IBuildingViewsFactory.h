// Makes the views of a building as a level is built: the presentation binds one; without it
// buildings have no views. The views stay valid until the building's level is destroyed.
#pragma once

namespace brevok::Gameplays {

class Building;
class IBuildingView;
class IPopulationStatusView;

struct BuildingViews {
    IBuildingView* View = nullptr;
    IPopulationStatusView* StatusView = nullptr;
};

class IBuildingViewsFactory {
public:
    virtual ~IBuildingViewsFactory() = default;
    [[nodiscard]] virtual BuildingViews CreateViews(Building& building) = 0;
};

}  // namespace brevok::Gameplays
