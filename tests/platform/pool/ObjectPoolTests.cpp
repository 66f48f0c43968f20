/*
 * Checks that an object pool hands out, takes back and forgets instances correctly. The fixture's
 * pool makes rows through a callback, and a component on each row's label records its lifecycle
 * calls in a journal. Tests spawn and despawn, then compare the counts and the order of the
 * journal. The last test uses a second pool that loads from the assets instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiTestSupport.h"
#include "platform/pool/Pool.h"

namespace platform {
namespace {

// Components are created without arguments, so they reach the running test's journal through this
// pointer. While it is null, Note does nothing.
std::vector<std::string>* journal = nullptr;

// Writes its pool callbacks and hooks into the journal.
class Pooled final : public Component, public IPoolable {
public:
    void OnSpawned() override { Note("spawned"); }
    void OnDespawned() override { Note("despawned"); }

protected:
    void Awake() override { Note("awake"); }

private:
    // Entries join the object's name and the call, as in "label awake".
    void Note(const char* what) {
        if (journal != nullptr) {
            journal->push_back(GetGameObject().Name() + " " + what);
        }
    }
};

class ObjectPoolTest : public ui_tests::UiFixture {
protected:
    ObjectPoolTest() {
        journal = &_journal;
        _registry.Register<Pooled>("Pooled");
    }
    // Runs before the members and the base fixture are destroyed, so callbacks during their
    // teardown cannot write to a journal that is gone.
    ~ObjectPoolTest() override { journal = nullptr; }

    // Rows with a Pooled component on their label.
    GameObject* MakeRow(std::string_view, GameObject* parent) {
        // The key is ignored: every key gives the same row, so tests can make up keys freely.
        GameObject* row = _ui.Instantiate("ui/test/row", *parent);
        row->Find("label")->AddComponent<Pooled>();
        return row;
    }

    std::vector<std::string> _journal;
    ObjectPool _pool{_scene,
                     [this](std::string_view key, GameObject* parent) { return MakeRow(key, parent); }};
};

// Awake appears once in the journal, which shows that the second spawn made no new instance.
TEST_F(ObjectPoolTest, ADespawnedInstanceIsReusedForTheSameKey) {
    GameObject* first = _pool.Spawn("row", {10, 20}, &Root());
    _pool.Despawn(*first);
    GameObject* second = _pool.Spawn("row", {30, 40}, &Root());

    EXPECT_EQ(first, second);
    EXPECT_EQ(_pool.SpawnedCount("row"), 1);
    EXPECT_EQ(_pool.FreeCount("row"), 0);
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"label awake", "label spawned", "label despawned", "label spawned"}));
}

// The position is in world space, so the parent's own offset must not shift it. Despawning
// deactivates the row and moves it away from the parent.
TEST_F(ObjectPoolTest, SpawnPlacesTheInstanceUnderItsParentAtTheWorldPosition) {
    GameObject& parent = Node(Root(), "parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {10, 10});

    GameObject* row = _pool.Spawn("row", {700.0f, 900.0f}, &parent);
    _ui.UpdateLayout();

    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Parent(), &parent);
    EXPECT_TRUE(row->ActiveInHierarchy());
    EXPECT_EQ(row->GetTransform().Position(), glm::vec2(700.0f, 900.0f));
    EXPECT_EQ(row->GetTransform().LocalScale(), glm::vec2(1.0f));
    _pool.Despawn(*row);
    EXPECT_FALSE(row->ActiveSelf());
    EXPECT_NE(row->Parent(), &parent);
}

// Prewarm fills up to a number instead of adding to it: 3 and then 2 leave 3 free, not 5. Awake
// waits for the first spawn, so the journal is still empty.
TEST_F(ObjectPoolTest, PrewarmMakesSleepingInstancesAhead) {
    _pool.Prewarm("row", 3);
    _pool.Prewarm("row", 2);

    EXPECT_EQ(_pool.FreeCount("row"), 3);
    EXPECT_TRUE(_journal.empty());
    GameObject* row = _pool.Spawn("row", {0, 0}, &Root());
    EXPECT_EQ(_pool.FreeCount("row"), 2);
    EXPECT_EQ(_journal, (std::vector<std::string>{"label awake", "label spawned"}));
    EXPECT_TRUE(_pool.IsSpawned(*row));
}

TEST_F(ObjectPoolTest, ForeignAndRepeatedDespawnsAreRefused) {
    // Must exist before the refused calls to catch their warnings.
    ui_tests::LogCapture log;
    GameObject* row = _pool.Spawn("row", {0, 0}, &Root());
    GameObject& stranger = Node(Root(), "stranger");

    EXPECT_TRUE(_pool.Despawn(*row));
    EXPECT_FALSE(_pool.Despawn(*row));
    EXPECT_FALSE(_pool.Despawn(stranger));

    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_TRUE(log.AnyWarningContains("already back in the pool"));
    EXPECT_TRUE(log.AnyWarningContains("stranger: not an instance of this pool"));
}

// The row is destroyed without telling the pool, which must drop it from the count: one spawned,
// not two.
TEST_F(ObjectPoolTest, AnInstanceDestroyedElsewhereIsForgotten) {
    GameObject* row = _pool.Spawn("row", {0, 0}, &Root());
    DestroyImmediate(*row);

    GameObject* next = _pool.Spawn("row", {0, 0}, &Root());

    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->IsDestroyed());
    EXPECT_EQ(_pool.SpawnedCount("row"), 1);
}

// The free row under "a" must not serve "b". Clear leaves the two spawned rows of "b" counted.
TEST_F(ObjectPoolTest, KeysKeepTheirOwnInstancesAndClearDropsTheFreeOnes) {
    GameObject* a = _pool.Spawn("a", {0, 0}, &Root());
    GameObject* b = _pool.Spawn("b", {0, 0}, &Root());
    _pool.Despawn(*a);

    GameObject* again = _pool.Spawn("b", {0, 0}, &Root());
    _pool.Clear();

    EXPECT_NE(again, a);
    EXPECT_NE(again, b);
    EXPECT_EQ(_pool.FreeCount("a"), 0);
    EXPECT_EQ(_pool.SpawnedCount("b"), 2);
}

// The row has an Image but no Button, so the second call returns null and puts its instance back:
// one spawned, one free.
TEST_F(ObjectPoolTest, TheTypedSpawnGivesTheComponentOrReturnsTheInstance) {
    ui_tests::LogCapture quiet;
    ObjectPool pool(_scene, _assets);

    Image* image = pool.Spawn<Image>("ui/test/row", {0, 0}, &Root());
    Button* button = pool.Spawn<Button>("ui/test/row", {0, 0}, &Root());
    GameObject* missing = pool.Spawn("ui/test/not_there", {0, 0}, &Root());

    ASSERT_NE(image, nullptr);
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(pool.SpawnedCount("ui/test/row"), 1);
    EXPECT_EQ(pool.FreeCount("ui/test/row"), 1);
    EXPECT_EQ(missing, nullptr);
}

}  // namespace
}  // namespace platform
