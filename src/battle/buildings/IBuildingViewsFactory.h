// Makes the views of a building as a level is built: the presentation binds one; without it
// buildings have no views. The views stay valid until the building's level is destroyed.
#pragma once

namespace brevok::Gameplays {

class Building;

class IBuildingViewsFactory {
public:
    virtual ~IBuildingViewsFactory() = default;
    // Called once the building is started; the views take their skin from it.
    virtual void CreateViews(Building& building) = 0;
};

}  // namespace brevok::Gameplays
