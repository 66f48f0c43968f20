// PvP opponents at scale: 500 and 10,000 opponents spread evenly over the five leagues.
// "LeagueData" is one league's leaderboard rows, sorted and numbered: "reference" groups every
// opponent by league in one pass and sorts the league's bucket; "ours" is PvpLeaderboardController,
// which scans the whole database for each league question (count, fill or trim, pin, rows). The
// league asked holds exactly its 9 opponents, so nothing is generated or trimmed.
// "SimulatorPass" is one background pass over league 2 with every opponent rested and playing, no
// league crossing followed and no save: "reference" groups by league once and plays the bucket in
// place; "ours" is PvpEnemiesGamesSimulator over the database.
// "SaveOpponents" writes 10,000 opponents: "reference" overwrites the file in place; "ours" writes a
// temporary file and renames it over the old one (without a sync, as after each change).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/project/AppStateHandler.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/database/PvpEnemiesGameDataController.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulator.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leaderboard/PvpLeaderboardController.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/names/PvpPlayersNamesGenerator.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"

namespace {

using namespace brevok::Pvp;

// Must equal the number of entries in LeagueConfigs below; it also sizes the buckets of
// GroupByLeague.
constexpr int Leagues = 5;
// Counted from 0, so this is the middle league, with two leagues on either side for the other
// opponents.
constexpr int AskedLeague = 2;

class Availability final : public IPvpAvailability {
public:
    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] bool IsForceAvailable() const override { return false; }
    void SetForceAvailable(bool) override {}
    void CheckAvailableState(bool) override {}
};

// The score stays at 300 whatever is lost, so the player's side is the same in each pass.
class Score final : public IPvpPlayerScore {
public:
    [[nodiscard]] int Amount() const override { return 300; }
    void Lose(int) override {}
};

std::filesystem::path MakeFolder() {
    // mkdtemp replaces the six X characters in this buffer with the name of the folder it creates,
    // so the string must be mutable and is itself the result.
    std::string pattern = (std::filesystem::temp_directory_path() / "brevok-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::filesystem::temp_directory_path();
    }
    return pattern;
}

PvpLeagueConfig League(int toLeague, int toLeave) {
    PvpLeagueConfig league;
    league.SetBalance({toLeague, toLeave}, {});
    return league;
}

// The PvP database and its league services over a temporary folder, filled with count opponents:
// league 2 holds exactly 9 for LeagueData, or a fifth of all for the simulator.
class World {
public:
    // The configs are filled in before the opponents are added, because the loop asks leagues for
    // score thresholds. The body runs after all members have been built, so the services already
    // exist while their configs are being set.
    World(int count, bool crowdAskedLeague) : _folder(MakeFolder()) {
        platform::Log::SetQuiet(true);
        leaguesConfig.LeagueConfigs = {League(0, 0), League(1000, 0), League(1000, 0), League(1000, 0),
                                       League(1000, 1000)};
        namesConfig.GenerateDefaultNicknameProbability = 1.0f;
        // Games never cross a league border from the middle of a league.
        rewards.SetBalance({{1.0f, 1.0f}, {1, 3}}, {{1.0f, 1.0f}, {-2, 0}});
        // With both ends of the delay at zero the required rest is zero, and a fight probability
        // of 1 turns no opponent away. Each pass therefore plays the whole league, and its cost
        // depends on the league's size instead of on elapsed time.
        simulatorConfig.SimulateFightsDelay = {0.0f, 0.0f};
        simulatorConfig.FightProbability = 1.0f;
        // The first opponents go to the asked league: 100 of 500 or 2,000 of 10,000 for the
        // simulator, otherwise 9, one fewer than the 10 given to leaderboardConfig.
        const int asked = crowdAskedLeague ? count / Leagues : 9;
        for (int i = 0; i < count; ++i) {
            // The rest rotate over the other four leagues. The remainder of i by 4 is used as it
            // is below the asked league and raised by one from there on, which skips league 2: i =
            // 9 gives 1, while i = 10 gives 2 and becomes 3.
            const int league =
                i < asked ? AskedLeague
                          : (i % (Leagues - 1) < AskedLeague ? i % (Leagues - 1) : i % (Leagues - 1) + 1);
            PvpEnemyModel enemy;
            enemy.Id = data.GetNewEnemyId();
            enemy.Nickname = "Opponent" + std::to_string(enemy.Id);
            // Puts the opponent 400 to 599 points above its league's threshold, away from the
            // lower border; i = 250 gets 450. Scores repeat every 200 opponents, so large leagues
            // contain ties.
            enemy.Score = leagues.NeedScoreForLeague(league) + 400 + i % 200;
            data.AddNewEnemy(std::move(enemy));
        }
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Members are built in the order of declaration, and many initialisers below take earlier
    // members: files needs _folder, data needs files, store, random, leagues and appState, and
    // simulator needs almost everything. Moving one above something it takes would hand over an
    // object that is not built yet.
    std::filesystem::path _folder;
    PvpFilesLocation files{_folder, _folder};
    platform::InMemorySettingsStore store;
    platform::Clock clock;
    // No benchmark here steps this loop; it exists because other services are constructed with it.
    platform::FrameLoop loop{clock};
    app::AppStateHandler appState{loop};
    PvpTools tools;
    // A fixed start value instead of the current time, so runs do not begin from different random
    // states.
    PvpRandom random = PvpRandom::FromTicks(0);
    PvpLeaguesConfig leaguesConfig;
    PvpLeaguesController leagues{leaguesConfig};
    PvpPlayersNamesConfig namesConfig;
    PvpPlayersNamesGenerator names{namesConfig, files, random};
    PvpRewardsMetaConfigs rewards;
    PvpEnemiesDataController data{files, store, random, leagues, appState};
    PvpEnemiesController enemies{data, leagues, names, random, tools};
    PvpEnemiesGameDataController games{data, leagues, random, rewards, tools};
    PvpLeaderboardsConfig leaderboardConfig{10};
    PvpLeaderboardController leaderboard{leaderboardConfig, enemies, leagues};
    Availability availability;
    Score score;
    platform::SignalService signals{clock};
    brevok::Gameplays::EventUIDispatcher ui{signals};
    brevok::Gameplays::BattleClock battleClock{loop};
    brevok::Gameplays::GameplayStateController gameplay{ui, loop, battleClock};
    PvpPlayerDataController player{store, names, namesConfig, tools};
    PvpPlayerLeagueController playerLeague{score, player, leagues};
    PvpEnemiesGamesSimulatorConfig simulatorConfig;
    PvpEnemiesGamesSimulator simulator{simulatorConfig, availability, gameplay, playerLeague, enemies, data,
                                       games,           leagues,      random,   tools,        loop};
};

// One pass over all opponents into one bucket per league.
std::array<std::vector<PvpEnemyModel*>, Leagues> GroupByLeague(std::vector<PvpEnemyModel>& all,
                                                               const PvpLeaguesController& leagues) {
    std::array<std::vector<PvpEnemyModel*>, Leagues> buckets;
    for (PvpEnemyModel& enemy : all) {
        // The clamp keeps the bucket index within 0 to 4 whatever league the controller returns.
        const int league = std::clamp(leagues.GetLeague(enemy.Score), 0, Leagues - 1);
        // The buckets point into the caller's vector, so changes made through them reach the
        // opponents themselves. The pointers stay valid only while that vector is not resized.
        buckets[static_cast<std::size_t>(league)].push_back(&enemy);
    }
    return buckets;
}

void BM_LeagueDataReference(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), false);
    // A copy made outside the timed loop, so the reference walks a plain vector and leaves the
    // database alone.
    std::vector<PvpEnemyModel> all = world.data.Model().Enemies();
    std::vector<PvpLeaderboardItemData> rows;
    for (auto _ : state) {
        const auto buckets = GroupByLeague(all, world.leagues);
        // Clearing keeps the capacity, so after the first iteration the row vector itself no
        // longer has to grow.
        rows.clear();
        const int threshold = world.leagues.NeedScoreForLeague(AskedLeague);
        for (const PvpEnemyModel* enemy : buckets[AskedLeague]) {
            // The fourth value is the score within the league, such as 403 for the opponent with i
            // = 3. The place starts at -1 because it is known only after sorting.
            rows.push_back({enemy->Nickname, enemy->Score, AskedLeague, enemy->Score - threshold,
                            enemy->LastGameTime, ELeaderboardPlayerType::OTHER, -1});
        }
        // The controller's own sort, so the order follows the same rule as its SortRows. Places
        // are given afterwards and count from 0.
        PvpLeaderboardController::SortRows(rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].Place = static_cast<int>(i);
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_LeagueDataReference)->Name("PvpLeagueData/reference")->Arg(500)->Arg(10000);

void BM_LeagueDataOurs(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), false);
    std::vector<PvpLeaderboardItemData> rows;
    for (auto _ : state) {
        rows.clear();
        // The same rows vector is cleared and refilled each time, as in the reference, so both
        // reuse its storage.
        world.leaderboard.GetLeagueData(rows, AskedLeague, true, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_LeagueDataOurs)->Name("PvpLeagueData/ours")->Arg(500)->Arg(10000);

void BM_SimulatorPassReference(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), true);
    std::vector<PvpEnemyModel> all = world.data.Model().Enemies();
    PvpRandom random = PvpRandom::FromTicks(0);
    for (auto _ : state) {
        // Grouping is repeated in each iteration and is part of the measured pass, since the games
        // below change the scores it depends on.
        const auto buckets = GroupByLeague(all, world.leagues);
        // Read once per pass, so all games of one pass carry the same time.
        const std::int64_t now = world.tools.CurrentTimeInTicks();
        // One rest time is drawn for the whole pass, in seconds, and converted to ticks. With the
        // delay set by World it comes out as 0, so even an opponent that played at this very tick
        // is not held back.
        const auto rest =
            static_cast<std::int64_t>(random.NextFloat(world.simulatorConfig.SimulateFightsDelay) *
                                      static_cast<float>(PvpTools::TicksPerSecond));
        for (PvpEnemyModel* enemy : buckets[AskedLeague]) {
            // The probability is drawn only for opponents that have rested, because the second
            // condition is not evaluated when the first one holds.
            if (now - enemy->LastGameTime < rest ||
                random.NextFloat() > world.simulatorConfig.FightProbability) {
                continue;
            }
            const bool win = random.NextFloat() <= world.simulatorConfig.WinProbability;
            const glm::ivec2 range =
                win ? world.rewards.RewardsForWin().Scores : world.rewards.RewardsForLose().Scores;
            // The draw's sign is dropped and the outcome sets it again, because the range for a
            // loss is already negative: a draw of -2 becomes 2 and then takes 2 points away, while
            // a win drawing 3 adds 3. The score stops at 0.
            enemy->Score = std::max(0, enemy->Score + (win ? 1 : -1) * std::abs(random.NextInt(range)));
            enemy->GamesCount += 1;
            enemy->LastGameTime = now;
        }
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_SimulatorPassReference)->Name("PvpSimulatorPass/reference")->Arg(500)->Arg(10000);

void BM_SimulatorPassOurs(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), true);
    // The player's league service is set up before the first pass and disposed after the last,
    // both outside the timed loop.
    world.playerLeague.Initialize();
    for (auto _ : state) {
        // Results accumulate in the database from one iteration to the next, as they do in the
        // reference's copy.
        benchmark::DoNotOptimize(world.simulator.SimulateLeague(AskedLeague, true));
    }
    world.playerLeague.Dispose();
}
BENCHMARK(BM_SimulatorPassOurs)->Name("PvpSimulatorPass/ours")->Arg(500)->Arg(10000);

void BM_SaveOpponentsReference(benchmark::State& state) {
    World world(10000, false);
    const std::filesystem::path path = world.data.FilePath();
    for (auto _ : state) {
        // Opening with trunc empties the existing file at once, so until the write finishes the
        // old contents are gone and the new ones incomplete.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // The JSON text is built inside the loop, so the time covers serialising as well as
        // writing.
        out << world.data.Model().ToJson();
        // Closing flushes the buffered data and records a failure in the stream state, so good()
        // below also covers the last bytes.
        out.close();
        benchmark::DoNotOptimize(out.good());
    }
}
BENCHMARK(BM_SaveOpponentsReference)->Name("PvpSaveOpponents/10000/reference");

void BM_SaveOpponentsOurs(benchmark::State& state) {
    World world(10000, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.data.Save());
    }
}
BENCHMARK(BM_SaveOpponentsOurs)->Name("PvpSaveOpponents/10000/ours");

}  // namespace
