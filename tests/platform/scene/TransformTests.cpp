/*
 * Checks how local position, rotation, scale and layer combine into world values along a parent
 * chain, and how setting a world value is turned back into a local one. Objects are created
 * through one helper in the fixture's scene, then read, changed higher up and read again, so that
 * stale cached results would show.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Compares with a tolerance because turning by 90 degrees in floats leaves tiny remainders where
// the exact result would be 0.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class TransformTest : public scene_tests::SceneFixture {
protected:
    Transform& Make(const char* name, Transform* parent, glm::vec2 position, float rotation,
                    glm::vec2 scale) {
        GameObject& object =
            _scene.CreateObject(name, parent != nullptr ? &parent->GetGameObject() : nullptr);
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        transform.SetLocalScale(scale);
        return transform;
    }
};

// A point is scaled, then rotated, then moved. In "all three", (1, 0) is scaled to (2, 0), turned
// by 90 degrees to (0, 2) and moved by (5, 5) to (5, 7).
TEST_F(TransformTest, WorldValuesComposeTheParentChain) {
    struct Case {
        const char* name;
        glm::vec2 parentPosition;
        float parentRotation;
        glm::vec2 parentScale;
        glm::vec2 childPosition;
        glm::vec2 expectedWorld;
    };
    const Case cases[] = {
        {"identity", {0, 0}, 0, {1, 1}, {3, 4}, {3, 4}},
        {"translated", {10, -2}, 0, {1, 1}, {3, 4}, {13, 2}},
        {"rotated 90", {0, 0}, 90, {1, 1}, {1, 0}, {0, 1}},
        {"scaled", {0, 0}, 0, {2, 3}, {1, 1}, {2, 3}},
        {"all three", {5, 5}, 90, {2, 2}, {1, 0}, {5, 7}},
        {"mirrored", {0, 0}, 0, {-1, 1}, {2, 1}, {-2, 1}},
    };
    for (const Case& c : cases) {
        Transform& parent = Make("parent", nullptr, c.parentPosition, c.parentRotation, c.parentScale);
        Transform& child = Make("child", &parent, c.childPosition, 0, {1, 1});
        ExpectNear(child.Position(), c.expectedWorld, c.name);
        ExpectNear(parent.TransformPoint(c.childPosition), c.expectedWorld, c.name);
        ExpectNear(parent.InverseTransformPoint(c.expectedWorld), c.childPosition, c.name);

        // Setting the world position the child already has must lead back to the local position it
        // started from.
        child.SetPosition(c.expectedWorld + glm::vec2(0.0f));
        ExpectNear(child.LocalPosition(), c.childPosition, c.name);
        DestroyImmediate(parent.GetGameObject());
    }
}

// Rotations and layers are summed and scales multiplied per axis: 30 + 15 - 5 = 40, and (2 * 0.5,
// 2 * 3) = (1, 6). Setting world rotation 0 therefore needs a local value of 0 - 45 = -45.
TEST_F(TransformTest, RotationScaleAndLayerAddUpTheChain) {
    Transform& grand = Make("g", nullptr, {0, 0}, 30, {2, 2});
    Transform& parent = Make("p", &grand, {0, 0}, 15, {0.5f, 3});
    Transform& child = Make("c", &parent, {0, 0}, -5, {1, 1});
    grand.SetLocalLayer(1.0f);
    child.SetLocalLayer(2.5f);
    EXPECT_FLOAT_EQ(child.Rotation(), 40.0f);
    ExpectNear(child.LossyScale(), {1.0f, 6.0f}, "lossy");
    EXPECT_FLOAT_EQ(child.Layer(), 3.5f);

    child.SetRotation(0.0f);
    EXPECT_FLOAT_EQ(child.LocalRotation(), -45.0f);
    child.SetLayer(0.0f);
    EXPECT_FLOAT_EQ(child.LocalLayer(), -1.0f);
}

TEST_F(TransformTest, CachedWorldValuesFollowChangesAboveThem) {
    Transform& root = Make("root", nullptr, {10, 0}, 0, {1, 1});
    Transform& middle = Make("middle", &root, {0, 5}, 0, {1, 1});
    Transform& leaf = Make("leaf", &middle, {1, 0}, 0, {1, 1});
    Transform& other = Make("other", nullptr, {0, 100}, 0, {2, 2});
    // This read matters beyond its own check: it gives the transforms a chance to cache values
    // that the changes below must invalidate.
    ExpectNear(leaf.Position(), {11, 5}, "before");

    root.SetLocalPosition({20, 0});
    ExpectNear(leaf.Position(), {21, 5}, "root moved");
    // The middle now sits at (20, 5), and its turn swings the leaf's offset from (1, 0) to (0, 1),
    // giving (20, 6).
    middle.SetLocalRotation(90);
    ExpectNear(leaf.Position(), {20, 6}, "middle turned");
    EXPECT_NEAR(leaf.Rotation(), 90.0f, 1e-4f);
    ExpectNear(leaf.InverseTransformPoint({20, 6}), {0, 0}, "inverse after the turn");
    // Passing false keeps the local values. Under scale 2 at (0, 100) the middle lands at (0, 110)
    // and the leaf's offset doubles to (0, 2), giving (0, 112).
    middle.GetGameObject().SetParent(&other.GetGameObject(), false);
    ExpectNear(leaf.Position(), {0, 112}, "re-parented");
    EXPECT_NEAR(leaf.LossyScale().x, 2.0f, 1e-4f);
    other.SetLocalLayer(3);
    EXPECT_NEAR(leaf.Layer(), 3.0f, 1e-4f);
}

// A scale of 0 on x cannot be inverted, so the plain offset is used instead: (7, 8) - (5, 5) = (2,
// 3). The NaN check guards against a division by that zero.
TEST_F(TransformTest, ZeroScaleParentFallsBackToOffsetFromItsPosition) {
    Transform& parent = Make("p", nullptr, {5, 5}, 0, {0, 1});
    Transform& child = Make("c", &parent, {0, 0}, 0, {1, 1});
    child.SetPosition({7, 8});
    ExpectNear(child.LocalPosition(), {2, 3}, "local");
    ExpectNear(parent.InverseTransformPoint({6, 6}), {1, 1}, "inverse");
    EXPECT_FALSE(std::isnan(child.Position().x));
}

}  // namespace
}  // namespace platform
