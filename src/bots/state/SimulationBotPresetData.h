// The part of a bot preset the state simulator reads.
#pragma once

namespace brevok::Bots {

struct SimulationBotPresetData {
    // Carried from the preset; the simulator does not consult it.
    int FightersInSegment = 10;
    // Turns group-against-group collisions on.
    bool IsConsiderGroupToGroupIntersection = false;
};

}  // namespace brevok::Bots
