/*
 * Keeps all opponents in memory and answers lookups, league queries and edits from that list,
 * loading it on the first use. A league is not stored: it is worked out from the score on each
 * query, so changing a score can move an opponent. Lookups by id go through FindIndex, which picks
 * a binary or a linear search by a flag that loading sets and AddNewEnemy can clear. Edits touch
 * memory alone; Save turns the whole list into text and replaces the file.
 */
#include "pvp/matches/database/PvpEnemiesDataController.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/project/AppStateHandler.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp {

namespace {

constexpr const char* ClassName = "PvpEnemiesDataController";

// Creates or truncates the file and writes all of text, returning the system's message in error on
// failure. Each message is taken before the descriptor is closed, because close may overwrite
// errno.
bool WriteWhole(const std::filesystem::path& path, const std::string& text, bool sync, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    // A write may accept only part of the data, so the loop goes on from where it stopped: if 4096
    // of 10000 bytes were taken, the next call starts at offset 4096 with 5904 left.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (sync && ::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // Some write errors are reported only at close, so its result counts as part of the write.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

PvpEnemiesDataController::PvpEnemiesDataController(const PvpFilesLocation& files,
                                                   platform::ISettingsStore& store, PvpRandom& random,
                                                   PvpLeaguesController& leagues,
                                                   app::AppStateHandler& appState)
    : _files(files), _store(store), _random(random), _leagues(leagues), _appState(appState) {}

void PvpEnemiesDataController::Initialize() {
    EnsureLoaded();
    _pause = _appState.PauseChanged.Subscribe([this](bool paused) {
        if (paused) {
            Save(true);
        }
    });
}

void PvpEnemiesDataController::Dispose() {
    // Id 0 means no subscription; resetting it makes a second Dispose skip the unsubscribe.
    if (_pause != 0) {
        _appState.PauseChanged.Unsubscribe(_pause);
        _pause = 0;
    }
    // Without this check Save would load the database through EnsureLoaded just to write it back.
    if (_loaded) {
        Save(true);
    }
}

std::filesystem::path PvpEnemiesDataController::FilePath() const {
    return _files.DataFolder / FileName;
}

void PvpEnemiesDataController::EnsureLoaded() {
    if (_loaded) {
        return;
    }
    // Set before the attempt, so a failed load is not tried again on every call; the session goes
    // on with an empty list.
    _loaded = true;
    const bool loaded = TryLoadData();
    // The stored identity is kept only when the file was read and the key exists. A missing, empty
    // or unreadable file, or a missing key, gives the database a newly drawn id, which is stored
    // at once.
    if (loaded && _store.HasKey(DatabaseIdKey)) {
        _databaseId = _store.GetInt(DatabaseIdKey);
    } else {
        _databaseId = _random.NextInt(214748364, 2147483647);
        _store.SetInt(DatabaseIdKey, _databaseId);
        _store.Save();
    }
    if (!loaded) {
        // Drops whatever a failed parse may have left in the model.
        _model.Clear();
    }
    const std::vector<PvpEnemyModel>& enemies = _model.Enemies();
    // True only for strictly rising ids. The list 3, 5, 5 passes the sort check but fails the
    // second one; in a sorted list equal ids are neighbours, so comparing adjacent pairs finds
    // every duplicate.
    _orderedById =
        std::is_sorted(enemies.begin(), enemies.end(),
                       [](const PvpEnemyModel& a, const PvpEnemyModel& b) { return a.Id < b.Id; }) &&
        std::adjacent_find(enemies.begin(), enemies.end(),
                           [](const PvpEnemyModel& a, const PvpEnemyModel& b) { return a.Id == b.Id; }) ==
            enemies.end();
}

bool PvpEnemiesDataController::TryLoadData() {
    std::error_code ec;
    const std::filesystem::path path = FilePath();
    // A missing file is a normal start and is not logged. With the error code overload a failed
    // check also ends here instead of throwing.
    if (!std::filesystem::exists(path, ec)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::Log::Error(ClassName, "TryLoadData", "[the file cannot be opened]");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty()) {
        return false;
    }
    std::string error;
    if (!_model.TryParse(text.str(), error)) {
        platform::Log::Error(ClassName, "TryLoadData", fmt::format("[{}]", error));
        return false;
    }
    return true;
}

bool PvpEnemiesDataController::Save(bool sync) {
    EnsureLoaded();
    const std::filesystem::path path = FilePath();
    // The temporary file sits beside the real one because rename can replace a file in one step
    // only within the same file system.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::string error;
    if (!WriteWhole(temporary, _model.ToJson(), sync, error)) {
        platform::Log::Error(ClassName, "Save", fmt::format("{}: {}", temporary.string(), error));
        // Clean-up is best effort: the error code overload keeps a failed removal from throwing
        // out of Save.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        platform::Log::Error(ClassName, "Save", fmt::format("{}: {}", path.string(), std::strerror(errno)));
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

int PvpEnemiesDataController::DatabaseId() {
    EnsureLoaded();
    return _databaseId;
}

void PvpEnemiesDataController::GetEnemiesByLeague(std::vector<PvpEnemyModel>& result, int league) {
    EnsureLoaded();
    for (const PvpEnemyModel& enemy : _model.Enemies()) {
        if (_leagues.GetLeague(enemy.Score) == league) {
            result.push_back(enemy);
        }
    }
}

int PvpEnemiesDataController::EnemiesInLeagueCount(int league) {
    EnsureLoaded();
    int count = 0;
    for (const PvpEnemyModel& enemy : _model.Enemies()) {
        if (_leagues.GetLeague(enemy.Score) == league) {
            ++count;
        }
    }
    return count;
}

// Does not load by itself, so callers run EnsureLoaded first.
int PvpEnemiesDataController::FindIndex(int id) const {
    const std::vector<PvpEnemyModel>& enemies = _model.Enemies();
    // New opponents get rising ids and are appended, so the list is ordered by id unless a file
    // said otherwise.
    if (_orderedById) {
        // Finds the first id not below the wanted one, which still has to be compared: among 2, 5
        // and 9, a search for 6 stops at 9 and gives -1.
        const auto it =
            std::lower_bound(enemies.begin(), enemies.end(), id,
                             [](const PvpEnemyModel& enemy, int value) { return enemy.Id < value; });
        return it != enemies.end() && it->Id == id ? static_cast<int>(it - enemies.begin()) : -1;
    }
    // With repeated ids this returns the first match.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool PvpEnemiesDataController::TryGetEnemyModel(int id, PvpEnemyModel& enemy, int& index) {
    EnsureLoaded();
    if (const int found = FindIndex(id); found >= 0) {
        enemy = _model[found];
        index = found;
        return true;
    }
    platform::Log::Write(
        platform::LogLevel::Warning,
        fmt::format("PvpEnemiesDataController->TryGetEnemyModel->enemyId can't be found=[{}]", id));
    enemy = PvpEnemyModel{};
    index = 0;
    return false;
}

bool PvpEnemiesDataController::TryChangeEnemy(const PvpEnemyModel& enemy) {
    PvpEnemyModel found;
    int index = 0;
    // Used for its load and its index; the copy in found is not read. An unknown id logs two
    // warnings, one from the lookup and one from here.
    if (!TryGetEnemyModel(enemy.Id, found, index)) {
        platform::Log::Write(
            platform::LogLevel::Warning,
            fmt::format("PvpEnemiesDataController->TryChangeEnemy->enemyId can't be changed=[{}]", enemy.Id));
        return false;
    }
    // The whole record is replaced, so the caller must pass every field, not just the changed
    // ones. The id is the same as before, which keeps the id order intact.
    _model[index] = enemy;
    return true;
}

void PvpEnemiesDataController::AddNewEnemy(PvpEnemyModel enemy) {
    EnsureLoaded();
    // Compares with the last record before appending: after a last id of 7, adding 8 keeps the
    // binary search, while 7 or 4 turns it off. Nothing turns it on again afterwards, not even
    // removing the record.
    if (_model.Count() > 0 && _model[_model.Count() - 1].Id >= enemy.Id) {
        _orderedById = false;
    }
    _model.Add(std::move(enemy));
}

int PvpEnemiesDataController::GetNewEnemyId() {
    EnsureLoaded();
    return _model.GetNewEnemyId();
}

void PvpEnemiesDataController::RemoveEnemy(int id) {
    EnsureLoaded();
    if (const int found = FindIndex(id); found >= 0) {
        _model.RemoveAt(found);
        return;
    }
    throw std::invalid_argument(std::to_string(id));
}

int PvpEnemiesDataController::Count() {
    EnsureLoaded();
    return _model.Count();
}

// Hands out the live list, so later edits show through the reference.
const PvpEnemiesModel& PvpEnemiesDataController::Model() {
    EnsureLoaded();
    return _model;
}

}  // namespace brevok::Pvp
