/*
 * Checks the conversions between cell coordinates and world positions for a field attached to a
 * scene object. The field is centred on its object, and cell indices grow towards negative world
 * axes. Options round or clamp a cell coordinate, and the nullable forms report positions outside
 * the field. The object's position and rotation are applied, while its scale is ignored in one
 * direction until that is switched off.
 */
#include <gtest/gtest.h>

#include "app/grid/Field.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

class FieldTest : public ::testing::Test {
protected:
    // The scene owns the object and its component, so the returned reference lives as long as the
    // fixture's scene.
    Field& NewField(glm::ivec3 count, glm::vec2 position = glm::vec2(0.0f), float rotation = 0.0f,
                    glm::vec2 scale = glm::vec2(1.0f)) {
        platform::GameObject& object = _scene.CreateObject("field");
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalRotation(rotation);
        object.GetTransform().SetLocalScale(scale);
        Field& field = object.AddComponent<Field>();
        field.SetCount(count);
        return field;
    }

    testing_support::FrameStepper _stepper;
    // The scene manager takes the stepper's loop and the scene comes from the manager, so the
    // three stay in this order.
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("grid");
};

TEST_F(FieldTest, CellsGrowTowardsTheNegativeAxis) {
    Field& field = NewField({3, 1, 1});

    EXPECT_EQ(field.WorldSize(), glm::vec3(3.0f, 1.0f, 1.0f));
    // Cell 0 lies half the span between the outer centres from the middle: (3 - 1) / 2 = 1. Cell x
    // is then centred at 1 - x.
    EXPECT_EQ(field.FieldStartPos(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(field.GetWorldFromField(0, 0, 0), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(field.GetWorldFromField(1, 0, 0), glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(field.GetWorldFromField(2, 0, 0), glm::vec3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(field.GetFieldFromWorld(field.GetWorldFromField(2, 0, 0)), glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(FieldTest, OffsetWidensThePitch) {
    Field& field = NewField({2, 2, 1});
    field.SetCellSize({2.0f, 1.0f, 1.0f});
    field.SetOffset({1.0f, 0.5f, 0.0f});

    // The pitch is cell size plus offset: 2 + 1 = 3 and 1 + 0.5 = 1.5. Two cells span 6 by 3, and
    // cell (1,1) sits at 1.5 - 3 = -1.5 and 0.75 - 1.5 = -0.75.
    EXPECT_EQ(field.WorldSize(), glm::vec3(6.0f, 3.0f, 1.0f));
    EXPECT_EQ(field.FieldStartPos(), glm::vec3(1.5f, 0.75f, 0.0f));
    EXPECT_EQ(field.GetWorldFromField(1, 1, 0), glm::vec3(-1.5f, -0.75f, 0.0f));
}

TEST_F(FieldTest, InsideTestsAndOptions) {
    Field& field = NewField({3, 3, 1});
    struct Case {
        glm::vec3 cell;
        Field::ReturningOption option;
        bool inside;
        glm::vec3 applied;
    };
    // Inside means from 0 up to but not including the count, so 2.6 is inside and 3 is not. Halves
    // round to even: 1.5 and 2.5 both give 2. Rounding 2.6 gives 3, which clamping brings back to
    // 2.
    const Case cases[] = {
        {{3.0f, 0.0f, 0.0f}, Field::Default, false, {3.0f, 0.0f, 0.0f}},
        {{-0.1f, 0.0f, 0.0f}, Field::Default, false, {-0.1f, 0.0f, 0.0f}},
        {{-0.1f, 0.0f, 0.0f}, Field::Clamped, false, {0.0f, 0.0f, 0.0f}},
        {{8.0f, 0.0f, 0.0f}, Field::Clamped, false, {2.0f, 0.0f, 0.0f}},
        {{1.5f, 2.5f, 0.0f}, Field::Rounded, true, {2.0f, 2.0f, 0.0f}},
        {{2.6f, 0.0f, 0.0f},
         static_cast<Field::ReturningOption>(Field::Rounded | Field::Clamped),
         true,
         {2.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        glm::vec3 expected = field.GetWorldFromField(c.applied);

        EXPECT_EQ(field.GetWorldFromField(c.cell, c.option), expected);
        // This direction tests the cell as passed in, before the option: -0.1 with Clamped still
        // yields no value.
        EXPECT_EQ(field.GetWorldFromFieldNullable(c.cell, c.option).has_value(), c.inside);
        EXPECT_EQ(field.IsInside(c.cell), c.inside);
    }
}

TEST_F(FieldTest, WorldToFieldAppliesTheOptionAndTheNullableFormTestsTheResult) {
    Field& field = NewField({3, 1, 1});

    // World 1.4 is cell 1 - 1.4 = -0.4, which rounds to zero.
    EXPECT_EQ(field.GetFieldFromWorld({1.4f, 0.0f, 0.0f}, Field::Rounded), glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(field.GetFieldFromWorld({-5.0f, 0.0f, 0.0f}, Field::Clamped), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_FALSE(field.GetFieldFromWorldNullable({-5.0f, 0.0f, 0.0f}).has_value());
    // World -5 is cell 6. Here the test follows the option, so clamping to 2 makes it count as
    // inside.
    EXPECT_TRUE(field.GetFieldFromWorldNullable({-5.0f, 0.0f, 0.0f}, Field::Clamped).has_value());
}

TEST_F(FieldTest, FollowsTheObjectsPositionAndRotation) {
    Field& field = NewField({3, 1, 1}, {10.0f, 5.0f}, 90.0f);

    glm::vec3 world = field.GetWorldFromField(0, 0, 0);

    // The local start (1,0) turned by 90 degrees is (0,1), and adding (10,5) gives (10,6). The
    // tolerance absorbs rounding in the rotation.
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 6.0f, 1e-5f);
    glm::vec3 back = field.GetFieldFromWorld(world);
    EXPECT_NEAR(back.x, 0.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
}

TEST_F(FieldTest, IgnoredScaleMakesTheConversionsDisagree) {
    Field& scaled = NewField({3, 1, 1}, {0.0f, 0.0f}, 0.0f, {2.0f, 2.0f});

    EXPECT_EQ(scaled.GetWorldFromField(0, 0, 0), glm::vec3(1.0f, 0.0f, 0.0f));
    // Going back still divides by the scale: 1 / 2 = 0.5, and 1 - 0.5 = 0.5, although cell 0 was
    // placed at 1.
    EXPECT_EQ(scaled.GetFieldFromWorld({1.0f, 0.0f, 0.0f}), glm::vec3(0.5f, 0.0f, 0.0f));

    scaled.SetScaleIgnore(false);
    EXPECT_EQ(scaled.GetWorldFromField(0, 0, 0), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(scaled.GetFieldFromWorld(scaled.GetWorldFromField(0, 0, 0)), glm::vec3(0.0f));
}

TEST_F(FieldTest, AxisWithoutPitchCountsAsZero) {
    Field& field = NewField({2, 2, 1});
    field.SetCellSize({1.0f, 1.0f, 1.0f});
    field.SetOffset({0.0f, -1.0f, 0.0f});

    // Cell size 1 plus offset -1 makes the pitch zero, so a plain division would give no finite
    // cell.
    EXPECT_EQ(field.GetFieldFromWorld({0.0f, 3.0f, 0.0f}).y, 0.0f);
}

}  // namespace
}  // namespace app
