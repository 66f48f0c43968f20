/*
 * Checks how the saver keeps one block of event data under a key, both as a live object and as
 * JSON text in a key-value store. Each test builds a saver over the fixture's store. A second
 * saver over the same store plays the part of a new run, since the store outlives both savers
 * while the cached objects go with the saver that held them. Loads are therefore tried on the
 * cached path, on the parsed path, and after deletion, an empty record or unreadable text.
 */
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

#include <gtest/gtest.h>

#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/support/LogCapture.h"
#include "services/support/SaveCountingStore.h"

namespace Dravik::Analytics {
namespace {

class LevelBlock final : public BaseAnalyticsEventData, public ISerializedAnalyticsEventData {
public:
    void GetData(AnalyticsParameters& data) const override { data.Set("level", level); }
    int level = 0;
    std::string mode;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelBlock, level, mode)
};

// Shares only "level" with LevelBlock, so text saved from a LevelBlock still parses as this type
// and the extra "mode" is ignored. The default of -1 can't be mistaken for a level that was read.
class OtherBlock final : public BaseAnalyticsEventData, public ISerializedAnalyticsEventData {
public:
    void GetData(AnalyticsParameters&) const override {}
    int level = -1;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(OtherBlock, level)
};

class AnalyticsEventsDataSaverTest : public ::testing::Test {
protected:
    static std::shared_ptr<LevelBlock> Block(int level) {
        auto block = std::make_shared<LevelBlock>();
        block->level = level;
        block->mode = "campaign";
        return block;
    }

    services_testing::LogCapture _log;
    services_testing::SaveCountingStore _store;
};

TEST_F(AnalyticsEventsDataSaverTest, SavedBlockLoadsAsTheCachedObjectItselfInTheSameRun) {
    AnalyticsEventsDataSaver saver(_store);
    auto block = Block(7);
    // The last argument asks for a save of the store at once. With false the text can already be
    // read back, but the save count stays 0.
    ASSERT_TRUE(saver.TrySaveEventData("level", block, false));
    EXPECT_EQ(_store.saves, 0);
    EXPECT_EQ(_store.GetString("analytics_event_data.level"), R"({"level":7,"mode":"campaign"})");

    std::shared_ptr<LevelBlock> loaded;
    ASSERT_TRUE(saver.TryLoadEventData("level", loaded));
    // Compares pointers, not fields: a freshly parsed copy with the same values would fail here.
    EXPECT_EQ(loaded, block);
}

TEST_F(AnalyticsEventsDataSaverTest, AfterARestartTheFirstLoadParsesAndLaterLoadsShareIt) {
    // The temporary saver dies at the end of this statement and takes its cache with it, so the
    // next saver has only the text to work from.
    AnalyticsEventsDataSaver(_store).TrySaveEventData("level", Block(3), true);
    EXPECT_EQ(_store.saves, 1);

    AnalyticsEventsDataSaver nextRun(_store);
    std::shared_ptr<LevelBlock> first;
    std::shared_ptr<LevelBlock> second;
    ASSERT_TRUE(nextRun.TryLoadEventData("level", first));
    ASSERT_TRUE(nextRun.TryLoadEventData("level", second));
    EXPECT_EQ(first->level, 3);
    // The same pointer twice shows that the first load put its parsed object in the cache for the
    // second.
    EXPECT_EQ(first, second);
}

TEST_F(AnalyticsEventsDataSaverTest, DeletedBlockDoesNotLoadEvenThoughItWasCached) {
    AnalyticsEventsDataSaver saver(_store);
    saver.TrySaveEventData("level", Block(1), false);
    // Has to clear the cached object as well as the text, or the load below would still succeed.
    // Passing true makes this the single counted save.
    saver.DeleteSavedEventData("level", true);
    std::shared_ptr<LevelBlock> loaded;
    EXPECT_FALSE(saver.TryLoadEventData("level", loaded));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(_store.saves, 1);
}

TEST_F(AnalyticsEventsDataSaverTest, TextThatDoesNotParseIsLoggedAndGivesTheDefault) {
    _store.SetString("analytics_event_data.level", "{not json");
    AnalyticsEventsDataSaver saver(_store);
    auto fallback = Block(0);
    EXPECT_EQ(saver.LoadEventData("level", fallback), fallback);
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "AnalyticsEventsDataSaver->TryLoadEventData: '"), 1);
    // A failed parse leaves the stored text as it was.
    EXPECT_EQ(_store.GetString("analytics_event_data.level"), "{not json");
}

TEST_F(AnalyticsEventsDataSaverTest, CachedRecordOfAnotherTypeIsIgnoredAndTheTextParsedAgain) {
    AnalyticsEventsDataSaver saver(_store);
    saver.TrySaveEventData("level", Block(9), false);
    std::shared_ptr<OtherBlock> other;
    // The cached object is a LevelBlock and can't be handed out as an OtherBlock, so the 9 has to
    // come from the stored text.
    ASSERT_TRUE(saver.TryLoadEventData("level", other));
    EXPECT_EQ(other->level, 9);
}

TEST_F(AnalyticsEventsDataSaverTest, AnAbsentRecordReplacesTheOldBlockWithAnEmptyOneThatLoadsAsNone) {
    AnalyticsEventsDataSaver saver(_store);
    saver.TrySaveEventData("level_bots", Block(4), false);
    // A null block is a valid save: it returns true and keeps the key, with empty text in place of
    // the old JSON.
    EXPECT_TRUE(saver.TrySaveEventData("level_bots", std::shared_ptr<LevelBlock>(), false));
    EXPECT_TRUE(_store.HasKey("analytics_event_data.level_bots"));
    EXPECT_EQ(_store.GetString("analytics_event_data.level_bots"), "");

    std::shared_ptr<LevelBlock> loaded;
    EXPECT_FALSE(saver.TryLoadEventData("level_bots", loaded));
    // A new saver has no cache, so this load meets the empty text itself. It must count as no
    // record, not as a parse error, which is why the log has to stay empty.
    EXPECT_FALSE(AnalyticsEventsDataSaver(_store).TryLoadEventData("level_bots", loaded));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(AnalyticsEventsDataSaverTest, MissingKeyIsQuietlyFalse) {
    AnalyticsEventsDataSaver saver(_store);
    std::shared_ptr<LevelBlock> loaded;
    EXPECT_FALSE(saver.TryLoadEventData("level_bots", loaded));
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(AnalyticsEventsDataSaverTest, DeeplyNestedTextIsRefusedNotFollowed) {
    // The brackets balance, so this is well-formed JSON. Code that recursed once per level could
    // run out of stack before it returned false.
    _store.SetString("analytics_event_data.level", std::string(100000, '[') + std::string(100000, ']'));
    AnalyticsEventsDataSaver saver(_store);
    std::shared_ptr<LevelBlock> loaded;
    EXPECT_FALSE(saver.TryLoadEventData("level", loaded));
}

}  // namespace
}  // namespace Dravik::Analytics
