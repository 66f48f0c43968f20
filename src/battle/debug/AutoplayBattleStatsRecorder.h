// Development runs only: while the battle screen's "autoplay" plays, each battle that stops is
// filled into a record (AutoBattlerLevelStateData) and appended as a row to "autoplay_battles.csv"
// in the data folder, the header first when the file is new. Without a data folder nothing is
// written. What the record holds:
// - the battle: Id (battles started so far), the level number and id and the stage at the start,
//   the owners that held buildings at the start (Players), the result, the challenger (the best
//   placed owner but the player), the duration in battle time;
// - per owner in the battle: its Start, Spawn and Limit stats and skin ids at the start; its place
//   (the winner first on a win; then owners still holding buildings, more buildings first; then
//   those that lost their last one, later first; a player that loses while holding buildings counts
//   as out at the end), its time in game (until it lost its last building, else the duration), the
//   buildings it captured, the most it held at once, and the fighters it put in play;
// - the neutral side's Start stat.
// Counting follows the buildings' owner changes and the spawner's fighters; nothing runs per frame.
// Main thread only.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/debug/AutoBattlerLevelStateData.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
struct DataFolder;
}

namespace brevok::Gameplays {

class BattleClock;
class BattleDevAutoplay;
class BuildingsEventsBus;
class GameplayDataController;
class GameplayStateController;
class IBattleSkinsSource;
class IFightersSpawner;
class ILevelController;
class StatsController;
struct FighterSpawnInfo;

class AutoplayBattleStatsRecorder final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    static constexpr std::string_view FileName = "autoplay_battles.csv";

    using Inject =
        platform::di::Inject<GameplayStateController&, ILevelController&, BuildingsEventsBus&,
                             IFightersSpawner&, BattleClock&, GameplayDataController&, StatsController&,
                             BattleDevAutoplay&, IBattleSkinsSource*, platform::DataFolder*>;
    AutoplayBattleStatsRecorder(GameplayStateController& state, ILevelController& levels,
                                BuildingsEventsBus& buildings, IFightersSpawner& fighters, BattleClock& clock,
                                GameplayDataController& progress, StatsController& stats,
                                BattleDevAutoplay& autoplay, IBattleSkinsSource* skins,
                                platform::DataFolder* data);
    AutoplayBattleStatsRecorder(const AutoplayBattleStatsRecorder&) = delete;
    AutoplayBattleStatsRecorder& operator=(const AutoplayBattleStatsRecorder&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The file rows go to; empty without a data folder.
    [[nodiscard]] std::filesystem::path FilePath() const;
    // The record of the last battle written; empty before the first.
    [[nodiscard]] const AutoBattlerLevelStateData& LastRecord() const { return _record; }

private:
    struct OwnerTally {
        bool InBattle = false;
        int Buildings = 0;
        int MaxBuildings = 0;
        int Captured = 0;
        int Produced = 0;
        // Battle time at which it lost its last building; none while it holds one.
        std::optional<double> OutAt;
    };

    void OnGameStarted();
    void OnGameStopped(StopType stopType);
    void OnOwnerChanged(app::PlayerType newOwner, app::PlayerType oldOwner);
    void OnSpawned(const FighterSpawnInfo& info);
    void FillOwner(app::PlayerType owner);
    void Rank(StopType stopType, double duration);
    void Write();
    [[nodiscard]] OwnerTally& TallyOf(app::PlayerType owner) {
        return _tallies[static_cast<std::size_t>(owner)];
    }

    GameplayStateController& _state;
    ILevelController& _levels;
    BuildingsEventsBus& _buildings;
    IFightersSpawner& _fighters;
    BattleClock& _clock;
    GameplayDataController& _progress;
    StatsController& _stats;
    BattleDevAutoplay& _autoplay;
    IBattleSkinsSource* _skins = nullptr;
    platform::DataFolder* _data = nullptr;
    platform::SubscriptionBag _subscriptions;
    std::array<OwnerTally, app::PlayerTypeExtensions::PLAYERS_COUNT> _tallies{};
    AutoBattlerLevelStateData _starting;
    AutoBattlerLevelStateData _record;
    std::string _levelId;
    bool _running = false;
};

}  // namespace brevok::Gameplays
