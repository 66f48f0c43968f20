/*
 * Checks which trigger events a physics world reports after a step, along with its ids, tags,
 * masks and record lookup. The fixture adds areas and fighters whose layers let them meet, and its
 * Step runs the world and returns the events in a form that can be compared. Most contact tests
 * follow one pattern: place colliders, step so that contacts are known, change something, then
 * step again and compare. Changes produce events at the next step, not at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics2d/Physics2d.h"

namespace platform {
namespace {

// Layers are bit numbers, so masks are built with a shift: 1 << 3 is 8 and 1 << 5 is 32.
constexpr int FighterLayer = 3;
constexpr int AreaLayer = 5;

// The part of a trigger event that the tests compare. The user data is left out and has to be read
// from the world's own events.
struct Seen {
    TriggerPhase phase;
    ColliderId trigger;
    ColliderId other;
    friend bool operator==(const Seen&, const Seen&) = default;
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and so an empty world. The tag is interned here because
    // AddFighter relies on it.
    void SetUp() override { _fighter = _world.InternTag("fighter"); }

    // A 2 by 2 trigger box, reaching 1 unit from its centre. Its mask holds the fighter layer
    // alone, so overlapping areas do not report each other. Without a tag it reacts to any
    // fighter.
    ColliderId AddArea(glm::vec2 position, TagId reactsTo = {}) {
        ColliderSettings settings;
        settings.pose.position = position;
        settings.layer = AreaLayer;
        settings.mask = 1 << FighterLayer;
        settings.isTrigger = true;
        settings.reactsToTag = reactsTo;
        return _world.AddBox({2.0f, 2.0f}, {}, settings);
    }

    // A default tag stands for the fighter tag, so this cannot add an untagged collider. The
    // radius of 0.25 decides when a fighter near an area's edge is still in contact.
    ColliderId AddFighter(glm::vec2 position, std::uint64_t userData = 0, TagId tag = TagId{}) {
        ColliderSettings settings;
        settings.pose.position = position;
        settings.layer = FighterLayer;
        settings.tag = tag == TagId{} ? _fighter : tag;
        settings.userData = userData;
        return _world.AddCircle(0.25f, {}, settings);
    }

    // Copies the events out, so that the returned list stays valid when a later step changes the
    // world's own.
    std::vector<Seen> Step() {
        _world.Step();
        std::vector<Seen> seen;
        for (const TriggerEvent& event : _world.Events()) {
            seen.push_back(Seen{event.phase, event.trigger, event.other});
        }
        return seen;
    }

    PhysicsWorld _world;
    TagId _fighter;
};

// The area ends at x 1. At 0.9 the fighter is still inside and gives no second Enter; at 1.3 its
// near side is at 1.05, so it has left. Steps without a change report nothing.
TEST_F(PhysicsWorldTest, ContactEntersOnceAndExitsWhenTheColliderLeaves) {
    ColliderId area = AddArea({0.0f, 0.0f});
    ColliderId fighter = AddFighter({5.0f, 0.0f});
    EXPECT_TRUE(Step().empty());

    _world.SetPosition(fighter, {0.5f, 0.0f});
    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Enter, area, fighter}}));
    _world.SetPosition(fighter, {0.9f, 0.2f});
    EXPECT_TRUE(Step().empty());
    _world.SetPosition(fighter, {1.3f, 0.0f});
    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Exit, area, fighter}}));
    EXPECT_TRUE(Step().empty());
}

// The id stops resolving as soon as Remove returns, but the Exit comes with the next step. The
// world must keep the id and user data until then, since the record can no longer be looked up.
TEST_F(PhysicsWorldTest, ColliderRemovedWhileInsideExitsAtTheNextStepWithItsUserData) {
    ColliderId area = AddArea({0.0f, 0.0f});
    ColliderId fighter = AddFighter({0.0f, 0.0f}, 42);
    Step();

    _world.Remove(fighter);

    EXPECT_EQ(_world.Find(fighter), nullptr);
    ASSERT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Exit, area, fighter}}));
    EXPECT_EQ(_world.Events()[0].otherUserData, 42u);
    EXPECT_TRUE(Step().empty());
}

// Both fighters share a slot index, so a contact matched by index alone would look unbroken and
// give no events. The generation tells them apart, and the Exit of the old id comes before the
// Enter of the new one.
TEST_F(PhysicsWorldTest, RemovedAndReaddedInOneStepIsAnExitAndAnEnterOfTwoIds) {
    ColliderId area = AddArea({0.0f, 0.0f});
    ColliderId first = AddFighter({0.0f, 0.0f});
    Step();

    _world.Remove(first);
    ColliderId second = AddFighter({0.0f, 0.0f});

    EXPECT_NE(first, second);
    EXPECT_EQ(first.index, second.index) << "the slot is reused under a new generation";
    EXPECT_EQ(Step(),
              (std::vector<Seen>{{TriggerPhase::Exit, area, first}, {TriggerPhase::Enter, area, second}}));
    _world.Remove(first);  // stale: must not touch the new collider
    EXPECT_NE(_world.Find(second), nullptr);
}

// A disabled collider keeps its id, so enabling it brings the same pair back. Disabling either
// side, fighter or area, ends the contact.
TEST_F(PhysicsWorldTest, DisablingExitsAndEnablingEntersAgain) {
    ColliderId area = AddArea({0.0f, 0.0f});
    ColliderId fighter = AddFighter({0.0f, 0.0f});
    Step();

    _world.SetEnabled(fighter, false);
    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Exit, area, fighter}}));
    _world.SetEnabled(fighter, true);
    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Enter, area, fighter}}));
    _world.SetEnabled(area, false);
    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Exit, area, fighter}}));
}

// Removing the trigger must end its contacts with both fighters, though neither of them changed.
TEST_F(PhysicsWorldTest, RemovedTriggerExitsEveryContact) {
    ColliderId area = AddArea({0.0f, 0.0f});
    ColliderId a = AddFighter({0.0f, 0.0f});
    ColliderId b = AddFighter({0.5f, 0.5f});
    Step();

    _world.Remove(area);

    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Exit, area, a}, {TriggerPhase::Exit, area, b}}));
}

// The areas span x -1 to 1 and 0.5 to 2.5, so fighters near 0.8 are in both. Events are ordered by
// trigger first and by the other collider within it.
TEST_F(PhysicsWorldTest, EventsComeSortedByTriggerThenOther) {
    std::vector<ColliderId> fighters;
    for (int i = 0; i < 4; ++i) {
        fighters.push_back(AddFighter({10.0f, 0.0f}));
    }
    ColliderId left = AddArea({0.0f, 0.0f});
    ColliderId right = AddArea({1.5f, 0.0f});
    // Moved in an order unlike the ids: the events must not follow it.
    _world.SetPosition(fighters[3], {0.8f, 0.0f});   // in both
    _world.SetPosition(fighters[0], {2.0f, 0.0f});   // right only
    _world.SetPosition(fighters[2], {-0.5f, 0.0f});  // left only
    _world.SetPosition(fighters[1], {0.7f, 0.1f});   // in both

    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Enter, left, fighters[1]},
                                         {TriggerPhase::Enter, left, fighters[2]},
                                         {TriggerPhase::Enter, left, fighters[3]},
                                         {TriggerPhase::Enter, right, fighters[0]},
                                         {TriggerPhase::Enter, right, fighters[1]},
                                         {TriggerPhase::Enter, right, fighters[3]}}));
    _world.SetPosition(fighters[1], {10.0f, 0.0f});
    // Moves inside the left area: at x 0 with radius 0.25 it stays clear of the right one, so it
    // gives no event.
    _world.SetPosition(fighters[2], {0.0f, 0.0f});
    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Exit, left, fighters[1]},
                                         {TriggerPhase::Exit, right, fighters[1]}}));
}

// The shot lies inside both areas but carries another tag, so just the area without a tag reports
// it.
TEST_F(PhysicsWorldTest, TriggerWithATagReactsOnlyToThatTag) {
    TagId projectile = _world.InternTag("projectile");
    ColliderId fighterArea = AddArea({0.0f, 0.0f}, _fighter);
    ColliderId anyArea = AddArea({0.0f, 0.0f});
    ColliderId fighter = AddFighter({0.0f, 0.0f});
    ColliderId shot = AddFighter({0.2f, 0.0f}, 0, projectile);

    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Enter, fighterArea, fighter},
                                         {TriggerPhase::Enter, anyArea, fighter},
                                         {TriggerPhase::Enter, anyArea, shot}}));
}

TEST_F(PhysicsWorldTest, InternedTagsAreStableIdsWithTheirNames) {
    // Interning a known name must return the id from SetUp, so that tags can be compared by id.
    TagId again = _world.InternTag("fighter");
    TagId other = _world.InternTag("building");

    EXPECT_EQ(again, _fighter);
    EXPECT_NE(other, _fighter);
    EXPECT_EQ(_world.InternTag(""), TagId{});
    EXPECT_EQ(_world.TagName(other), "building");
    // This id was never handed out, so the lookup must cope with a value beyond the stored tags.
    EXPECT_EQ(_world.TagName(TagId{999}), "");
}

// The test goes both ways: a trigger mask of 1 << 2 accepts layer 2 and refuses layer 3, and an
// accepting trigger still gets no contact if the other's mask lacks layer 5. Bit 31 makes the mask
// negative, so it must be tested as bits, not by its sign.
TEST_F(PhysicsWorldTest, ContactNeedsEachMaskToHoldTheOthersLayer) {
    struct Case {
        std::int32_t triggerMask;
        int otherLayer;
        std::int32_t otherMask;
        bool contact;
    };
    const Case cases[] = {
        {AllLayers, 0, AllLayers, true},
        {1 << 2, 2, AllLayers, true},
        {1 << 2, 3, AllLayers, false},             // trigger ignores the other's layer
        {AllLayers, 2, ~(1 << AreaLayer), false},  // the other ignores the trigger's layer
        {static_cast<std::int32_t>(1u << 31), 31, 1 << AreaLayer, true},
        {0, 0, AllLayers, false},
    };
    for (const Case& c : cases) {
        // A new world per case, with both circles at the same place, leaves the layers and masks
        // as the one thing that can prevent contact.
        PhysicsWorld world;
        ColliderSettings trigger;
        trigger.isTrigger = true;
        trigger.layer = AreaLayer;
        trigger.mask = c.triggerMask;
        world.AddCircle(1.0f, {}, trigger);
        ColliderSettings other;
        other.layer = c.otherLayer;
        other.mask = c.otherMask;
        world.AddCircle(1.0f, {}, other);

        world.Step();

        EXPECT_EQ(world.Events().size(), c.contact ? 1u : 0u)
            << "trigger mask " << c.triggerMask << ", other layer " << c.otherLayer << ", other mask "
            << c.otherMask;
    }
}

// One overlapping pair gives two events, as each trigger reports its own view of the contact.
TEST_F(PhysicsWorldTest, OverlappingTriggersEachSeeTheOther) {
    ColliderSettings settings;
    settings.isTrigger = true;
    ColliderId a = _world.AddCircle(1.0f, {}, settings);
    ColliderId b = _world.AddCircle(1.0f, {0.5f, 0.0f}, settings);

    EXPECT_EQ(Step(), (std::vector<Seen>{{TriggerPhase::Enter, a, b}, {TriggerPhase::Enter, b, a}}));
}

TEST_F(PhysicsWorldTest, FindGivesTheRecordUntilRemoved) {
    ColliderId fighter = AddFighter({1.0f, 2.0f}, 7);

    // The pointer is read before Remove and not after it; later checks look the id up again.
    const Collider2D* record = _world.Find(fighter);

    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Id(), fighter);
    EXPECT_EQ(record->Shape(), ColliderShape::Circle);
    EXPECT_EQ(record->UserData(), 7u);
    EXPECT_EQ(record->Settings().tag, _fighter);
    EXPECT_EQ(_world.Count(), 1u);
    _world.Remove(fighter);
    EXPECT_EQ(_world.Find(fighter), nullptr);
    // A default id must not resolve to the first slot or any other.
    EXPECT_EQ(_world.Find(ColliderId{}), nullptr);
    EXPECT_EQ(_world.Count(), 0u);
}

}  // namespace
}  // namespace platform
