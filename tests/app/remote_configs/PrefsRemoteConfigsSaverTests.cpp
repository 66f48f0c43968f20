/*
 * Checks that the copies of one fetch are stored together or not at all. The first test counts
 * saves on a counting store. The second makes a real SQLite file refuse one row in the middle of a
 * save, then reopens the file to see what survived.
 */
#include "app/remote_configs/PrefsRemoteConfigsSaver.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "app/remote_configs/PrefsRemoteConfigsLoader.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/LogCapture.h"
#include "support/SaveCountingStore.h"
#include "support/TempFolder.h"

namespace Quenby::RemoteConfigs {
namespace {

const char* const Ids[] = {"ui", "meta", "balance"};

RemoteConfigsStorage StorageOf(int fetch) {
    RemoteConfigsStorage storage;
    storage.IntElements = {{"fetch", fetch}};
    return storage;
}

// The copies of one fetch, every storage holding the fetch's number.
std::vector<RemoteConfigsCopy> CopiesOf(const RemoteConfigsStorage& storage) {
    std::vector<RemoteConfigsCopy> copies;
    for (const char* id : Ids) {
        copies.push_back(RemoteConfigsCopy{id, &storage});
    }
    return copies;
}

// Runs SQL on the store's file through a second connection, as another process would.
void RunOnFile(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT leaves only this function, not the calling test, and it needs a void return type.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Three copies cost one save, and clearing two keys costs one more, which makes 2. "balance" is
// not in the cleared list and must stay.
TEST(PrefsRemoteConfigsSaverTest, TheCopiesOfOneFetchGoInOneSave) {
    testing_support::SaveCountingStore store;
    PrefsRemoteConfigsSaver saver(store);
    const RemoteConfigsStorage storage = StorageOf(1);

    saver.SaveAll(CopiesOf(storage));

    EXPECT_EQ(store.saves, 1);
    for (const char* id : Ids) {
        EXPECT_TRUE(store.HasKey(std::string("rc_") + id)) << id;
    }
    const std::string_view ids[] = {"ui", "meta"};
    saver.ClearAll(ids);
    EXPECT_EQ(store.saves, 2);
    EXPECT_FALSE(store.HasKey("rc_ui"));
    EXPECT_FALSE(store.HasKey("rc_meta"));
    EXPECT_TRUE(store.HasKey("rc_balance"));
}

TEST(PrefsRemoteConfigsSaverTest, AWriteThatFailsHalfWayLeavesEveryOldCopy) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    const RemoteConfigsStorage first = StorageOf(1);
    const RemoteConfigsStorage second = StorageOf(2);
    testing_support::LogCapture log;
    {
        platform::SqliteSettingsStore store(file);
        PrefsRemoteConfigsSaver saver(store);
        // This save creates the rows. The trigger set up next fires on UPDATE only, so without
        // existing rows it would never refuse anything.
        saver.SaveAll(CopiesOf(first));
        // The second storage's row refuses the write, after the first has been written.
        RunOnFile(file,
                  "CREATE TRIGGER full BEFORE UPDATE ON settings WHEN NEW.key = 'rc_meta' "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");

        // "ui" precedes "meta" in Ids, so its new value is written before the refusal.
        // RAISE(ABORT) undoes only the failing statement, so the store itself has to roll back the
        // earlier row.
        saver.SaveAll(CopiesOf(second));

        EXPECT_GE(log.Count(platform::LogLevel::Error, "SqliteSettingsStore->Save: "), 1);
    }
    RunOnFile(file, "DROP TRIGGER full;");

    // A new store reads what the file really holds, not what the first store kept in memory.
    platform::SqliteSettingsStore reopened(file);
    PrefsRemoteConfigsLoader loader(reopened);
    for (const char* id : Ids) {
        // The value tells the outcomes apart: 1 is the old copy, 2 would be a half-finished save,
        // and 0 a lost copy.
        EXPECT_EQ(loader.Load(id, StorageOf(0)).GetInt("fetch", 0), 1) << id;
    }
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
