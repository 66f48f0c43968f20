// The settings store on SQLite: one file in the data folder, one table key -> type + value.
//
// Every value lives in memory, so a Set is visible at once and never touches the disk; the keys
// changed since the last Save are written by the next Save in one transaction, committed to the
// WAL (synchronous=NORMAL) before Save returns: no wait for the disk, and a committed save
// survives the process being killed. Flush syncs the WAL and checkpoints it into the file, so the
// data also survives a power loss; the app flushes on pause, on going to the background and at
// quit. A Save that fails (disk full, file locked by another process) is logged and keeps those
// keys pending, so the next Save writes them again.
// A damaged store file (SQLite finds it corrupt or not a database, or its table is not ours) is
// logged, renamed to "<file>.bad-N" and replaced by a fresh one. A file the store may not open,
// read or write, or whose journal it cannot write, is never moved nor changed: the store runs
// without saving, values in memory for this run only, and logs so. The destructor flushes.
// Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "platform/store/ISettingsStore.h"
#include "platform/store/detail/SettingValues.h"

namespace platform {
namespace detail {
struct SqliteDatabase;
struct SqliteError;
}  // namespace detail

class SqliteSettingsStore final : public ISettingsStore {
public:
    // The store's file name inside the data folder.
    static constexpr std::string_view FileName = "settings.db";

    // Opens or creates the store in file (SafeJoin(dataFolder, FileName)) and reads every value.
    explicit SqliteSettingsStore(std::filesystem::path file);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Commits the pending keys in one transaction; does nothing when none are pending.
    void Save() override;
    // Saves, then syncs every commit to the device (a full WAL checkpoint).
    void Flush() override;

    // A testing aid for interrupted saves: the process ends with SIGKILL right after the first
    // commit that writes key, as a kill by the system would leave it.
    void KillAfterCommitOf(std::string key) { _killAfterCommitOf = std::move(key); }

    // False once the store fell back to memory only.
    [[nodiscard]] bool IsPersistent() const { return _database != nullptr; }

private:
    void Open();
    void MarkDirty(std::string_view key);
    bool WritePending(detail::SqliteError& error);

    std::filesystem::path _file;
    std::unique_ptr<detail::SqliteDatabase> _database;
    detail::SettingValues _values;
    std::unordered_set<std::string, detail::StringViewHash, std::equal_to<>> _dirty;
    bool _clearPending = false;
    std::string _killAfterCommitOf;
};

}  // namespace platform
