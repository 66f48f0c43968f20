/*
 * Checks how objects are found, moved and referred to, on a small tree that is built anew for each
 * test. The tree has two siblings named "a" and an inactive branch, so lookups must cope with
 * repeated names and with objects that are switched off. Path and type lookups are compared by
 * address, and moves are checked through parents, paths, placement and the hooks they cause.
 * Destroying an object or component is followed by a check that lookups or references no longer
 * return it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

using scene_tests::Recorder;
using testing_support::LogCapture;
using Journal = std::vector<std::string>;

struct Marker : Component {};
// Deriving from Marker lets a query for the base type be checked against components of a derived
// type.
struct SpecialMarker : Marker {};
struct Tag {
    virtual ~Tag() = default;
    // A known value to read through the interface pointer: a pointer to the wrong part of the
    // object would be unlikely to give 7.
    int tag = 7;
};
// The interface sits after the component in the object, at a non-zero offset.
struct Tagged final : Component, Tag {};
// A component without the interface, which a lookup for Tag must pass over.
struct Untagged final : Component {};

class GameObjectTest : public scene_tests::SceneFixture {
protected:
    // root/{a/{b, c(inactive)/{d}}, a2}
    void SetUp() override {
        _root = &_scene.CreateObject("root");
        _a = &_scene.CreateObject("a", _root);
        _b = &_scene.CreateObject("b", _a);
        _c = &_scene.CreateObject("c", _a, false);
        _d = &_scene.CreateObject("d", _c);
        // Named "a" like its older sibling, and created after it, so a path through "a" meets _a
        // first.
        _a2 = &_scene.CreateObject("a", _root);
    }

    // Plain addresses of objects made by the scene. The fixture never deletes them, and a test
    // must not use one after destroying its object.
    GameObject* _root = nullptr;
    GameObject* _a = nullptr;
    GameObject* _b = nullptr;
    GameObject* _c = nullptr;
    GameObject* _d = nullptr;
    GameObject* _a2 = nullptr;
};

TEST_F(GameObjectTest, FindFollowsPathsOfNames) {
    struct Case {
        const char* path;
        const char* found;  // its full path, or empty when nothing is found
    };
    // Paths start below the object searched and must match name by name. A leading, trailing or
    // doubled slash leaves an empty name, which matches nothing. "b" fails because it is a
    // grandchild, and "a/c/d" works although c is inactive.
    const Case cases[] = {
        {"a", "root/a"},
        {"a/b", "root/a/b"},
        {"a/c/d", "root/a/c/d"},
        {"a/x", ""},
        {"", ""},
        {"a//b", ""},
        {"/a", ""},
        {"a/", ""},
        {"b", ""},
    };
    for (const Case& c : cases) {
        GameObject* found = _root->Find(c.path);
        EXPECT_EQ(found != nullptr ? found->Path() : std::string(), c.found) << c.path;
    }
    // A search from the scene starts at the root objects, so here the path includes "root" itself.
    EXPECT_EQ(_scene.Find("root/a/c/d"), _d);
    EXPECT_EQ(_scene.Find("root"), _root);
    EXPECT_EQ(_scene.Find("nope/a"), nullptr);
}

TEST_F(GameObjectTest, FindBacktracksPastSiblingsWithTheSameName) {
    GameObject& e = _scene.CreateObject("e", _a2);
    // The first "a" has no child "e". A search that settled on the first match would return null,
    // so it has to go back and try the second.
    EXPECT_EQ(_root->Find("a/e"), &e);
}

TEST_F(GameObjectTest, ChildrenByIndexAndActiveInHierarchy) {
    EXPECT_EQ(_a->ChildCount(), 2);
    EXPECT_EQ(_a->GetChild(0), _b);
    EXPECT_EQ(_a->GetChild(1), _c);
    // An index past either end gives null instead of failing.
    EXPECT_EQ(_a->GetChild(2), nullptr);
    EXPECT_EQ(_a->GetChild(-1), nullptr);
    EXPECT_TRUE(_d->ActiveSelf());
    EXPECT_FALSE(_d->ActiveInHierarchy());
    EXPECT_EQ(_d->Path(), "root/a/c/d");
}

TEST_F(GameObjectTest, ComponentQueriesHonourTypeAndActivity) {
    auto& onB = _b->AddComponent<Marker>();
    auto& onD = _d->AddComponent<SpecialMarker>();
    auto& onRoot = _root->AddComponent<SpecialMarker>();

    EXPECT_EQ(_root->GetComponent<Marker>(), &onRoot);
    EXPECT_EQ(_root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(_a->GetComponentInChildren<Marker>(), &onB);
    // The inactive c hides the marker on d even when the search starts at c; passing true includes
    // inactive objects.
    EXPECT_EQ(_c->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(_c->GetComponentInChildren<Marker>(true), &onD);
    // Results come parent first and then down the tree, and the order is part of the check.
    EXPECT_EQ(_root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&onRoot, &onB}));
    EXPECT_EQ(_root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&onRoot, &onB, &onD}));
    EXPECT_EQ(_root->GetComponentsInChildren<SpecialMarker>(true),
              (std::vector<SpecialMarker*>{&onRoot, &onD}));
    EXPECT_EQ(_root->GetComponentsInChildren<Transform>().size(), 4u);  // root, a, b, a2
    EXPECT_EQ(&onB.GetTransform(), _b->GetComponent<Transform>());
    EXPECT_EQ(onB.GetComponent<Marker>(), &onB);
}

TEST_F(GameObjectTest, LookupsByInterfaceFindTheSameSubobjectAsACast) {
    auto& plain = _b->AddComponent<Untagged>();
    auto& first = _b->AddComponent<Tagged>();
    auto& second = _a->AddComponent<Tagged>();

    // Untagged was added to this object first, so the lookup has to skip it to reach the Tagged
    // component.
    Tag* found = _b->GetComponent<Tag>();

    // The cast moves the pointer to the Tag part of the object. A lookup that returned the
    // component's own address under the type Tag* would fail here.
    EXPECT_EQ(found, static_cast<Tag*>(&first));
    EXPECT_EQ(found->tag, 7);
    EXPECT_EQ(_a->GetComponent<Tag>(), static_cast<Tag*>(&second));
    EXPECT_EQ(plain.As<Tag>(), nullptr);
    EXPECT_EQ(first.As<Untagged>(), nullptr);
    EXPECT_EQ(first.As<Component>(), &first);
    DestroyImmediate(first);
    EXPECT_EQ(_b->GetComponent<Tag>(), nullptr);
}

TEST_F(GameObjectTest, SetParentMovesLivenessWithTheObject) {
    _d->AddComponent<Recorder>(_journal, "d");
    EXPECT_TRUE(_journal.empty());

    // d was held back only by its inactive parent, so moving it under the active b wakes it at
    // once. Moving it back disables it without a second Awake.
    _d->SetParent(_b);
    EXPECT_EQ(_journal, (Journal{"d.Awake", "d.OnEnable"}));
    EXPECT_EQ(_c->ChildCount(), 0);
    EXPECT_EQ(_b->GetChild(0), _d);

    _d->SetParent(_c);
    EXPECT_EQ(_journal, (Journal{"d.Awake", "d.OnEnable", "d.OnDisable"}));

    _d->SetParent(nullptr);
    EXPECT_EQ(_d->Parent(), nullptr);
    // An object moved out of its parent goes to the end of the root list.
    EXPECT_EQ(_scene.GetRoot(_scene.RootCount() - 1), _d);
}

TEST_F(GameObjectTest, SetParentRefusesCycles) {
    LogCapture log;
    // d lies two levels below a, so checking only direct children would miss this cycle. The next
    // line tries the shortest one, an object under itself.
    _a->SetParent(_d);
    _a->SetParent(_a);
    EXPECT_EQ(_a->Parent(), _root);
    EXPECT_TRUE(log.AnyWarningContains("cannot go under its own descendant"));
}

TEST_F(GameObjectTest, SetParentKeepsWorldPlacementOrLocalValues) {
    _root->GetTransform().SetLocalPosition({10.0f, 0.0f});
    _root->GetTransform().SetLocalScale({2.0f, 2.0f});
    _root->GetTransform().SetLocalRotation(90.0f);
    GameObject& loose = _scene.CreateObject("loose");
    loose.GetTransform().SetLocalPosition({10.0f, 4.0f});
    loose.GetTransform().SetLocalLayer(3.0f);

    // Keeping the world placement means undoing the parent's transform: (10, 4) less the parent's
    // (10, 0) is (0, 4), turned back by 90 degrees it is (4, 0), and divided by the scale of 2 it
    // is (2, 0).
    loose.SetParent(_root, true);
    const Transform& kept = loose.GetTransform();
    EXPECT_NEAR(kept.Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(kept.Position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(kept.LocalPosition().x, 2.0f, 1e-4f);  // 4 up is 2 along the parent's rotated x
    EXPECT_NEAR(kept.LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(kept.LossyScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(kept.Rotation(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(kept.Layer(), 3.0f);

    GameObject& local = _scene.CreateObject("local");
    local.GetTransform().SetLocalPosition({1.0f, 0.0f});
    // Here the local values stay and the world position follows: (1, 0) scaled by 2 is (2, 0),
    // turned by 90 degrees it is (0, 2), and with the parent's (10, 0) added it is (10, 2).
    local.SetParent(_root, false);
    EXPECT_EQ(local.GetTransform().LocalPosition(), glm::vec2(1.0f, 0.0f));
    EXPECT_NEAR(local.GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(local.GetTransform().Position().y, 2.0f, 1e-4f);
}

TEST_F(GameObjectTest, ParentInAnotherSceneMovesTheSubtree) {
    Scene& other = _manager.CreateScene("other");
    GameObject& host = other.CreateObject("host");
    _a->SetParent(&host);
    EXPECT_EQ(&_a->GetScene(), &other);
    // d was not moved directly; it must change scene along with its ancestor.
    EXPECT_EQ(&_d->GetScene(), &other);
    EXPECT_EQ(other.Find("host/a/c/d"), _d);
}

TEST_F(GameObjectTest, CreatingUnderADestroyedParentLandsAtTheRoot) {
    struct Creator : Component {
        // Creates a child under an object that is already being destroyed. The hook runs only
        // because b is active and its component has awoken.
        void OnDestroy() override { GetScene().CreateObject("late", &GetGameObject()); }
    };
    LogCapture log;
    _b->AddComponent<Creator>();
    DestroyImmediate(*_b);
    GameObject* late = _scene.Find("late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Parent(), nullptr);
    EXPECT_TRUE(log.AnyWarningContains("the parent is destroyed"));
}

TEST_F(GameObjectTest, RefTracksLivenessAndConverts) {
    auto& marker = _b->AddComponent<SpecialMarker>();
    Ref<SpecialMarker> special(marker);
    // Converting to the base type must keep tracking the same component, so both references turn
    // null when it is destroyed.
    Ref<Marker> base = special;
    Ref<GameObject> empty;
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_EQ(base.Get(), &marker);
    EXPECT_TRUE(base == Ref<Marker>(&marker));
    DestroyImmediate(marker);
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_EQ(special.Get(), nullptr);
}

}  // namespace
}  // namespace platform
