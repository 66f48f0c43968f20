// Forward declarations of the physics2d module's types (see Physics2d.h).
#pragma once

#include <cstdint>

namespace platform {
class Collider2D;
class PhysicsWorld;
struct ColliderId;
struct ColliderSettings;
struct PhysicsWorldSettings;
struct Pose2D;
struct SegmentHit;
struct TagId;
struct TriggerEvent;
enum class ColliderShape : std::uint8_t;
enum class TriggerPhase : std::uint8_t;
namespace detail {
class PhysicsWorldState;
}  // namespace detail
}  // namespace platform
