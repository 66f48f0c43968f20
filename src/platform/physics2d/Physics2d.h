// The physics2d module: 2D colliders on a uniform grid for overlap queries and trigger contacts.
// Nothing moves by itself and nothing pushes anything; there is no physics engine behind it.
//
// A PhysicsWorld is plain data owned by its user (a battle stage, a scene service). A collider is a
// circle, a box or a polygon (local points, as a level template gives them), shifted by an offset in
// local space and placed by its owner's pose: position, rotation in degrees counter-clockwise and scale,
// as a Transform gives them (a circle's radius scales by the larger axis). It has a layer 0..31, a mask
// of the layers it reacts to and a tag interned once with InternTag; tags compare as small ids.
//
// Queries (OverlapCircle, OverlapPoint, CastSegment) see every enabled collider whose layer is in the
// query's mask, triggers included, and write into the caller's buffer: overlaps lowest id first, segment
// hits nearest first, at most the buffer's size; they return how many they wrote. Touching counts as
// overlapping. A segment starting inside a collider hits it at fraction 0 with the normal against the
// segment. Moves are seen by the next query at once.
//
// Step is the world's fixed step: the owner calls it from its fixed tick, after moving its colliders.
// It finds each trigger's contacts, the colliders that overlap it whose layer is in its mask, whose mask
// holds its layer and that carry its reactsToTag (untagged: any tag), and fills Events with one Enter or
// Exit per (trigger, other) pair that changed since the previous Step, sorted by trigger id, then other
// id. Every Enter is followed by exactly one Exit: a collider (or the trigger itself) removed or disabled
// while inside exits at the next Step. Two triggers that overlap each see the other.
//
// After a warm-up (Reserve, or a few steps at the largest collider count) moving colliders, queries and
// Step allocate nothing. Lifetimes: a ColliderId never names another collider once removed; a Collider2D
// pointer stays valid until its collider is removed or the world destroyed; Events until the next Step.
// Main thread only: queries are const but share scratch memory with the world.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/physics2d/Physics2dFwd.h"

namespace platform {

inline constexpr std::int32_t AllLayers = -1;

// An interned tag; the default value is "untagged".
struct TagId {
    std::uint16_t value = 0;
    friend auto operator<=>(TagId, TagId) = default;
};

// Names one collider of one world; the default value names none.
struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    [[nodiscard]] bool IsValid() const { return generation != 0; }
    friend auto operator<=>(ColliderId, ColliderId) = default;
};

struct Pose2D {
    glm::vec2 position{0.0f, 0.0f};
    float rotationDegrees = 0.0f;
    glm::vec2 scale{1.0f, 1.0f};
};

enum class ColliderShape : std::uint8_t { Circle, Box, Polygon };

struct ColliderSettings {
    Pose2D pose;
    int layer = 0;
    std::int32_t mask = AllLayers;
    TagId tag;
    bool isTrigger = false;
    TagId reactsToTag;           // triggers only: the tag the others must carry; untagged takes all
    std::uint64_t userData = 0;  // the owner's key back to its own data (a fighter's row, a building)
    bool enabled = true;
};

// A collider as the world keeps it; read-only to callers.
class Collider2D {
public:
    [[nodiscard]] ColliderId Id() const { return _id; }
    [[nodiscard]] ColliderShape Shape() const { return _shape; }
    [[nodiscard]] const ColliderSettings& Settings() const { return _settings; }
    [[nodiscard]] std::uint64_t UserData() const { return _settings.userData; }

private:
    friend class detail::PhysicsWorldState;
    ColliderId _id;
    ColliderShape _shape = ColliderShape::Circle;
    ColliderSettings _settings;
};

enum class TriggerPhase : std::uint8_t { Enter, Exit };

struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    ColliderId trigger;
    ColliderId other;
    std::uint64_t triggerUserData = 0;
    std::uint64_t otherUserData = 0;  // kept for an Exit of a collider that is gone
};

struct SegmentHit {
    const Collider2D* collider = nullptr;
    float fraction = 0.0f;  // 0 at from, 1 at to
    glm::vec2 point{0.0f, 0.0f};
    glm::vec2 normal{0.0f, 0.0f};
};

struct PhysicsWorldSettings {
    float cellSize = 1.0f;  // about a typical collider's diameter
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(PhysicsWorldSettings settings = {});
    ~PhysicsWorld();
    PhysicsWorld(PhysicsWorld&&) noexcept;
    PhysicsWorld& operator=(PhysicsWorld&&) noexcept;

    // The id of name, the same for the same name in this world; "" is untagged. Set-up code, not a tick.
    TagId InternTag(std::string_view name);
    // The name of an interned tag; "" for untagged or unknown ids.
    [[nodiscard]] std::string_view TagName(TagId tag) const;
    // Makes room for colliders (and their contacts) so adding and stepping up to that count do not allocate.
    void Reserve(std::size_t colliders);

    // Adds a collider; radius and size are in local units, before the pose's scale. A polygon needs at
    // least 3 points forming a simple (possibly concave) outline.
    ColliderId AddCircle(float radius, glm::vec2 offset, const ColliderSettings& settings);
    ColliderId AddBox(glm::vec2 size, glm::vec2 offset, const ColliderSettings& settings);
    ColliderId AddPolygon(std::span<const glm::vec2> points, glm::vec2 offset,
                          const ColliderSettings& settings);
    // Takes it out of queries at once; its contacts exit at the next Step. Stale ids do nothing.
    void Remove(ColliderId id);

    // Commands on a live collider; stale ids do nothing.
    void SetPose(ColliderId id, const Pose2D& pose);
    void SetPosition(ColliderId id, glm::vec2 position);
    void SetCircleRadius(ColliderId id, float radius);  // circles only (asserted)
    void SetEnabled(ColliderId id, bool enabled);

    // The live collider of id, or null.
    [[nodiscard]] const Collider2D* Find(ColliderId id) const;
    [[nodiscard]] std::size_t Count() const;

    [[nodiscard]] std::size_t OverlapCircle(glm::vec2 center, float radius, std::int32_t layerMask,
                                            std::span<const Collider2D*> results) const;
    [[nodiscard]] std::size_t OverlapPoint(glm::vec2 point, std::int32_t layerMask,
                                           std::span<const Collider2D*> results) const;
    [[nodiscard]] std::size_t CastSegment(glm::vec2 from, glm::vec2 to, std::int32_t layerMask,
                                          std::span<SegmentHit> results) const;

    // The fixed step: refreshes trigger contacts and Events.
    void Step();
    // This step's trigger events; valid until the next Step.
    [[nodiscard]] std::span<const TriggerEvent> Events() const;

private:
    std::unique_ptr<detail::PhysicsWorldState> _state;
};

}  // namespace platform
