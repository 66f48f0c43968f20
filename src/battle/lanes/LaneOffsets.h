// The four shape values of a building's outgoing lanes, before the building's scale: how far the
// second node lies from the source and the third node from the target, and the lane's half width at
// each. Set per building in the level template.
#pragma once

namespace brevok::Gameplays {

struct LaneOffsets {
    float SecondPointForwardOffset = 0.0f;
    float SecondPointSideOffset = 0.0f;
    float ThirdPointForwardOffset = 0.0f;
    float ThirdPointSideOffset = 0.0f;
};

}  // namespace brevok::Gameplays
