// Settings-store writes on the main thread. "reference" is what a careful hand-written store does:
// the same table in WAL mode with synchronous=NORMAL and prepared upserts, a batch of writes in
// one transaction (a single write autocommits). "ours" is SqliteSettingsStore: Set stays in memory
// and Save commits the changed keys in one transaction. "reference_sync_full" is the same
// transaction synced to the disk at every commit, what a Save cost before Flush took the sync.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SqliteSettingsStore.h"

namespace {

// A folder of its own for each run, so every run starts with an empty database and leaves none
// behind.
class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string and
        // holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "brevok-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code error;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of a destructor. Removing the whole folder also takes the files SQLite keeps next to the
        // database.
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the folder while the other object still uses it.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    [[nodiscard]] std::filesystem::path File() const { return _path / "settings.db"; }

private:
    std::filesystem::path _path;
};

// Built once, on the first call; later calls return the same strings, so choosing a key costs no
// allocation.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        for (int i = 0; i < 1000; ++i) {
            made.push_back("progress.level." + std::to_string(i));
        }
        return made;
    }();
    return keys;
}

// The same table as ours, with prepared upserts.
class HandWrittenStore {
public:
    HandWrittenStore(const std::filesystem::path& file, const char* synchronous) {
        sqlite3_open(file.c_str(), &_db);
        sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(_db, synchronous, nullptr, nullptr, nullptr);
        // The value column has no declared type, so integers and text are stored as they are
        // bound.
        sqlite3_exec(
            _db,
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
            "value) WITHOUT ROWID",
            nullptr, nullptr, nullptr);
        // A key already in the table has its row updated with the values offered for the insert
        // (excluded), so repeated keys don't add rows.
        sqlite3_prepare_v2(_db,
                           "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO "
                           "UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &_upsert, nullptr);
        // IMMEDIATE takes the write lock at the start of the batch, not at its first upsert.
        sqlite3_prepare_v2(_db, "BEGIN IMMEDIATE", -1, &_begin, nullptr);
        sqlite3_prepare_v2(_db, "COMMIT", -1, &_commit, nullptr);
    }
    // Statements are finalized first, since sqlite3_close refuses to close a connection that still
    // has some.
    ~HandWrittenStore() {
        sqlite3_finalize(_upsert);
        sqlite3_finalize(_begin);
        sqlite3_finalize(_commit);
        sqlite3_close(_db);
    }
    HandWrittenStore(const HandWrittenStore&) = delete;
    HandWrittenStore& operator=(const HandWrittenStore&) = delete;

    void Begin() { Step(_begin); }
    void Commit() { Step(_commit); }
    void SetInt(const std::string& key, int value) {
        Bind(key, 0);
        sqlite3_bind_int(_upsert, 3, value);
        Step(_upsert);
    }
    void SetString(const std::string& key, const std::string& value) {
        Bind(key, 2);
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying them. That holds here
        // because Step runs before this method returns, and every later write binds all three
        // parameters anew.
        sqlite3_bind_text(_upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        Step(_upsert);
    }

private:
    // Fills parameters 1 and 2 only; the caller binds the third before stepping.
    void Bind(const std::string& key, int type) {
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(_upsert, 2, type);
    }
    // One step completes each of these statements, as none returns rows. The reset is needed
    // before the statement can be bound and run again.
    static void Step(sqlite3_stmt* statement) {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }

    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
};

const std::string kValue = "knights,archers,mages";

// Even numbers write an integer, odd ones the text. The 1000 keys are an even count, so a key
// keeps its type when the numbers wrap: 1 and 1001 both write text to key 1.
template <class Store>
void SetOne(Store& store, std::size_t i) {
    const std::string& key = Keys()[i % Keys().size()];
    if (i % 2 == 0) {
        store.SetInt(key, static_cast<int>(i));
    } else {
        store.SetString(key, kValue);
    }
}

// With one write per save no transaction is opened and the upsert commits itself. The store is
// declared after the folder, so the database is closed before its folder is removed.
void RunReference(benchmark::State& state, const char* synchronous, int writesPerSave) {
    BenchFolder folder;
    HandWrittenStore store(folder.File(), synchronous);
    std::size_t i = 0;
    for (auto _ : state) {
        if (writesPerSave > 1) {
            store.Begin();
        }
        for (int n = 0; n < writesPerSave; ++n) {
            SetOne(store, i++);
        }
        if (writesPerSave > 1) {
            store.Commit();
        }
    }
    // Counts writes, not iterations: 10 iterations of 20 writes are 200 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(i));
}

// With save false, the loop measures Set alone.
void RunOurs(benchmark::State& state, int writesPerSave, bool save) {
    BenchFolder folder;
    platform::SqliteSettingsStore store(folder.File());
    std::size_t i = 0;
    for (auto _ : state) {
        for (int n = 0; n < writesPerSave; ++n) {
            SetOne(store, i++);
        }
        if (save) {
            store.Save();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(i));
}

// In WAL mode NORMAL leaves the disk sync to checkpoints, while FULL syncs the log at every
// commit.
constexpr const char* kSyncNormal = "PRAGMA synchronous=NORMAL";
constexpr const char* kSyncFull = "PRAGMA synchronous=FULL";

// One write, as a service does when a value changes (the reference commits it).
void StoreSetReference(benchmark::State& state) {
    RunReference(state, kSyncNormal, 1);
}
void StoreSetOurs(benchmark::State& state) {
    RunOurs(state, 1, false);
}
// One write committed before going on.
void StoreSetAndSaveReference(benchmark::State& state) {
    // The same run as StoreSet/reference: a lone upsert is already committed when it returns, so
    // there is no separate save to add.
    RunReference(state, kSyncNormal, 1);
}
void StoreSetAndSaveOurs(benchmark::State& state) {
    RunOurs(state, 1, true);
}
// A frame's worth of writes (state.range(0) of them) committed together.
void StoreBatchAndSaveReference(benchmark::State& state) {
    RunReference(state, kSyncNormal, static_cast<int>(state.range(0)));
}
void StoreBatchAndSaveReferenceSyncFull(benchmark::State& state) {
    RunReference(state, kSyncFull, static_cast<int>(state.range(0)));
}
void StoreBatchAndSaveOurs(benchmark::State& state) {
    RunOurs(state, static_cast<int>(state.range(0)), true);
}
// What a pause costs: 20 keys saved, then everything synced to the device.
void StoreSaveAndFlushOurs(benchmark::State& state) {
    BenchFolder folder;
    platform::SqliteSettingsStore store(folder.File());
    std::size_t i = 0;
    for (auto _ : state) {
        // The same 20 writes as the batch benchmarks get from Arg(20), so the difference from
        // StoreBatchAndSave/ours shows what Flush costs over Save.
        for (int n = 0; n < 20; ++n) {
            SetOne(store, i++);
        }
        store.Flush();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(i));
}

}  // namespace

// The part before the slash names the workload, so a benchmark filter on it picks ours and the
// reference together.
BENCHMARK(StoreSetReference)->Name("StoreSet/reference");
BENCHMARK(StoreSetOurs)->Name("StoreSet/ours");
BENCHMARK(StoreSetAndSaveReference)->Name("StoreSetAndSave/reference");
BENCHMARK(StoreSetAndSaveOurs)->Name("StoreSetAndSave/ours");
BENCHMARK(StoreBatchAndSaveReference)->Name("StoreBatchAndSave/reference")->Arg(20);
BENCHMARK(StoreBatchAndSaveReferenceSyncFull)->Name("StoreBatchAndSave/reference_sync_full")->Arg(20);
BENCHMARK(StoreBatchAndSaveOurs)->Name("StoreBatchAndSave/ours")->Arg(20);
BENCHMARK(StoreSaveAndFlushOurs)->Name("StoreSaveAndFlush/ours");
