// The live fighters as columns, one row per fighter in spawn order, kept across frames so a step
// allocates nothing once the capacity has grown. Rows of fighters that left play are marked empty
// (null fighter) and squeezed out, order kept, before the next step reads the table. The owner,
// position, heading, waypoint, speed, radius and amount of a row are the fighter's own state (the
// fighter writes and reads them there); the flags and results after them are each step's output; the
// last two are the position and heading before the last movement step, which drawing blends from.
// The movement and collision jobs read and write only these columns. Main thread, except the jobs'
// disjoint rows.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "platform/jobs/SoaBuffer.h"

namespace brevok::Gameplays {

class Fighter;

namespace FighterColumn {
enum : std::size_t {
    TheFighter,
    Owner,
    Position,
    Rotation,
    Destination,
    Speed,
    Radius,
    Amount,
    Reached,
    Collided,
    Killer,
    OutAmount,
    PreviousPosition,
    PreviousRotation,
};
}  // namespace FighterColumn

using FighterStore =
    platform::SoaBuffer<Fighter*, app::PlayerType, glm::vec2, float, glm::vec2, float, float, int,
                        std::uint8_t, std::uint8_t, app::PlayerType, int, glm::vec2, float>;

}  // namespace brevok::Gameplays
