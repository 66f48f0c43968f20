/*
 * Checks helpers that search, destroy, switch and detach children in a transform tree. SetUp
 * builds a fresh tree for every test, with three objects named "target" at different depths and an
 * inactive branch, so results reveal the search order and which levels are touched. Destruction
 * completes only when the frame stepper advances.
 */
#include <gtest/gtest.h>

#include "app/extensions/TransformExtensions.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

class TransformExtensionsTest : public ::testing::Test {
protected:
    // root
    //   a
    //     target (grandchild)
    //     b
    //       target (great-grandchild)
    //   target (child)
    //   hidden (inactive)
    //     deep
    void SetUp() override {
        // Parents are created before their children, because each call needs its parent's pointer.
        _root = &_scene.CreateObject("root");
        _a = &_scene.CreateObject("a", _root);
        _grandchild = &_scene.CreateObject("target", _a);
        _b = &_scene.CreateObject("b", _a);
        _greatGrandchild = &_scene.CreateObject("target", _b);
        _child = &_scene.CreateObject("target", _root);
        _hidden = &_scene.CreateObject("hidden", _root, false);
        _deep = &_scene.CreateObject("deep", _hidden);
    }

    static platform::Transform* T(platform::GameObject* object) { return &object->GetTransform(); }

    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("tree");
    platform::GameObject* _root = nullptr;
    platform::GameObject* _a = nullptr;
    platform::GameObject* _grandchild = nullptr;
    platform::GameObject* _b = nullptr;
    platform::GameObject* _greatGrandchild = nullptr;
    platform::GameObject* _child = nullptr;
    platform::GameObject* _hidden = nullptr;
    platform::GameObject* _deep = nullptr;
};

TEST_F(TransformExtensionsTest, FindDeepChild) {
    // The direct child wins, although the target under a was created earlier. The search therefore
    // goes level by level and not down one branch first.
    EXPECT_EQ(TransformExtensions::FindDeepChild(*T(_root), "target"), T(_child));
    EXPECT_EQ(TransformExtensions::FindDeepChild(*T(_root), "b"), T(_b));
    // A slash in the name is followed as a path from the starting transform.
    EXPECT_EQ(TransformExtensions::FindDeepChild(*T(_root), "a/b"), T(_b));
    // The inactive parent does not hide its children from the search.
    EXPECT_EQ(TransformExtensions::FindDeepChild(*T(_root), "deep"), T(_deep));
    EXPECT_EQ(TransformExtensions::FindDeepChild(*T(_a), "target"), T(_grandchild));
    EXPECT_EQ(TransformExtensions::FindDeepChild(*T(_root), "missing"), nullptr);
}

TEST_F(TransformExtensionsTest, FindAllLevelByLevel) {
    struct Case {
        int depth;
        std::vector<platform::Transform*> found;
    };
    // The depth counts levels below the root: 1 covers direct children only, and each further
    // level adds one more target here. Zero and negative depths find nothing. The order in the
    // lists is part of the check, with shallower matches first.
    const Case cases[] = {
        {0, {}},
        {-1, {}},
        {1, {T(_child)}},
        {2, {T(_child), T(_grandchild)}},
        {3, {T(_child), T(_grandchild), T(_greatGrandchild)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TransformExtensions::FindAll(*T(_root), "target", c.depth), c.found) << c.depth;
    }
    // Names are compared with their case, so "Target" matches none of the three.
    EXPECT_EQ(TransformExtensions::FindAll(*T(_root), "Target", 3).size(), 0u);
}

TEST_F(TransformExtensionsTest, DestroyAllChildrenWaitsForTheEndOfTheFrame) {
    // These references can report whether their object still exists, so they stay usable after the
    // step below, when the raw pointers no longer point to live objects.
    platform::Ref<platform::GameObject> a(_a);
    platform::Ref<platform::GameObject> hidden(_hidden);

    TransformExtensions::DestroyAllChildren(*T(_root));

    EXPECT_TRUE(a.IsAlive());
    // The children stay attached until the frame ends, so code running in the same frame still
    // counts a, target and hidden.
    EXPECT_EQ(_root->ChildCount(), 3);
    _stepper.Step();
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(hidden.IsAlive());
    EXPECT_EQ(_root->ChildCount(), 0);
}

TEST_F(TransformExtensionsTest, SetActiveAllChildrenTouchesOnlyDirectChildren) {
    TransformExtensions::SetActiveAllChildren(*T(_root), false);

    EXPECT_FALSE(_a->ActiveSelf());
    EXPECT_FALSE(_child->ActiveSelf());
    // Only the object's own flag is read here. b keeps its flag although its parent a is now
    // inactive.
    EXPECT_TRUE(_b->ActiveSelf());

    TransformExtensions::SetActiveAllChildren(*T(_root), true);
    // hidden was created inactive and is now active: the call sets every direct child and does not
    // restore earlier states.
    EXPECT_TRUE(_hidden->ActiveSelf());
}

TEST_F(TransformExtensionsTest, UnchildKeepsTheWorldPlacement) {
    // With the root at (10, 0) and a at (1, 2) below it, the world position of a is (11, 2).
    // Detaching must keep that, although its local position of (1, 2) would otherwise become its
    // world position.
    T(_root)->SetLocalPosition({10.0f, 0.0f});
    T(_a)->SetLocalPosition({1.0f, 2.0f});

    TransformExtensions::Unchild(*T(_a));

    EXPECT_EQ(_a->Parent(), nullptr);
    EXPECT_EQ(T(_a)->Position(), glm::vec2(11.0f, 2.0f));
}

}  // namespace
}  // namespace app
