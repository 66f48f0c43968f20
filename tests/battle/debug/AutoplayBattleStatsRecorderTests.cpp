// The battle statistics of autoplayed battles: a battle's captures, losses and fighters become one
// record (places, times in game, captures, most buildings held, fighters put in play, stats and
// skins at the start), written as a row after a header that a new file gets once; nothing is
// written while the autoplay is off.
#include "battle/debug/AutoplayBattleStatsRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/commands/BattleCommands.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/debug/CSVExporter.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/IFightersSpawner.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"
#include "platform/runner/App.h"
#include "support/TempFolder.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// Gives every owner skin names made from the owner's own name, so a record that mixes up two
// owners shows at once.
class NamedSkins final : public IBattleSkinsSource {
public:
    BattleSkinLook GetSkinLook(PlayerType owner) override {
        const std::string name(app::PlayerTypeExtensions::Name(owner));
        BattleSkinLook look;
        look.BuildingSkin = "building_" + name;
        look.FighterSkin = "fighter_" + name;
        // Only the player has a leader, so the bots' records are expected to hold an empty leader
        // skin.
        look.LeaderSkin = owner == PlayerType::Player ? "leader_" + name : "";
        return look;
    }
};

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A battle context with the autoplay and the recorder bound in, writing to a temporary folder. The
// tests change owners and pass time by hand, so each number in a record can be worked out from the
// test.
class AutoplayBattleStatsRecorderTest : public ::testing::Test {
protected:
    AutoplayBattleStatsRecorderTest() {
        platform::di::Container& container = _context.Container();
        container.BindInstance(_data);
        container.BindInstance<IBattleSkinsSource>(_skins);
        container.BindInterfacesAndSelfTo<BattleDevAutoplay>().AsSingle();
        // Created with the context and not on first use, so the recorder is already there when a
        // battle begins, before any test asks for it.
        container.BindInterfacesAndSelfTo<AutoplayBattleStatsRecorder>().AsSingle().NonLazy();
        _context.Start();
        _context.Resolve<GameplayDataController>().IncAbsoluteTryNum();
    }
    // The level is unloaded while _level and the context still exist, since members are destroyed
    // only after this body.
    ~AutoplayBattleStatsRecorderTest() override { _context.LevelController.Unload(); }

    // A row of buildings 6 units apart with these owners; the battle starts.
    void Play(const std::vector<PlayerType>& owners) {
        LevelTemplate level;
        level.Name = "row";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        for (std::size_t i = 0; i < owners.size(); ++i) {
            LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            entry.Settings.Name = "b" + std::to_string(i + 1);
            entry.Settings.Position = {6.0f * static_cast<float>(i), 0.0f};
            entry.Settings.PopulationStats.IsOverride = true;
            entry.Settings.PopulationStats.Override = {1.0f, 10, 50};
        }
        // The template holds no owners; they are passed beside it, in the same order as the
        // buildings.
        battle_testing::PlayLevel(_context, _level, level, owners);
    }
    // seconds of battle time pass; nothing else runs.
    void Wait(double seconds) {
        BattleClock& clock = _context.BattleTime();
        const double until = clock.Time() + seconds;
        // The time is a sum of floating-point steps and may end a hair below the target. The small
        // tolerance keeps that from costing one more step.
        while (clock.Time() + 1e-9 < until) {
            clock.Advance();
        }
    }
    // The index is the building's place in the owners given to Play, so At(0) is the building
    // named b1.
    Building& At(int index) { return *_level->CurrentBuildings()[static_cast<std::size_t>(index)]; }
    void Stop(StopType stop) { _context.Resolve<GameplayStateController>().StopGame(stop); }
    AutoplayBattleStatsRecorder& Recorder() { return _context.Resolve<AutoplayBattleStatsRecorder>(); }
    BattleDevAutoplay& Autoplay() { return _context.Resolve<BattleDevAutoplay>(); }
    std::filesystem::path File() const { return _folder.Path() / "autoplay_battles.csv"; }

    // Declared first, because the data folder below takes its path, and so removed last.
    testing_support::TempFolder _folder;
    platform::DataFolder _data{_folder.Path()};
    // The container is handed this object and the data folder, so both stand before the context
    // and outlive it.
    NamedSkins _skins;
    battle_testing::BattleTestContext _context;
    std::unique_ptr<LevelInfo> _level;
};

TEST_F(AutoplayBattleStatsRecorderTest, AWonBattleBecomesOneRecordAfterTheHeaderOfANewFile) {
    Autoplay().Enable();
    Play({PlayerType::Player, PlayerType::Neutral, PlayerType::Second, PlayerType::Third});
    // Each call counts as one fighter produced, whatever its last argument: the two calls with 2
    // give the player 2, not 4.
    _context.Spawner.Spawn(At(0), At(1), 2);
    _context.Spawner.Spawn(At(0), At(1), 2);
    _context.Spawner.Spawn(At(2), At(3), 1);
    Wait(2.0);
    // At 2 seconds the player takes the neutral building, its first capture, and holds two.
    At(1).ChangeOwnerByOccupy(PlayerType::Player);
    Wait(2.0);
    // At 4 seconds the third owner loses its only building and is out, with 4 seconds in game. The
    // second now holds two, the most it reaches.
    At(3).ChangeOwnerByOccupy(PlayerType::Second);
    Wait(2.0);
    // At 6 seconds the second owner loses both buildings and is out. The player has then captured
    // three and holds all four.
    At(2).ChangeOwnerByOccupy(PlayerType::Player);
    At(3).ChangeOwnerByOccupy(PlayerType::Player);
    Wait(1.0);

    Stop(StopType::Win);

    AutoBattlerLevelStateData record = Recorder().LastRecord();
    EXPECT_EQ(record.Id, 1);
    EXPECT_EQ(record.LevelNumber, 1);
    EXPECT_EQ(record.LevelId, "test");
    // The neutral side owned a building too but is not counted as a player.
    EXPECT_EQ(record.PlayersCount, 3);
    EXPECT_EQ(record.StopType, StopType::Win);
    // The second owner outlasted the third, 6 seconds against 4, and is named as the challenger.
    EXPECT_EQ(record.Challenger, PlayerType::Second);
    EXPECT_FLOAT_EQ(record.Duration, 7.0f);
    struct Expected {
        PlayerType owner;
        int place;
        float timeInGame;
        int captured;
        int maxBuildings;
        int produced;
        const char* leader;
    };
    // The columns follow from the steps above: times in game of 7, 6 and 4 seconds give places 1,
    // 2 and 3.
    const Expected expected[] = {
        {PlayerType::Player, 1, 7.0f, 3, 4, 2, "leader_Player"},
        {PlayerType::Second, 2, 6.0f, 1, 2, 1, ""},
        {PlayerType::Third, 3, 4.0f, 0, 1, 0, ""},
    };
    StatsController& stats = _context.Resolve<StatsController>();
    for (const Expected& e : expected) {
        const AutoBattlerLevelStateData::PlayerData& data = record.GetPlayerData(e.owner);
        const std::string name(app::PlayerTypeExtensions::Name(e.owner));
        EXPECT_EQ(data.Place, e.place) << name;
        EXPECT_FLOAT_EQ(data.TimeInGame, e.timeInGame) << name;
        EXPECT_EQ(data.CapturedBuildingsCount, e.captured) << name;
        EXPECT_EQ(data.MaxBuildingsCount, e.maxBuildings) << name;
        EXPECT_EQ(data.ProducedFightersCount, e.produced) << name;
        EXPECT_EQ(data.LeaderSkinId, e.leader) << name;
        EXPECT_EQ(data.BuildingSkinId, "building_" + name);
        // The stat is a float and the record keeps a whole number, so the expected value is
        // rounded to the nearest.
        EXPECT_EQ(data.FightersPopulationLimit,
                  std::lround(stats.GetStat(e.owner, app::EUpgradeType::Limit)));
        EXPECT_FLOAT_EQ(data.FightersProductionSpeed, stats.GetStat(e.owner, app::EUpgradeType::Spawn));
    }
    EXPECT_EQ(record.Players.size(), 4u) << "the neutral side and the three owners, no more";
    // Exactly two lines. The row is formatted again from the record, so this checks that the file
    // holds that record, not how the single columns are written.
    EXPECT_EQ(Lines(File()),
              (std::vector<std::string>{CSVExporter::GetHeader(), CSVExporter::GetRow(record)}));
}

// The player still holds a building when the battle is lost, so a ranking by time in game alone
// would tie it with the second owner, as both last the full 5 seconds.
TEST_F(AutoplayBattleStatsRecorderTest, APlayerWhoLosesHoldingBuildingsRanksBehindTheBotsStillIn) {
    Autoplay().Enable();
    Play({PlayerType::Player, PlayerType::Second, PlayerType::Second, PlayerType::Third});
    Wait(2.0);
    // The third owner loses its only building at 2 seconds, which puts it behind the player.
    At(3).ChangeOwnerByOccupy(PlayerType::Second);
    Wait(3.0);

    Stop(StopType::Lose);

    AutoBattlerLevelStateData record = Recorder().LastRecord();
    EXPECT_EQ(record.GetPlayerData(PlayerType::Second).Place, 1);
    EXPECT_EQ(record.GetPlayerData(PlayerType::Player).Place, 2);
    EXPECT_FLOAT_EQ(record.GetPlayerData(PlayerType::Player).TimeInGame, 5.0f);
    EXPECT_EQ(record.GetPlayerData(PlayerType::Third).Place, 3);
    EXPECT_FLOAT_EQ(record.GetPlayerData(PlayerType::Third).TimeInGame, 2.0f);
    EXPECT_EQ(record.Challenger, PlayerType::Second);
}

TEST_F(AutoplayBattleStatsRecorderTest, AnExistingFileGetsOnlyRowsAndBattlesWithoutAutoplayNone) {
    // The temporary stream closes at the end of this statement, so the line is on disk before any
    // battle is played.
    std::ofstream(File()) << "earlier\n";
    const std::vector<PlayerType> owners{PlayerType::Player, PlayerType::Second};

    Play(owners);
    Stop(StopType::Leave);
    // Read now, because the battles that follow add to the file.
    const std::vector<std::string> withoutAutoplay = Lines(File());
    Autoplay().Enable();
    Play(owners);
    Stop(StopType::Lose);
    // Kept before the next battle, whose record takes the place of this one.
    const std::string first = CSVExporter::GetRow(Recorder().LastRecord());
    Play(owners);
    Stop(StopType::Win);
    const std::string second = CSVExporter::GetRow(Recorder().LastRecord());

    EXPECT_EQ(withoutAutoplay, std::vector<std::string>{"earlier"});
    // No header appears, because the file was there before the first record, and both rows stand
    // after the old line in the order the battles were played.
    EXPECT_EQ(Lines(File()), (std::vector<std::string>{"earlier", first, second}));
}

}  // namespace
}  // namespace brevok::Gameplays
