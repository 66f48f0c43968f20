// The loadout blocks saved when a battle is prepared: their order, their values and what a battle
// without a bot, or a game without the bots' and skins' providers, leaves in the store.
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/analytics/ILevelBotsAnalyticsDataProvider.h"
#include "battle/analytics/ISkinsAnalyticsDataProvider.h"
#include "battle/analytics/UpgradesAnalyticsDataProvider.h"
#include "battle/stats/IMetaController.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/analytics/core/AnalyticsParameters.h"
#include "services/analytics/core/AnalyticsValue.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Gameplays::Analytics {
namespace {

using Dravik::Analytics::AnalyticsEventsDataSaver;

// Remembers which keys were written or deleted, in order, and the flushes.
class RecordingStore final : public platform::ISettingsStore {
public:
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override {
        return _store.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override {
        return _store.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _store.GetString(key, defaultValue);
    }
    // Number writes are passed on but not logged; the blocks are stored as JSON text, so the
    // string setter is the one that matters here.
    void SetInt(std::string_view key, int value) override { _store.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _store.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        written.emplace_back(key);
        _store.SetString(key, value);
    }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
    void DeleteKey(std::string_view key) override {
        // Deletions go into the same list as writes, told apart by the prefix, so one comparison
        // covers the order of both.
        written.push_back("deleted " + std::string(key));
        _store.DeleteKey(key);
    }
    void DeleteAll() override { _store.DeleteAll(); }
    // Counts the flush and does not pass it on. Reads don't depend on it, because the setters have
    // already put their values into the inner store.
    void Save() override { ++saves; }

    std::vector<std::string> written;
    int saves = 0;

private:
    platform::InMemorySettingsStore _store;
};

class FakeBots final : public ILevelBotsAnalyticsDataProvider {
public:
    // With no name set it returns false and leaves data as it was, which is how a battle without a
    // bot looks to the saver.
    bool TryGetData(LevelBotsAnalyticsEventData& data) override {
        if (!botName) {
            return false;
        }
        data = LevelBotsAnalyticsEventData(*botName);
        return true;
    }
    std::optional<std::string> botName;
};

class FakeSkins final : public ISkinsAnalyticsDataProvider {
public:
    bool TryGetData(LevelSkinsAnalyticsEventData& data) override {
        data = LevelSkinsAnalyticsEventData("tower_Building", 3, "knight_Fighter", 1, "queen_Leader", 2);
        return true;
    }
};

class FakeMeta final : public IMetaController {
public:
    // Answers only for the player's Start and Spawn. Another owner or upgrade type gives -1, so a
    // wrong query would end up in the saved block and break the expected 12.5 and 0.75.
    float GetStatValue(app::PlayerType owner, app::EUpgradeType kind) override {
        if (owner != app::PlayerType::Player) {
            return -1.0f;
        }
        return kind == app::EUpgradeType::Start ? 12.5f : kind == app::EUpgradeType::Spawn ? 0.75f : -1.0f;
    }
};

// The name a block has in the store is made by the saver, so expected keys are built with its own
// function and not spelled out here.
std::string Key(std::string_view block) {
    return AnalyticsEventsDataSaver::Key(block);
}

template <class T>
std::string Parameter(AnalyticsEventsDataSaver& saver, std::string_view name) {
    std::shared_ptr<T> record;
    if (!saver.TryLoadEventData(T::PREFS_KEY, record)) {
        return "<no record>";
    }
    Dravik::Analytics::AnalyticsParameters parameters;
    record->GetData(parameters);
    const Dravik::Analytics::AnalyticsValue* value = parameters.Find(name);
    return value != nullptr ? Dravik::Analytics::ToText(*value) : std::string("<none>");
}

class LevelLoadoutAnalyticsDataSaverTest : public ::testing::Test {
protected:
    // Builds a new saver on each call, over the same blocks and upgrades, so a test can change the
    // providers between two battles. Either pointer may be null, for a game that has no such
    // provider.
    LevelLoadoutAnalyticsDataSaver Saver(ILevelBotsAnalyticsDataProvider* bots,
                                         ISkinsAnalyticsDataProvider* skins) {
        return LevelLoadoutAnalyticsDataSaver(_blocks, bots, skins, _upgrades);
    }

    RecordingStore _store;
    AnalyticsEventsDataSaver _blocks{_store};
    FakeMeta _meta;
    UpgradesAnalyticsDataProvider _upgrades{_meta};
    FakeBots _bots;
    FakeSkins _skins;
};

TEST_F(LevelLoadoutAnalyticsDataSaverTest, SavesBotsSkinsAndUpgradesInThatOrderWithoutFlushing) {
    _bots.botName = "preset_normal";

    Saver(&_bots, &_skins).Save();

    // The exact list also shows that nothing else was written and that no key was deleted when
    // both providers are there.
    EXPECT_EQ(_store.written,
              (std::vector<std::string>{Key("level_bots"), Key("level_skins"), Key("level_upgrades")}));
    EXPECT_EQ(_store.saves, 0);
    EXPECT_EQ(_store.GetString(Key("level_bots"), ""), R"({"_botName":"preset_normal"})");
    EXPECT_EQ(_store.GetString(Key("level_upgrades"), ""),
              R"({"_populationRate":0.75,"_startPopulation":12.5})");
    // The next run reads them back from the store.
    AnalyticsEventsDataSaver nextRun(_store);
    // A second saver over the same store has none of the records the first one was given, so these
    // values can only come from the stored text.
    EXPECT_EQ(Parameter<LevelBotsAnalyticsEventData>(nextRun, "bot"), "preset_normal");
    EXPECT_EQ(Parameter<LevelSkinsAnalyticsEventData>(nextRun, "skin_name"),
              "tower_Building:3/knight_Fighter:1/queen_Leader:2");
    EXPECT_EQ(Parameter<LevelUpgradesEventData>(nextRun, "upgrade_start"), "12.5");
    EXPECT_EQ(Parameter<LevelUpgradesEventData>(nextRun, "upgrade_spawn"), "0.75");
}

TEST_F(LevelLoadoutAnalyticsDataSaverTest, ABattleWithoutABotReplacesTheLastBotWithAnEmptyBlock) {
    // The first save leaves a real bot behind; after the reset the provider has nothing to offer,
    // and the second save must not let the old name live on.
    _bots.botName = "preset_normal";
    Saver(&_bots, &_skins).Save();
    _bots.botName.reset();

    Saver(&_bots, &_skins).Save();

    ASSERT_TRUE(_store.HasKey(Key("level_bots")));
    // The default "-" would come back if the key were missing, so this tells a stored value from a
    // fallback.
    EXPECT_EQ(_store.GetString(Key("level_bots"), "-"), "");
    // Checked through the saver that took the first record as well as through a new one: the old
    // bot must be gone both for this run and for the next.
    EXPECT_EQ(Parameter<LevelBotsAnalyticsEventData>(_blocks, "bot"), "<no record>");
    AnalyticsEventsDataSaver nextRun(_store);
    EXPECT_EQ(Parameter<LevelBotsAnalyticsEventData>(nextRun, "bot"), "<no record>");
    EXPECT_EQ(Parameter<LevelSkinsAnalyticsEventData>(nextRun, "skin_name"),
              "tower_Building:3/knight_Fighter:1/queen_Leader:2");
}

TEST_F(LevelLoadoutAnalyticsDataSaverTest, WithoutBotsAndSkinsProvidersTheBotsBlockIsEmptyAndNoSkinsAreKept) {
    // Skins of an earlier set-up must not be reported for this battle.
    Saver(&_bots, &_skins).Save();
    // Clears the log but not the store. The skins of the first save are still there, so the
    // deletion below has something to remove.
    _store.written.clear();

    Saver(nullptr, nullptr).Save();

    // The two missing providers are handled differently: the bots' block is overwritten, while the
    // skins' key is removed altogether. The upgrades need neither provider and are saved as usual.
    EXPECT_EQ(_store.written, (std::vector<std::string>{Key("level_bots"), "deleted " + Key("level_skins"),
                                                        Key("level_upgrades")}));
    EXPECT_EQ(_store.GetString(Key("level_bots"), "-"), "");
    EXPECT_FALSE(_store.HasKey(Key("level_skins")));
    EXPECT_EQ(Parameter<LevelSkinsAnalyticsEventData>(_blocks, "skin_name"), "<no record>");
    EXPECT_EQ(Parameter<LevelUpgradesEventData>(_blocks, "upgrade_start"), "12.5");
    // Clearing the log left this counter alone, so it covers both saves.
    EXPECT_EQ(_store.saves, 0);
}

}  // namespace
}  // namespace brevok::Gameplays::Analytics
