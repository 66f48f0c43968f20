/*
 * Forwards the public calls to a state object that keeps colliders in numbered slots; one slot
 * number indexes records, bounds, shapes and grid entries. Adding or moving a collider recomputes
 * its world-space shape at once and tells the grid. Queries and steps let the grid rebuild if it
 * asks to, then narrow its candidate slots by flags, bounds and exact shape. A step gathers
 * trigger contacts into a second list, compares it with the previous step's to produce events, and
 * swaps the two. Removed slots may be reused before that comparison, so contacts carry copies of
 * the ids and user data.
 */
#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/physics2d/Physics2d.h"
#include "platform/physics2d/detail/ColliderGrid.h"
#include "platform/physics2d/detail/Geometry2D.h"

namespace platform {

namespace detail {

namespace {

// Records are allocated this many at a time. A chunk is not resized afterwards, so pointers from
// Find survive the growth of the slot arrays.
constexpr std::size_t ChunkSize = 256;

// Shifts the mask as unsigned so that bit 31 and AllLayers behave like the other bits. Mask 0x24
// holds layers 2 and 5: shifted right by 5 it leaves 1. The layer must be 0..31, as a longer shift
// is undefined.
bool HasLayer(std::int32_t mask, int layer) {
    return (static_cast<std::uint32_t>(mask) >> static_cast<unsigned>(layer) & 1u) != 0;
}

// One overlapping pair as a step saw it. The user data is copied then, because the records may
// belong to other colliders by the time the Exit is sent.
struct Contact {
    ColliderId trigger;
    ColliderId other;
    std::uint64_t triggerUserData = 0;
    std::uint64_t otherUserData = 0;
};

// Ids compare by index first, then generation, which matches the slot order in which Step walks
// the triggers. DiffContacts needs both lists in this order.
bool ContactBefore(const Contact& a, const Contact& b) {
    if (a.trigger != b.trigger) {
        return a.trigger < b.trigger;
    }
    return a.other < b.other;
}

}  // namespace

// Everything behind PhysicsWorld: slots of colliders (records at stable addresses, hot data in
// parallel arrays), the grid, and the trigger contacts of the last step sorted by pair.
class PhysicsWorldState {
public:
    explicit PhysicsWorldState(const PhysicsWorldSettings& settings) : _grid(settings.cellSize) {
        // The empty name takes position 0, so a default TagId means untagged and interning ""
        // returns it.
        _tags.emplace_back();
    }

    // An id is the name's position in _tags. Names are not removed, so ids stay valid for the
    // world's life; the search is linear.
    TagId InternTag(std::string_view name) {
        for (std::size_t i = 0; i < _tags.size(); ++i) {
            if (_tags[i] == name) {
                return TagId{static_cast<std::uint16_t>(i)};
            }
        }
        // With 65535 names stored, the next one gets id 65535, the largest the 16-bit value holds;
        // one more would wrap to 0, the untagged id.
        assert(_tags.size() <= 0xffff && "PhysicsWorld->InternTag: too many tags");
        _tags.emplace_back(name);
        return TagId{static_cast<std::uint16_t>(_tags.size() - 1)};
    }

    [[nodiscard]] std::string_view TagName(TagId tag) const {
        // The view points into _tags, so interning a new name may invalidate it.
        return tag.value < _tags.size() ? std::string_view(_tags[tag.value]) : std::string_view();
    }

    void Reserve(std::size_t colliders) {
        // Rounds up to whole chunks: 300 colliders need 2 chunks, which give 512 records.
        while (_chunks.size() * ChunkSize < colliders) {
            _chunks.push_back(std::make_unique<Collider2D[]>(ChunkSize));
        }
        _live.reserve(colliders);
        _bounds.reserve(colliders);
        _circles.reserve(colliders);
        _localRadius.reserve(colliders);
        _offsets.reserve(colliders);
        _localPoints.reserve(colliders);
        _worldPoints.reserve(colliders);
        _free.reserve(colliders);
        _contacts.reserve(colliders * 2);
        _newContacts.reserve(colliders * 2);
        // Room for the case where the reserved old contacts all exit and the new ones all enter:
        // for 100 colliders, 200 + 200 = 400 events.
        _events.reserve(colliders * 4);
        _grid.Reserve(colliders);
    }

    ColliderId Add(ColliderShape shape, float radius, std::span<const glm::vec2> points, glm::vec2 offset,
                   const ColliderSettings& settings) {
        assert(settings.layer >= 0 && settings.layer < 32 && "PhysicsWorld: a layer is 0..31");
        std::uint32_t slot = TakeSlot();
        Collider2D& record = Record(slot);
        // A fresh slot starts at generation 0 and hands out 1; a reused one moves on by one, so
        // its former ids stop matching. The wrap skips 0, which marks an invalid id.
        record._id = ColliderId{slot, record._id.generation + 1 == 0 ? 1 : record._id.generation + 1};
        record._shape = shape;
        record._settings = settings;
        _live[slot] = 1;
        _localRadius[slot] = radius;
        _offsets[slot] = offset;
        // Assigning reuses the capacity left by the slot's former collider. Circles pass no
        // points.
        _localPoints[slot].assign(points.begin(), points.end());
        ++_count;
        // Comes last because Place reads the settings, radius, offset and points stored above.
        Place(slot);
        return record._id;
    }

    void Remove(ColliderId id) {
        if (!IsLive(id)) {
            return;
        }
        // The record and its id stay until the slot is reused; clearing this flag is what makes
        // the id stale and hides the slot from queries and steps.
        _live[id.index] = 0;
        _free.push_back(id.index);
        --_count;
    }

    void SetPose(ColliderId id, const Pose2D& pose) {
        if (IsLive(id)) {
            Record(id.index)._settings.pose = pose;
            // A disabled collider is placed too, so its bounds are right as soon as it is enabled
            // again.
            Place(id.index);
        }
    }

    void SetPosition(ColliderId id, glm::vec2 position) {
        if (IsLive(id)) {
            Record(id.index)._settings.pose.position = position;
            Place(id.index);
        }
    }

    void SetCircleRadius(ColliderId id, float radius) {
        if (IsLive(id)) {
            assert(Record(id.index)._shape == ColliderShape::Circle &&
                   "PhysicsWorld->SetCircleRadius: not a circle");
            _localRadius[id.index] = radius;
            Place(id.index);
        }
    }

    void SetEnabled(ColliderId id, bool enabled) {
        if (IsLive(id)) {
            // The grid needs no update: Seen and Reacts read the flag whenever a slot comes up.
            Record(id.index)._settings.enabled = enabled;
        }
    }

    [[nodiscard]] const Collider2D* Find(ColliderId id) const {
        return IsLive(id) ? &Record(id.index) : nullptr;
    }

    [[nodiscard]] std::size_t Count() const { return _count; }

    std::size_t OverlapCircle(glm::vec2 center, float radius, std::int32_t layerMask,
                              std::span<const Collider2D*> results) {
        Circle circle{center, radius};
        Aabb box = Geometry2D::BoundsOf(circle);
        std::size_t count = 0;
        EnsureGrid();
        _grid.VisitBox(box, [&](std::uint32_t slot) {
            // Tests run from cheap to costly. The grid offers candidates only, so a slot may be
            // dead, disabled or merely near.
            if (Seen(slot, layerMask) && Geometry2D::Overlaps(_bounds[slot], box) && Overlaps(slot, circle)) {
                InsertById(results, count, &Record(slot));
            }
        });
        return count;
    }

    std::size_t OverlapPoint(glm::vec2 point, std::int32_t layerMask, std::span<const Collider2D*> results) {
        // A box of zero size, so the point can go through the same grid visit and bounds test as
        // an area.
        Aabb box{point, point};
        std::size_t count = 0;
        EnsureGrid();
        _grid.VisitBox(box, [&](std::uint32_t slot) {
            if (Seen(slot, layerMask) && Geometry2D::Overlaps(_bounds[slot], box) && Contains(slot, point)) {
                InsertById(results, count, &Record(slot));
            }
        });
        return count;
    }

    std::size_t CastSegment(glm::vec2 from, glm::vec2 to, std::int32_t layerMask,
                            std::span<SegmentHit> results) {
        Aabb box{glm::min(from, to), glm::max(from, to)};
        std::size_t count = 0;
        EnsureGrid();
        _grid.VisitSegment(from, to, [&](std::uint32_t slot) {
            SegmentContact contact;
            if (Seen(slot, layerMask) && Geometry2D::Overlaps(_bounds[slot], box) &&
                Cast(slot, from, to, contact)) {
                // The fraction places the point on the segment: from (0,0) to (10,0), a fraction
                // of 0.3 gives (3,0).
                SegmentHit hit{&Record(slot), contact.fraction, from + (to - from) * contact.fraction,
                               contact.normal};
                InsertByFraction(results, count, hit);
            }
        });
        return count;
    }

    // Collects the current contacts afresh, without looking at the old ones. A trigger or other
    // collider that was removed, disabled or moved away simply yields no contact, and the
    // comparison turns that absence into an Exit.
    void Step() {
        EnsureGrid(true);
        _newContacts.clear();
        for (std::uint32_t trigger = 0; trigger < _live.size(); ++trigger) {
            const Collider2D& record = Record(trigger);
            if (_live[trigger] == 0 || !record._settings.enabled || !record._settings.isTrigger) {
                continue;
            }
            std::size_t first = _newContacts.size();
            _grid.VisitBox(_bounds[trigger], [&](std::uint32_t other) {
                // A trigger lies within its own bounds, so it must be kept from reporting itself.
                if (other != trigger && Reacts(record, other) &&
                    Geometry2D::Overlaps(_bounds[trigger], _bounds[other]) && ShapesOverlap(trigger, other)) {
                    const Collider2D& otherRecord = Record(other);
                    _newContacts.push_back(Contact{record._id, otherRecord._id, record._settings.userData,
                                                   otherRecord._settings.userData});
                }
            });
            // Sorts just this trigger's part by the other id. As triggers are walked by rising
            // slot, the whole list ends up in ContactBefore order.
            std::sort(_newContacts.begin() + static_cast<std::ptrdiff_t>(first), _newContacts.end(),
                      ContactBefore);
        }
        // Must run before the swap, while _contacts still holds the previous step. Swapping then
        // keeps both buffers' capacity for the next step.
        DiffContacts();
        std::swap(_contacts, _newContacts);
    }

    [[nodiscard]] std::span<const TriggerEvent> Events() const { return _events; }

private:
    // Slot 300 is record 44 of chunk 1. The slot must already have a chunk.
    [[nodiscard]] Collider2D& Record(std::uint32_t slot) {
        return _chunks[slot / ChunkSize][slot % ChunkSize];
    }
    [[nodiscard]] const Collider2D& Record(std::uint32_t slot) const {
        return _chunks[slot / ChunkSize][slot % ChunkSize];
    }

    [[nodiscard]] bool IsLive(ColliderId id) const {
        // The flag rejects a removed collider, and the id comparison rejects an old id whose slot
        // has been reused.
        return id.IsValid() && id.index < _live.size() && _live[id.index] != 0 && Record(id.index)._id == id;
    }

    // Returns a slot that Add must fill, taking the most recently freed one first. A new slot
    // extends each per-slot array by one element, which keeps their lengths equal so that one
    // index fits them all.
    std::uint32_t TakeSlot() {
        if (!_free.empty()) {
            std::uint32_t slot = _free.back();
            _free.pop_back();
            return slot;
        }
        auto slot = static_cast<std::uint32_t>(_live.size());
        if (_chunks.size() * ChunkSize <= slot) {
            _chunks.push_back(std::make_unique<Collider2D[]>(ChunkSize));
        }
        _live.push_back(0);
        _bounds.emplace_back();
        _circles.emplace_back();
        _localRadius.push_back(0.0f);
        _offsets.emplace_back();
        _localPoints.emplace_back();
        _worldPoints.emplace_back();
        return slot;
    }

    // Recomputes the slot's world-space form and bounds from its pose.
    void Place(std::uint32_t slot) {
        const Collider2D& record = Record(slot);
        const Pose2D& pose = record._settings.pose;
        float cosine = 1.0f;
        float sine = 0.0f;
        // Unrotated colliders keep cosine 1 and sine 0 and skip the trigonometry.
        if (pose.rotationDegrees != 0.0f) {
            float radians = glm::radians(pose.rotationDegrees);
            cosine = std::cos(radians);
            sine = std::sin(radians);
        }
        auto toWorld = [&](glm::vec2 local) {
            // The order is offset, scale, rotation, position. Local (1,0) with offset (1,0) and
            // scale (2,1) becomes (4,0); turned by 90 degrees it is about (0,4), and with position
            // (10,0) it ends at about (10,4).
            glm::vec2 scaled = (local + _offsets[slot]) * pose.scale;
            return pose.position +
                   glm::vec2(cosine * scaled.x - sine * scaled.y, sine * scaled.x + cosine * scaled.y);
        };
        if (record._shape == ColliderShape::Circle) {
            // Absolute values keep the radius positive under a mirrored scale: radius 0.5 with
            // scale (2,-3) gives 1.5. The centre still uses both axes as they are.
            float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
            _circles[slot] = Circle{toWorld(glm::vec2(0.0f)), _localRadius[slot] * scale};
            _bounds[slot] = Geometry2D::BoundsOf(_circles[slot]);
        } else {
            std::vector<glm::vec2>& world = _worldPoints[slot];
            // The point count is fixed once a collider is added, so moving it again does not
            // allocate here.
            world.resize(_localPoints[slot].size());
            std::transform(_localPoints[slot].begin(), _localPoints[slot].end(), world.begin(), toWorld);
            _bounds[slot] = Geometry2D::BoundsOf(world);
        }
        // The bounds must be stored first, as the grid is told of the new ones. Skipping this call
        // would leave the grid with the collider's old place.
        _grid.Moved(slot, _bounds[slot]);
    }

    // Queries take the loose list as it is; a step files everything afresh for the next frame's queries.
    void EnsureGrid(bool fileLoose = false) {
        if (fileLoose ? _grid.NeedsRebuild() : _grid.NeedsFullRebuild()) {
            _grid.Rebuild(_bounds, _live);
        }
    }

    [[nodiscard]] bool Seen(std::uint32_t slot, std::int32_t layerMask) const {
        const ColliderSettings& settings = Record(slot)._settings;
        return _live[slot] != 0 && settings.enabled && HasLayer(layerMask, settings.layer);
    }

    [[nodiscard]] bool Reacts(const Collider2D& trigger, std::uint32_t other) const {
        const ColliderSettings& settings = Record(other)._settings;
        const ColliderSettings& own = trigger._settings;
        // Both sides must agree. A trigger on layer 2 whose mask holds just layer 5 needs a
        // collider on layer 5 whose own mask holds layer 2. A trigger without a reactsToTag takes
        // any tag.
        return _live[other] != 0 && settings.enabled && HasLayer(own.mask, settings.layer) &&
               HasLayer(settings.mask, own.layer) &&
               (own.reactsToTag == TagId{} || own.reactsToTag == settings.tag);
    }

    [[nodiscard]] bool IsCircle(std::uint32_t slot) const {
        return Record(slot)._shape == ColliderShape::Circle;
    }

    // Boxes count as polygons here: anything that is not a circle is tested by its world points.
    [[nodiscard]] bool Overlaps(std::uint32_t slot, const Circle& circle) const {
        return IsCircle(slot) ? Geometry2D::Overlaps(_circles[slot], circle)
                              : Geometry2D::Overlaps(circle, _worldPoints[slot]);
    }

    [[nodiscard]] bool Contains(std::uint32_t slot, glm::vec2 point) const {
        return IsCircle(slot) ? Geometry2D::Contains(_circles[slot], point)
                              : Geometry2D::Contains(_worldPoints[slot], point);
    }

    [[nodiscard]] bool Cast(std::uint32_t slot, glm::vec2 from, glm::vec2 to, SegmentContact& contact) const {
        return IsCircle(slot) ? Geometry2D::Cast(from, to, _circles[slot], contact)
                              : Geometry2D::Cast(from, to, _worldPoints[slot], contact);
    }

    [[nodiscard]] bool ShapesOverlap(std::uint32_t a, std::uint32_t b) const {
        // When a is a circle, Overlaps handles either kind of b. Below, a has points, so b decides
        // between the circle test and the test of two outlines.
        if (IsCircle(a)) {
            return Overlaps(b, _circles[a]);
        }
        return IsCircle(b) ? Geometry2D::Overlaps(_circles[b], _worldPoints[a])
                           : Geometry2D::Overlaps(_worldPoints[a], _worldPoints[b]);
    }

    // Keeps results sorted by id; when full, a lower id pushes the highest out.
    static void InsertById(std::span<const Collider2D*> results, std::size_t& count,
                           const Collider2D* collider) {
        // Also covers an empty buffer, where count and size are both 0 and there is no last result
        // to compare with.
        if (count == results.size() && (count == 0 || !(collider->Id() < results[count - 1]->Id()))) {
            return;
        }
        // While there is room the list grows by one; when full, the last place is given up. With
        // room for 2 and ids 3 and 7 held, id 5 starts at position 1, stays behind 3 and replaces
        // 7.
        std::size_t at = count < results.size() ? count++ : count - 1;
        while (at > 0 && collider->Id() < results[at - 1]->Id()) {
            results[at] = results[at - 1];
            --at;
        }
        results[at] = collider;
    }

    // Equal fractions fall back to the id, so the order does not depend on how the grid visits its
    // slots.
    static bool HitBefore(const SegmentHit& a, const SegmentHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->Id() < b.collider->Id();
    }

    static void InsertByFraction(std::span<SegmentHit> results, std::size_t& count, const SegmentHit& hit) {
        if (count == results.size() && (count == 0 || !HitBefore(hit, results[count - 1]))) {
            return;
        }
        std::size_t at = count < results.size() ? count++ : count - 1;
        while (at > 0 && HitBefore(hit, results[at - 1])) {
            results[at] = results[at - 1];
            --at;
        }
        results[at] = hit;
    }

    // Both lists are sorted by pair, so one merge yields the events in that order.
    void DiffContacts() {
        // Clearing keeps the capacity, but ends the spans handed out by Events for the previous
        // step.
        _events.clear();
        auto previous = _contacts.begin();
        auto current = _newContacts.begin();
        while (previous != _contacts.end() || current != _newContacts.end()) {
            // The old pair is missing from the new list, either because that list has ended or
            // because its next pair sorts later. Old (1,2), (1,5) against new (1,5), (1,6) gives
            // an Exit for (1,2), nothing for (1,5) and an Enter for (1,6).
            if (current == _newContacts.end() ||
                (previous != _contacts.end() && ContactBefore(*previous, *current))) {
                // Built from the stored contact and not from the records, which may by now
                // describe another collider.
                _events.push_back(TriggerEvent{TriggerPhase::Exit, previous->trigger, previous->other,
                                               previous->triggerUserData, previous->otherUserData});
                ++previous;
            } else if (previous == _contacts.end() || ContactBefore(*current, *previous)) {
                _events.push_back(TriggerEvent{TriggerPhase::Enter, current->trigger, current->other,
                                               current->triggerUserData, current->otherUserData});
                ++current;
            } else {
                // The pair is in both lists, so the overlap goes on and no event is sent.
                ++previous;
                ++current;
            }
        }
    }

    ColliderGrid _grid;
    std::vector<std::string> _tags;
    std::vector<std::unique_ptr<Collider2D[]>> _chunks;
    // 1 for a slot in use, 0 for a free one. Its length is the number of slots ever made, so loops
    // over it must test the flag.
    std::vector<std::uint8_t> _live;
    // World-space bounds, kept current by Place; the grid is rebuilt from these and the live
    // flags.
    std::vector<Aabb> _bounds;
    // World-space circles, meaningful for circle slots; the other shapes use _worldPoints.
    std::vector<Circle> _circles;
    std::vector<float> _localRadius;
    std::vector<glm::vec2> _offsets;
    // Points before offset and pose. Place starts from these each time, so rounding errors do not
    // build up over many moves.
    std::vector<std::vector<glm::vec2>> _localPoints;
    std::vector<std::vector<glm::vec2>> _worldPoints;
    std::vector<std::uint32_t> _free;
    std::vector<Contact> _contacts;
    // Scratch for the step in progress; after the swap it holds the older list until the next step
    // clears it.
    std::vector<Contact> _newContacts;
    std::vector<TriggerEvent> _events;
    // Live colliders, unlike _live.size(), which also counts freed slots.
    std::size_t _count = 0;
};

}  // namespace detail

PhysicsWorld::PhysicsWorld(PhysicsWorldSettings settings)
    : _state(std::make_unique<detail::PhysicsWorldState>(settings)) {}
// Defined here, where the state class is complete; the unique_ptr cannot delete the type that the
// header merely declares.
PhysicsWorld::~PhysicsWorld() = default;
// Moving hands over the state pointer, so collider pointers and event spans stay valid under the
// new owner. The world moved from has no state and may only be destroyed or assigned to.
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

TagId PhysicsWorld::InternTag(std::string_view name) {
    return _state->InternTag(name);
}

std::string_view PhysicsWorld::TagName(TagId tag) const {
    return _state->TagName(tag);
}

void PhysicsWorld::Reserve(std::size_t colliders) {
    _state->Reserve(colliders);
}

ColliderId PhysicsWorld::AddCircle(float radius, glm::vec2 offset, const ColliderSettings& settings) {
    assert(radius >= 0.0f && "PhysicsWorld->AddCircle: the radius must not be negative");
    return _state->Add(ColliderShape::Circle, radius, {}, offset, settings);
}

ColliderId PhysicsWorld::AddBox(glm::vec2 size, glm::vec2 offset, const ColliderSettings& settings) {
    assert(size.x >= 0.0f && size.y >= 0.0f && "PhysicsWorld->AddBox: the size must not be negative");
    // Corners are centred on the local origin: size (2,1) gives x from -1 to 1 and y from -0.5 to
    // 0.5. The offset is added later, in Place.
    glm::vec2 half = size * 0.5f;
    const glm::vec2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    return _state->Add(ColliderShape::Box, 0.0f, corners, offset, settings);
}

ColliderId PhysicsWorld::AddPolygon(std::span<const glm::vec2> points, glm::vec2 offset,
                                    const ColliderSettings& settings) {
    assert(points.size() >= 3 && "PhysicsWorld->AddPolygon: a polygon needs at least 3 points");
    return _state->Add(ColliderShape::Polygon, 0.0f, points, offset, settings);
}

void PhysicsWorld::Remove(ColliderId id) {
    _state->Remove(id);
}

void PhysicsWorld::SetPose(ColliderId id, const Pose2D& pose) {
    _state->SetPose(id, pose);
}

void PhysicsWorld::SetPosition(ColliderId id, glm::vec2 position) {
    _state->SetPosition(id, position);
}

void PhysicsWorld::SetCircleRadius(ColliderId id, float radius) {
    _state->SetCircleRadius(id, radius);
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    _state->SetEnabled(id, enabled);
}

const Collider2D* PhysicsWorld::Find(ColliderId id) const {
    return _state->Find(id);
}

std::size_t PhysicsWorld::Count() const {
    return _state->Count();
}

std::size_t PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, std::int32_t layerMask,
                                        std::span<const Collider2D*> results) const {
    // The state's query is not const, as it may rebuild the grid; a const unique_ptr still gives
    // access to a mutable object, so this compiles.
    return _state->OverlapCircle(center, radius, layerMask, results);
}

std::size_t PhysicsWorld::OverlapPoint(glm::vec2 point, std::int32_t layerMask,
                                       std::span<const Collider2D*> results) const {
    return _state->OverlapPoint(point, layerMask, results);
}

std::size_t PhysicsWorld::CastSegment(glm::vec2 from, glm::vec2 to, std::int32_t layerMask,
                                      std::span<SegmentHit> results) const {
    return _state->CastSegment(from, to, layerMask, results);
}

void PhysicsWorld::Step() {
    _state->Step();
}

std::span<const TriggerEvent> PhysicsWorld::Events() const {
    return _state->Events();
}

}  // namespace platform
