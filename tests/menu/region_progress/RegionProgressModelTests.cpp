// The region bar's model over a small funnel: each region's entries and fill fraction, regions of
// one stage, the same-region test across loops, the remembered level and the switch's sources.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "RegionProgressTestSupport.h"
#include "menu/region_progress/RegionProgressCalculations.h"
#include "menu/region_progress/RegionProgressConfig.h"
#include "menu/region_progress/RegionProgressConfigProvider.h"
#include "menu/region_progress/RegionProgressDataFactory.h"
#include "menu/region_progress/RegionProgressLevelDataFactory.h"
#include "menu/region_progress/RegionProgressRemoteConfig.h"
#include "platform/store/InMemorySettingsStore.h"

namespace brevok::RegionProgress {
namespace {

using region_progress_tests::EState;
using region_progress_tests::Level;

// Linear: "one" (level 1), "six" (levels 2 to 7), "solo" (level 8); then "loop" for ever (levels 9,
// 10, 11, ...), a repeat funnel of one level with one looped stage.
class RegionProgressModelTest : public ::testing::Test {
protected:
    // GetStagesConfigs(true) takes the linear stage list of a throwaway level, and
    // SetStagesConfigs(..., false) stores it as the looped list. "loop" therefore has no linear
    // stage, only one looped stage. The push happens after the members below are built, so the
    // funnel controller already holds its arguments by then.
    RegionProgressModelTest() {
        Gameplays::LevelConfig loop("loop", "levels/test/loop", {}, {});
        loop.SetStagesConfigs(Level("x", 1).GetStagesConfigs(true), false);
        _levels.Levels().push_back(std::move(loop));
    }

    // Members are built in declaration order and each takes the ones above it, so levels and
    // funnels must stay ahead of the controller, and the calculations ahead of the data factory.
    // Reordering them would hand out objects that are not yet constructed.
    Gameplays::LevelsContainer _levels{{Level("one", 1), Level("six", 6), Level("solo", 1)}};
    Gameplays::LevelsConfigs _funnels{{"one", "six", "solo"}, {"loop"}};
    Gameplays::LevelsFunnelController _funnel{_funnels, _levels, nullptr};
    Gameplays::LevelSystem _levelSystem{_funnel};
    platform::InMemorySettingsStore _store;
    Gameplays::GameplayDataController _data{_store};
    RegionProgressStateStorage _storage{_store};
    RegionProgressCalculations _calculations{_levelSystem, _data, _storage};
    RegionProgressLevelDataFactory _levelData{_levelSystem};
    RegionProgressDataFactory _factory{_levelData, _calculations};
};

// Level 4 is the third of the six stages. Stages before it are PAST and stages after it FUTURE in
// both cases; the flag decides whether the target itself is CURRENT or still FUTURE.
TEST_F(RegionProgressModelTest, ARegionListsItsStagesAroundTheTarget) {
    struct Case {
        bool isActiveLevel;
        std::vector<EState> states;
    };
    const Case cases[] = {
        {true, {EState::PAST, EState::PAST, EState::CURRENT, EState::FUTURE, EState::FUTURE, EState::FUTURE}},
        {false, {EState::PAST, EState::PAST, EState::FUTURE, EState::FUTURE, EState::FUTURE, EState::FUTURE}},
    };
    const int target = 4;  // index 2 of "six"
    for (const Case& test : cases) {
        SCOPED_TRACE(test.isActiveLevel);

        const RegionProgressDataContainer data = _factory.Create(target, test.isActiveLevel);

        // A fatal check, because the loop below indexes six entries without looking at the size
        // again.
        ASSERT_EQ(data.LevelsData().size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            // Index 2 is the target, so target - 2 = 2 is the region's first level and the entries
            // run from 2 to 7.
            EXPECT_EQ(data.LevelsData()[i].Level(), target - 2 + static_cast<int>(i));
            EXPECT_EQ(data.LevelsData()[i].State(), test.states[i]) << i;
            // Repeats the rule of the Level() helper: indices 2 and 5, here levels 4 and 7, are
            // HARD.
            EXPECT_EQ(data.LevelsData()[i].Difficulty(),
                      i % 3 == 2 ? Gameplays::EStageDifficulty::HARD : Gameplays::EStageDifficulty::NORMAL);
        }
        // Two of the five gaps between six stages are passed: 2 / (6 - 1) = 0.4. The fill is the
        // same whether or not the target is the active level.
        EXPECT_FLOAT_EQ(data.Progress(), 0.4f);
    }
}

TEST_F(RegionProgressModelTest, TheFillRunsFromZeroToOneAndARegionOfOneStageStaysEmpty) {
    struct Case {
        int level;
        float fill;
        int index;
    };
    // The fill is index / (stages - 1): level 3 is index 1 of "six", giving 1 / 5 = 0.2, and level
    // 7 is index 5, giving 1. Levels 1, 8 and 10 lie in regions of one stage, where that divisor
    // would be zero and the expected fill is 0.
    const Case cases[] = {{1, 0.0f, 0}, {2, 0.0f, 0}, {3, 0.2f, 1}, {7, 1.0f, 5}, {8, 0.0f, 0}, {10, 0.0f, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);

        const float fill = _calculations.GetStageProgressFromLevel(test.level);

        // Zero over zero in floats gives NaN, so this names that failure directly instead of
        // leaving it to the comparison below.
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_FLOAT_EQ(fill, test.fill);
        EXPECT_EQ(_calculations.GetLevelIndexInStage(test.level), test.index);
    }
    // A lone stage still yields one entry, and it can be the current one although the fill stays
    // at zero.
    const RegionProgressDataContainer lone = _factory.Create(1, true);
    ASSERT_EQ(lone.LevelsData().size(), 1u);
    EXPECT_TRUE(lone.LevelsData()[0].IsCurrent());
}

TEST_F(RegionProgressModelTest, RegionsAreTheSameOnlyForOneConfigAtOneLocation) {
    struct Case {
        int first;
        int second;
        bool same;
    };
    // Passes 9 and 10 go through the same one-level repeat funnel: one region, loop not compared.
    const Case cases[] = {{2, 7, true}, {1, 2, false}, {7, 8, false}, {8, 9, false}, {9, 10, true}};
    // The pair 2 and 7 spans the whole of "six". The pairs 1 and 2, 7 and 8 are neighbours in
    // different configs, and 8 and 9 cross from the linear funnel into the repeat one.
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.first << " " << test.second);
        EXPECT_EQ(_calculations.IsSameRegion(test.first, test.second), test.same);
    }
}

TEST_F(RegionProgressModelTest, ALevelNoFunnelCanMapThrowsWithItsNumber) {
    // Both lists are emptied after the calculations were built, so this relies on them seeing the
    // change through the shared funnel object.
    _funnels.SetLinearLevels({});
    _funnels.SetRepeatLevels({});

    EXPECT_THROW((void)_calculations.GetStageProgressFromLevel(3), std::invalid_argument);
    EXPECT_THROW((void)_factory.Create(3, true), std::invalid_argument);
}

TEST_F(RegionProgressModelTest, TheRememberedLevelIsStoredOnFirstUseAndKeptAfterwards) {
    // The level is written before a new data controller is built over the store. The fixture's own
    // controller already exists by now, so the test uses a local one.
    _store.SetInt("absolute-level-num", 5);
    Gameplays::GameplayDataController data(_store);
    RegionProgressCalculations calculations(_levelSystem, data, _storage);

    EXPECT_EQ(calculations.GetCurrentActiveLevel(), 5);
    EXPECT_EQ(_store.GetInt("region_progress.last_active_level"), 5);
    // The real level moves on to 6, yet the remembered 5 is still returned: the active level
    // changes when it is saved, not when the player advances.
    data.IncAbsoluteLevelNum();
    EXPECT_EQ(calculations.GetCurrentActiveLevel(), 5);
    // A second storage object over the same store plays the part of a restart. The argument 9 is
    // the fallback for an empty store, so getting 5 shows that the stored value wins.
    RegionProgressStateStorage fresh(_store);
    EXPECT_EQ(fresh.LoadLastActiveLevel(9), 5) << "a new session reads the stored level";
    fresh.SaveLastActiveLevel(7);
    EXPECT_EQ(fresh.LoadLastActiveLevel(9), 7);
}

TEST(RegionProgressConfigProviderTest, RemoteValuesOverrideTheLocalOnesUnlessIgnored) {
    struct Case {
        const char* name;
        bool ignoreRemote;
        bool hasRemote;
        bool enabled;
        int from;
    };
    // Local values are enabled and 4, remote ones disabled and 9, so each result tells which
    // source it came from.
    const Case cases[] = {
        {"remote", false, true, false, 9},
        {"remote missing", false, false, true, 4},
        {"remote ignored", true, true, true, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
        Quenby::RemoteConfigs::RemoteConfigsStorage values;
        if (test.hasRemote) {
            values.BoolElements = {{"region_progress_enabled", false}};
            values.IntElements = {{"region_progress_available_from_level", 9}};
        }
        Quenby::RemoteConfigs::RemoteConfigStorageManager meta("meta", values, states);
        RegionProgressRemoteConfig remote(meta);
        // Arguments are ignoreRemote, enabled and the first level, in that order.
        RegionProgressConfig local(test.ignoreRemote, true, 4);
        RegionProgressConfigProvider provider(remote, local);

        EXPECT_EQ(provider.IsRegionProgressEnabled(), test.enabled);
        EXPECT_EQ(provider.GetAvailableFromLevel(), test.from);
    }
}

}  // namespace
}  // namespace brevok::RegionProgress
