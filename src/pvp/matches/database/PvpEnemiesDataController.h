// Owns the opponents' database and its file "pvp_enemies.json" in the data folder, and the
// database's identity "pvp_database_id". It loads once (at initialisation or at the first use).
// Every change that must survive a killed app is written at once with Save: the whole database goes
// to a temporary file that is then renamed over the old one, so a crash mid-write leaves the old
// file whole. It also saves when the app goes to the background and at dispose. A file that does not
// parse is logged and replaced by an empty database with a new id. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "pvp/matches/database/PvpEnemyModel.h"

namespace platform {
class ISettingsStore;
}
namespace app {
class AppStateHandler;
}

namespace brevok::Pvp {

class PvpRandom;
class PvpLeaguesController;

// Where the PvP files live: the app's data folder and the assets folder (built-in resources).
struct PvpFilesLocation {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetsFolder;
};

class PvpEnemiesDataController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* FileName = "pvp_enemies.json";
    static constexpr const char* DatabaseIdKey = "pvp_database_id";

    using Inject = platform::di::Inject<const PvpFilesLocation&, platform::ISettingsStore&, PvpRandom&,
                                        PvpLeaguesController&, app::AppStateHandler&>;
    PvpEnemiesDataController(const PvpFilesLocation& files, platform::ISettingsStore& store,
                             PvpRandom& random, PvpLeaguesController& leagues,
                             app::AppStateHandler& appState);
    PvpEnemiesDataController(const PvpEnemiesDataController&) = delete;
    PvpEnemiesDataController& operator=(const PvpEnemiesDataController&) = delete;

    void Initialize() override;
    // Saves, then stops listening for pauses.
    void Dispose() override;

    [[nodiscard]] int DatabaseId();
    // Appends every opponent whose score's league is league, in database order.
    void GetEnemiesByLeague(std::vector<PvpEnemyModel>& result, int league);
    [[nodiscard]] int EnemiesInLeagueCount(int league);
    // The opponent with id and its index; false (logged, an empty record and index 0) when none.
    bool TryGetEnemyModel(int id, PvpEnemyModel& enemy, int& index);
    // Replaces the stored record with enemy's id; false (logged) when there is none.
    bool TryChangeEnemy(const PvpEnemyModel& enemy);
    void AddNewEnemy(PvpEnemyModel enemy);
    [[nodiscard]] int GetNewEnemyId();
    // Removes the opponent; an id not in the database is a caller mistake and throws.
    void RemoveEnemy(int id);
    [[nodiscard]] int Count();
    [[nodiscard]] const PvpEnemiesModel& Model();

    // Writes the database to a temporary file and renames it over the file; false (logged) when the
    // write failed, the old file then untouched. With sync the new file reaches the disk before the
    // rename (at pause and dispose); without it a killed app still finds the file whole.
    bool Save(bool sync = false);
    [[nodiscard]] std::filesystem::path FilePath() const;

private:
    void EnsureLoaded();
    bool TryLoadData();
    // The index of id, or -1.
    [[nodiscard]] int FindIndex(int id) const;

    const PvpFilesLocation& _files;
    platform::ISettingsStore& _store;
    PvpRandom& _random;
    PvpLeaguesController& _leagues;
    app::AppStateHandler& _appState;
    PvpEnemiesModel _model;
    platform::SubscriptionId _pause = 0;
    int _databaseId = 0;
    bool _loaded = false;
    bool _orderedById = true;
};

}  // namespace brevok::Pvp
