/*
 * Tests the queries that ObjectPoolExtensions answers about one template's share of an object
 * pool, found either by the template's key or by one of its clones. The pool creates plain scene
 * objects named after the key, so any key can be spawned. Spawns and despawns are then followed
 * through the counts.
 */
#include "app/components/ObjectPoolExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "../../platform/ui/UiTestSupport.h"

namespace app {
namespace {

class ObjectPoolExtensionsTest : public ui_tests::UiFixture {
protected:
    platform::ObjectPool _pool{_scene, [this](std::string_view key, platform::GameObject* parent) {
                                   return &_scene.CreateObject(std::string(key), parent);
                               }};
};

TEST_F(ObjectPoolExtensionsTest, ATemplateThatNeverSpawnedHasNoPool) {
    // The result starts with a real pool and a stale key, so the null check below proves that a
    // failed lookup resets the pointer instead of leaving the old one.
    TemplatePool pool{&_pool, "stale"};
    // This object was made by the scene and not spawned from the pool, so it belongs to no
    // template: the lookup fails and the count is zero.
    platform::GameObject& stranger = _scene.CreateObject("stranger");

    EXPECT_FALSE(ObjectPoolExtensions::TryFindPoolByTemplate(_pool, "bubble", pool));
    EXPECT_EQ(pool.pool, nullptr);
    EXPECT_FALSE(ObjectPoolExtensions::IsExistsPoolByTemplate(_pool, "bubble"));
    EXPECT_FALSE(ObjectPoolExtensions::HasDespawnedByTemplate(_pool, "bubble"));
    EXPECT_EQ(ObjectPoolExtensions::CountSpawnedByTemplate(_pool, "bubble"), 0);
    EXPECT_FALSE(ObjectPoolExtensions::TryFindPoolByClone(_pool, stranger, pool));
    EXPECT_EQ(ObjectPoolExtensions::CountDespawnedByClone(_pool, stranger), 0);
}

TEST_F(ObjectPoolExtensionsTest, CountsFollowSpawnsAndDespawnsOfEachTemplate) {
    platform::GameObject* first = _pool.Spawn("bubble", {0, 0}, &Root());
    platform::GameObject* second = _pool.Spawn("bubble", {0, 0}, &Root());
    _pool.Spawn("spark", {0, 0}, &Root());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    EXPECT_EQ(ObjectPoolExtensions::CountSpawnedByTemplate(_pool, "bubble"), 2);
    EXPECT_FALSE(ObjectPoolExtensions::HasDespawnedByTemplate(_pool, "bubble"));
    // Despawning moves one bubble from the spawned count, 2 to 1, to the despawned count, 0 to 1.
    // The spark's figures must not change.
    _pool.Despawn(*first);
    EXPECT_EQ(ObjectPoolExtensions::CountSpawnedByTemplate(_pool, "bubble"), 1);
    EXPECT_TRUE(ObjectPoolExtensions::HasDespawnedByTemplate(_pool, "bubble"));
    EXPECT_FALSE(ObjectPoolExtensions::HasDespawnedByTemplate(_pool, "spark"));

    TemplatePool pool;
    ASSERT_TRUE(ObjectPoolExtensions::TryFindPoolByClone(_pool, *second, pool));
    EXPECT_EQ(pool.key, "bubble");
    EXPECT_EQ(pool.CountDespawned(), 1);
    // A despawned instance can still be used to find its template, so this asks through the first
    // bubble while it waits in the pool.
    EXPECT_EQ(ObjectPoolExtensions::CountDespawnedByClone(_pool, *first), 1);

    // Once every instance is gone, so is the template's share.
    _pool.Despawn(*second);
    // Both bubbles are despawned and Clear removes them, which ends that template's share. The
    // spark is still spawned, so its share remains.
    _pool.Clear();
    Frame();
    EXPECT_FALSE(ObjectPoolExtensions::IsExistsPoolByTemplate(_pool, "bubble"));
    EXPECT_TRUE(ObjectPoolExtensions::IsExistsPoolByTemplate(_pool, "spark"));
}

}  // namespace
}  // namespace app
