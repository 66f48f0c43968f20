/*
 * Tallies each owner's buildings, captures and spawned fighters while a battle runs, and writes
 * one CSV row at its end if the development autoplay is on. GameStarted clears the tallies and
 * stores the level, stats and skins in a starting snapshot. Owner changes and spawns then update
 * the tallies. GameStopped copies the snapshot, adds the tallies, ranks the owners and appends the
 * row. Events that arrive outside a running battle are ignored.
 */
#include "battle/debug/AutoplayBattleStatsRecorder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "app/types/EUpgradeType.h"
#include "battle/buildings/Building.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/debug/CSVExporter.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/IFightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/StatsController.h"
#include "platform/core/Log.h"
#include "platform/runner/App.h"

namespace brevok::Gameplays {

// skins and data may be null: without skins the skin ids stay empty, and without a data folder no
// row is written.
AutoplayBattleStatsRecorder::AutoplayBattleStatsRecorder(
    GameplayStateController& state, ILevelController& levels, BuildingsEventsBus& buildings,
    IFightersSpawner& fighters, BattleClock& clock, GameplayDataController& progress, StatsController& stats,
    BattleDevAutoplay& autoplay, IBattleSkinsSource* skins, platform::DataFolder* data)
    : _state(state),
      _levels(levels),
      _buildings(buildings),
      _fighters(fighters),
      _clock(clock),
      _progress(progress),
      _stats(stats),
      _autoplay(autoplay),
      _skins(skins),
      _data(data) {}

void AutoplayBattleStatsRecorder::Initialize() {
    // The id outlives a battle, so a restart with no level change in between still has it.
    _subscriptions.Add(_levels.LevelChanged, [this](const std::string& id, LevelInfo&) { _levelId = id; });
    _subscriptions.Add(_state.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_state.GameStopped, [this](StopType stopType) { OnGameStopped(stopType); });
    _subscriptions.Add(_buildings.BuildingOwnerChanged,
                       [this](Building&, app::PlayerType newOwner, app::PlayerType oldOwner) {
                           OnOwnerChanged(newOwner, oldOwner);
                       });
    _subscriptions.Add(_fighters.Spawned, [this](const FighterSpawnInfo& info) { OnSpawned(info); });
}

void AutoplayBattleStatsRecorder::Dispose() {
    _subscriptions.Clear();
}

std::filesystem::path AutoplayBattleStatsRecorder::FilePath() const {
    if (_data == nullptr || _data->path.empty()) {
        // An empty path is how Write learns that there is nowhere to write.
        return {};
    }
    return _data->path / FileName;
}

void AutoplayBattleStatsRecorder::OnGameStarted() {
    _running = true;
    _tallies = {};
    _starting = AutoBattlerLevelStateData{};
    _starting.Id = _progress.AbsoluteTryNum();
    _starting.LevelNumber = _progress.AbsoluteLevelNum();
    const LevelInfo* level = _levels.CurrentLevel();
    if (level != nullptr) {
        _starting.LevelId = _levelId.empty() ? level->Name() : _levelId;
        _starting.StageId = level->CurrentStageIndex();
        for (const Building* building : level->CurrentBuildings()) {
            OwnerTally& tally = TallyOf(building->Owner());
            tally.InBattle = true;
            // The increment runs first, so the peak follows the count: after an owner's third
            // building both are 3. Buildings held at the start do not count as captures.
            tally.MaxBuildings = ++tally.Buildings;
        }
    }
    // Neutral gets its entry first, whether or not it holds a building, and is left out of
    // PlayersCount. Its place stays 0, as Rank skips it.
    FillOwner(app::PlayerType::Neutral);
    for (const app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        if (owner != app::PlayerType::Neutral && TallyOf(owner).InBattle) {
            ++_starting.PlayersCount;
            FillOwner(owner);
        }
    }
}

void AutoplayBattleStatsRecorder::FillOwner(app::PlayerType owner) {
    AutoBattlerLevelStateData::PlayerData& data = _starting.GetPlayerData(owner);
    // Stats are floats; lround takes the nearest whole number, where a bare cast would turn 9.99
    // into 9.
    data.FightersPopulationStart =
        static_cast<int>(std::lround(_stats.GetStat(owner, app::EUpgradeType::Start)));
    data.FightersProductionSpeed = _stats.GetStat(owner, app::EUpgradeType::Spawn);
    data.FightersPopulationLimit =
        static_cast<int>(std::lround(_stats.GetStat(owner, app::EUpgradeType::Limit)));
    if (_skins == nullptr || owner == app::PlayerType::Neutral) {
        return;
    }
    BattleSkinLook skins = _skins->GetSkinLook(owner);
    data.LeaderSkinId = std::move(skins.LeaderSkin);
    data.BuildingSkinId = std::move(skins.BuildingSkin);
    data.FighterSkinId = std::move(skins.FighterSkin);
}

void AutoplayBattleStatsRecorder::OnOwnerChanged(app::PlayerType newOwner, app::PlayerType oldOwner) {
    // A change to the same owner would otherwise count as a capture.
    if (!_running || newOwner == oldOwner) {
        return;
    }
    OwnerTally& lost = TallyOf(oldOwner);
    // The floor at 0 covers an owner who loses a building that was never tallied.
    lost.Buildings = std::max(0, lost.Buildings - 1);
    // The out time is set when the last building goes, and a time already set is kept.
    if (lost.Buildings == 0 && !lost.OutAt) {
        lost.OutAt = _clock.Time();
    }
    OwnerTally& gained = TallyOf(newOwner);
    gained.InBattle = true;
    ++gained.Captured;
    // Holding 2 with a peak of 3, an owner who captures one has 3 and the peak stays; the next
    // capture makes both 4.
    gained.MaxBuildings = std::max(gained.MaxBuildings, ++gained.Buildings);
    // A capture brings an eliminated owner back in, so a later elimination records its own time.
    gained.OutAt.reset();
}

void AutoplayBattleStatsRecorder::OnSpawned(const FighterSpawnInfo& info) {
    if (_running) {
        ++TallyOf(info.Owner).Produced;
    }
}

void AutoplayBattleStatsRecorder::OnGameStopped(StopType stopType) {
    if (!_running) {
        return;
    }
    // Cleared before the autoplay check, so the battle is closed either way and a second stop
    // writes no second row.
    _running = false;
    // Tallies are kept with autoplay off too, so switching it on in mid-battle still gives a full
    // record.
    if (!_autoplay.IsEnabled()) {
        return;
    }
    const double duration = _clock.Time();
    // The snapshot holds the stats as they were at the start; the lines below add only what the
    // battle itself produced.
    _record = _starting;
    _record.StopType = stopType;
    _record.Duration = static_cast<float>(duration);
    for (const app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        const OwnerTally& tally = TallyOf(owner);
        if (owner == app::PlayerType::Neutral || !tally.InBattle) {
            continue;
        }
        AutoBattlerLevelStateData::PlayerData& data = _record.GetPlayerData(owner);
        // An owner never eliminated, or back in at the end, is credited with the whole duration.
        data.TimeInGame = static_cast<float>(tally.OutAt.value_or(duration));
        data.CapturedBuildingsCount = tally.Captured;
        data.BuildingsCount = tally.Buildings;
        data.MaxBuildingsCount = tally.MaxBuildings;
        data.ProducedFightersCount = tally.Produced;
    }
    Rank(stopType, duration);
    Write();
}

void AutoplayBattleStatsRecorder::Rank(StopType stopType, double duration) {
    OwnerTally& player = TallyOf(app::PlayerType::Player);
    // A player who loses while still holding buildings is marked out at the final moment. That
    // places them behind the owners still in, but ahead of those eliminated earlier.
    if (stopType == StopType::Lose && player.InBattle && !player.OutAt) {
        player.OutAt = duration;
    }
    std::vector<app::PlayerType> order;
    for (const app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        if (owner != app::PlayerType::Neutral && TallyOf(owner).InBattle) {
            order.push_back(owner);
        }
    }
    // On a win the player comes first whatever the tallies say. Otherwise owners still in precede
    // those who are out. The first group is ordered by buildings held, the second by who lasted
    // longer: out at 90 s ranks above out at 60 s.
    const auto ahead = [&](app::PlayerType a, app::PlayerType b) {
        if (stopType == StopType::Win && (a == app::PlayerType::Player || b == app::PlayerType::Player)) {
            return a == app::PlayerType::Player;
        }
        const OwnerTally& left = TallyOf(a);
        const OwnerTally& right = TallyOf(b);
        if (left.OutAt.has_value() != right.OutAt.has_value()) {
            return !left.OutAt.has_value();
        }
        if (!left.OutAt) {
            return left.Buildings > right.Buildings;
        }
        return *left.OutAt > *right.OutAt;
    };
    // The stable sort leaves tied owners in the order of ALL_PLAYERS, so equal tallies give the
    // same places on every run.
    std::stable_sort(order.begin(), order.end(), ahead);
    _record.Challenger = app::PlayerType::Neutral;
    for (std::size_t i = 0; i < order.size(); ++i) {
        _record.GetPlayerData(order[i]).Place = static_cast<int>(i) + 1;
        // The challenger is the best placed owner other than the player; it stays Neutral when the
        // player was alone.
        if (_record.Challenger == app::PlayerType::Neutral && order[i] != app::PlayerType::Player) {
            _record.Challenger = order[i];
        }
    }
}

void AutoplayBattleStatsRecorder::Write() {
    const std::filesystem::path file = FilePath();
    if (file.empty()) {
        platform::Log::Warning("AutoplayBattleStatsRecorder", "Write",
                               fmt::format("no data folder: battle {} is not written", _record.Id));
        return;
    }
    std::error_code error;
    const bool isNew = !std::filesystem::exists(file, error);
    // The file is created only when missing, so later battles add their rows to the same one. If
    // creation fails, this battle's row is dropped.
    if (isNew && !CSVExporter::CreateCSV(file)) {
        return;
    }
    if (CSVExporter::ExportToCSV(_record, file)) {
        platform::Log::Info("AutoplayBattleStatsRecorder", "Write",
                            fmt::format("battle {} ({}, {:.1f} s) appended to {}", _record.Id,
                                        _record.LevelId, _record.Duration, file.string()));
    }
}

}  // namespace brevok::Gameplays
