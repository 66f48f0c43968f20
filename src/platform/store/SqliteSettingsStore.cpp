/*
 * Serves settings from memory and mirrors them to an SQLite file. Open loads all rows into _values
 * once; after that getters read only _values, and setters change it and note the key in _dirty.
 * Save writes the noted keys in one transaction, and Flush then checkpoints the WAL into the main
 * file. When the file cannot be used, _database stays null and the same calls work on memory
 * alone.
 */
#include "platform/store/SqliteSettingsStore.h"

#include <csignal>

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <type_traits>
#include <variant>

#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr const char* kClass = "SqliteSettingsStore";
// Long enough to ride over another connection's commit, short enough not to stall a frame badly.
constexpr int kBusyTimeoutMs = 25;

// These numbers are stored in the type column, so changing one would make existing files read
// wrongly.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

// Damaged leads to moving the file aside and one more try; Busy and Failed both leave the file in
// place and the store in memory.
enum class OpenOutcome { Opened, Damaged, Busy, Failed };

// SQLITE_STATIC means SQLite keeps the pointer without copying, so the key's bytes must stay alive
// until Run has cleared the bindings.
void BindKey(sqlite3_stmt* statement, int index, std::string_view key) {
    sqlite3_bind_text(statement, index, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

namespace detail {

// An SQLite failure with the statement it happened in.
struct SqliteError {
    int code = SQLITE_OK;
    std::string text;
};

// Owns the connection and its prepared statements. The pointers start null, and finalizing or
// closing null does nothing, so an object whose opening stopped halfway can be destroyed as well.
struct SqliteDatabase {
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* clear = nullptr;

    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase() {
        for (sqlite3_stmt* statement : {begin, commit, rollback, upsert, erase, clear}) {
            sqlite3_finalize(statement);
        }
        sqlite3_close_v2(db);
    }

    // SQLite reports the latest call on the connection, so this has to be called right after the
    // failure, before another call replaces the code and message.
    SqliteError Error(std::string_view stage) const {
        return {sqlite3_extended_errcode(db), fmt::format("{}: {}", stage, sqlite3_errmsg(db))};
    }

    bool Exec(const char* sql, SqliteError& error) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = Error(sql);
            return false;
        }
        return true;
    }

    bool Prepare(const char* sql, sqlite3_stmt*& statement, SqliteError& error) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            error = Error(sql);
            return false;
        }
        return true;
    }

    // Runs a prepared statement to completion and readies it for the next use.
    bool Run(sqlite3_stmt* statement, SqliteError& error) {
        int code = sqlite3_step(statement);
        // Only SQLITE_DONE counts as success, so this suits statements that return no rows.
        if (code != SQLITE_DONE) {
            error = Error(sqlite3_sql(statement));
        }
        // Reset on failure too: a statement left unfinished could not be bound again and could
        // hold its transaction open. Clearing the bindings then drops the pointers to the caller's
        // text.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code == SQLITE_DONE;
    }

    // Runs a one-column pragma and returns its rows (at most a few) joined by "; ".
    bool QueryText(const char* sql, std::string& out, SqliteError& error) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            error = Error(sql);
            return false;
        }
        out.clear();
        int rows = 0;
        int code = SQLITE_ROW;
        // The cap keeps the joined text short when a check reports many problems.
        while (rows < 4 && (code = sqlite3_step(statement)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            out += rows++ > 0 ? "; " : "";
            out += text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
        if (rows == 0) {
            error = Error(sql);
            return false;
        }
        return true;
    }
};

}  // namespace detail

namespace {

using detail::SqliteDatabase;
using detail::SqliteError;
using Database = std::unique_ptr<SqliteDatabase>;
// WritePending stores the variant's index and LoadRows compares it with ValueType, so the two
// orders must agree.
static_assert(
    std::variant_size_v<detail::SettingValue> == 3 &&
        std::is_same_v<std::variant_alternative_t<static_cast<int>(ValueType::Int), detail::SettingValue>,
                       int> &&
        std::is_same_v<std::variant_alternative_t<static_cast<int>(ValueType::Float), detail::SettingValue>,
                       float> &&
        std::is_same_v<std::variant_alternative_t<static_cast<int>(ValueType::String), detail::SettingValue>,
                       std::string>,
    "the type column stores the value's index in SettingValue");

// Only a damaged file is moved aside. A file the store may not open, read or
// journal (permissions, a read-only folder, I/O errors) is left exactly as it
// is: it may hold the player's progress and be fine once the problem is gone.
OpenOutcome Classify(const SqliteError& error) {
    // The connection returns extended codes, whose low byte is the primary code:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (error.code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenOutcome::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenOutcome::Busy;
        default:
            return OpenOutcome::Failed;
    }
}

// Reads every row into values; a row that is not one of ours is logged and skipped.
bool LoadRows(SqliteDatabase& database, const std::filesystem::path& file, detail::SettingValues& values,
              SqliteError& error) {
    sqlite3_stmt* select = nullptr;
    const char* sql = "SELECT key, type, value FROM settings";
    if (sqlite3_prepare_v2(database.db, sql, -1, &select, nullptr) != SQLITE_OK) {
        error = database.Error(sql);
        return false;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        std::string_view key(reinterpret_cast<const char*>(sqlite3_column_blob(select, 0)),
                             static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        sqlite3_int64 type = sqlite3_column_int64(select, 1);
        // Read before the value itself, because the reported type is undefined once SQLite has
        // converted the column.
        int storage = sqlite3_column_type(select, 2);
        if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
            sqlite3_int64 number = sqlite3_column_int64(select, 2);
            // SQLite integers have 64 bits: 3000000000 does not fit an int, so the row falls
            // through to the warning instead of being cut down.
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                values.SetInt(key, static_cast<int>(number));
                continue;
            }
        } else if (type == static_cast<int>(ValueType::Float) &&
                   (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
            // SQLite keeps NaN as NULL.
            values.SetFloat(key, storage == SQLITE_NULL
                                     ? std::numeric_limits<float>::quiet_NaN()
                                     : static_cast<float>(sqlite3_column_double(select, 2)));
            continue;
        } else if (type == static_cast<int>(ValueType::String) &&
                   (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            const void* bytes = sqlite3_column_blob(select, 2);
            values.SetString(key,
                             std::string_view(static_cast<const char*>(bytes),
                                              static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
            continue;
        }
        Log::Warning(
            kClass, "Open",
            fmt::format("{}: key '{}' holds a value of type {} that is not ours; it reads as missing",
                        file.string(), key, type));
    }
    // The loop ends on SQLITE_DONE or on an error; the message is taken before finalize can change
    // it.
    if (code != SQLITE_DONE) {
        error = database.Error(sql);
    }
    sqlite3_finalize(select);
    return code == SQLITE_DONE;
}

// Opens, checks and loads the file as one chain in which the first failing step skips the rest and
// leaves its reason in error. out and values are assigned only at the end, so a failed try changes
// neither, and the local connection is closed on return.
OpenOutcome TryOpen(const std::filesystem::path& file, Database& out, detail::SettingValues& values,
                    SqliteError& error) {
    auto database = std::make_unique<SqliteDatabase>();
    // NOMUTEX leaves out SQLite's own locking of the connection, so it must not be used from two
    // threads at once. EXRESCODE turns on the extended codes that Classify masks.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    // A failed open usually still gives a handle, which holds the message and must be closed; a
    // null handle means there was no memory for one.
    if (sqlite3_open_v2(file.c_str(), &database->db, flags, nullptr) != SQLITE_OK) {
        error =
            database->db != nullptr ? database->Error("open") : SqliteError{SQLITE_NOMEM, "open: no memory"};
        return Classify(error);
    }
    sqlite3_busy_timeout(database->db, kBusyTimeoutMs);
    std::string text;
    bool ok = database->QueryText("PRAGMA journal_mode=WAL", text, error);
    if (ok && text != "wal") {
        Log::Warning(kClass, "Open",
                     fmt::format("{}: WAL is not available here, journal mode is '{}'", file.string(), text));
    }
    // A commit reaches the WAL before Save returns, so it survives the process being killed;
    // Flush syncs the WAL to the device. The large auto-checkpoint only bounds the WAL of a
    // session that never pauses; Flush checkpoints long before it.
    ok =
        ok && database->Exec("PRAGMA synchronous=NORMAL", error) &&
        database->Exec("PRAGMA wal_autocheckpoint=4096", error) &&
        database->Exec(
            "CREATE TABLE IF NOT EXISTS settings ("
            "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
            error) &&
        database->QueryText("SELECT group_concat(name, ',') FROM pragma_table_info('settings')", text, error);
    // CREATE TABLE IF NOT EXISTS leaves an existing table alone, whatever its columns. The NOTADB
    // code set here makes Classify answer Damaged, so a file with another layout is moved aside.
    if (ok && text != "key,type,value") {
        error = {SQLITE_NOTADB, fmt::format("the settings table is not ours (columns {})", text)};
        ok = false;
    }
    ok = ok && database->QueryText("PRAGMA quick_check", text, error);
    // A healthy file gives the single row "ok"; any other text lists problems and is treated as
    // corruption.
    if (ok && text != "ok") {
        error = {SQLITE_CORRUPT, fmt::format("quick_check: {}", text)};
        ok = false;
    }
    // SQLite may fall back to read-only access when the file is write-protected, even though
    // READWRITE was asked for. This code classifies as Failed, so the file stays where it is.
    if (ok && sqlite3_db_readonly(database->db, "main") == 1) {
        error = {SQLITE_READONLY, "the file is read-only"};
        ok = false;
    }
    // One real write finds a file or journal that cannot be written now, not at the first Save.
    ok = ok && database->Exec("PRAGMA user_version=1", error);
    // Rows go into a local first, so a load that fails partway leaves no partial settings behind.
    detail::SettingValues loaded;
    // BEGIN IMMEDIATE takes the write lock at once, so a competing writer is met before any change
    // is made.
    ok = ok && LoadRows(*database, file, loaded, error) &&
         database->Prepare("BEGIN IMMEDIATE", database->begin, error) &&
         database->Prepare("COMMIT", database->commit, error) &&
         database->Prepare("ROLLBACK", database->rollback, error) &&
         database->Prepare(
             "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
             "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
             database->upsert, error) &&
         database->Prepare("DELETE FROM settings WHERE key = ?1", database->erase, error) &&
         database->Prepare("DELETE FROM settings", database->clear, error);
    if (!ok) {
        return Classify(error);
    }
    values = std::move(loaded);
    out = std::move(database);
    return OpenOutcome::Opened;
}

// Renames the damaged file (and its WAL) out of the way; returns the new name, or empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside;
    // Takes the first free name: with ".bad-1" already there, the file becomes ".bad-2". A failed
    // existence check also ends the search, since the name might be in use.
    for (int n = 1;; ++n) {
        aside = file;
        aside += fmt::format(".bad-{}", n);
        if (!std::filesystem::exists(aside, error) && !error) {
            break;
        }
        if (error || n > 1000) {
            return {};
        }
    }
    // The main file goes first; if that fails, its companions have not been touched.
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error(kClass, "Open",
                   fmt::format("{}: cannot move it aside: {}", file.string(), error.message()));
        return {};
    }
    auto companion = [&](const char* suffix) {
        std::filesystem::path path = file;
        path += suffix;
        return path;
    };
    // The WAL may hold commits that are not yet in the main file. SQLite looks for it under the
    // database's name plus "-wal", so it has to follow the new name.
    std::filesystem::path wal = companion("-wal");
    if (std::filesystem::exists(wal, error)) {
        std::filesystem::path walAside = aside;
        walAside += "-wal";
        std::filesystem::rename(wal, walAside, error);
    }
    // The shared-memory file is only an index of the WAL that SQLite can rebuild, so it need not
    // be kept.
    std::filesystem::remove(companion("-shm"), error);
    return aside;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    Open();
}

// Runs before the members are destroyed, so pending changes can still be written through
// _database.
SqliteSettingsStore::~SqliteSettingsStore() {
    Flush();
}

void SqliteSettingsStore::Open() {
    SqliteError error;
    OpenOutcome outcome = TryOpen(_file, _database, _values, error);
    if (outcome == OpenOutcome::Damaged) {
        std::filesystem::path aside = MoveAside(_file);
        if (!aside.empty()) {
            Log::Error(
                kClass, "Open",
                fmt::format("{}: unreadable or corrupt ({}); moved aside to {}, starting a fresh store",
                            _file.string(), error.text, aside.string()));
            // Tried once more only. If this fails too, or the move failed, the outcome is still
            // not Opened and the store runs in memory.
            outcome = TryOpen(_file, _database, _values, error);
        }
    }
    if (outcome != OpenOutcome::Opened) {
        Log::Error(kClass, "Open",
                   fmt::format("{}: cannot use the store file ({}); running without saving, settings are "
                               "kept in memory for this run and the file is left as it is",
                               _file.string(), error.text));
    }
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return _values.GetFloat(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

// Only the key is noted; Save reads the value from _values. Setting 1 and then 2 before a Save
// therefore writes one row, holding 2.
void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    _values.SetInt(key, value);
    MarkDirty(key);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    _values.SetFloat(key, value);
    MarkDirty(key);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    _values.SetString(key, value);
    MarkDirty(key);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    return _values.Has(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    // A key that was not there needs no row deleted, so nothing is marked. A removed key is
    // marked, and WritePending turns its absence from _values into a DELETE.
    if (_values.Erase(key)) {
        MarkDirty(key);
    }
}

void SqliteSettingsStore::DeleteAll() {
    _values.Clear();
    // Clearing the table covers all earlier changes, so their keys are dropped. Keys set after
    // this are marked again and written after the clear.
    _dirty.clear();
    _clearPending = true;
}

void SqliteSettingsStore::MarkDirty(std::string_view key) {
    // Without a database there is no Save to empty the set, so nothing is collected. Looking first
    // avoids building a string for a key already noted.
    if (_database != nullptr && _dirty.find(key) == _dirty.end()) {
        _dirty.emplace(key);
    }
}

void SqliteSettingsStore::Save() {
    if (_database == nullptr || (_dirty.empty() && !_clearPending)) {
        return;
    }
    SqliteError error;
    if (!WritePending(error)) {
        // Autocommit is off only while a transaction is open. When BEGIN failed, or SQLite has
        // already rolled back by itself, there is nothing to undo.
        if (sqlite3_get_autocommit(_database->db) == 0) {
            // A separate error object keeps the first failure's text for the log below.
            SqliteError ignored;
            _database->Run(_database->rollback, ignored);
        }
        Log::Error(kClass, "Save",
                   fmt::format("{}: {} changed keys not saved, kept for the next Save ({})", _file.string(),
                               _dirty.size(), error.text));
        return;
    }
    // Comes after the commit, so the process dies with the named key already written and without a
    // later Flush or destructor.
    if (!_killAfterCommitOf.empty() && _dirty.find(_killAfterCommitOf) != _dirty.end()) {
        Log::Info(kClass, "Save", fmt::format("killed after the commit of '{}'", _killAfterCommitOf));
        std::raise(SIGKILL);
    }
    // Forgotten only after a successful commit; until then the next Save repeats the whole set,
    // which is harmless because upserts and deletes can run twice.
    _dirty.clear();
    _clearPending = false;
}

// The checkpoint runs even when Save had nothing to write, because earlier Saves may have left
// commits in the WAL only.
void SqliteSettingsStore::Flush() {
    Save();
    if (_database == nullptr) {
        return;
    }
    // FULL syncs the WAL, copies it into the file and syncs that: every commit is on the device.
    int code = sqlite3_wal_checkpoint_v2(_database->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Log::Error(kClass, "Flush",
                   fmt::format("{}: sync failed, saved values stay committed but may not survive a power "
                               "loss ({})",
                               _file.string(), _database->Error("wal_checkpoint").text));
    }
}

// Writes the clear and the noted keys in one transaction, so the file gets all of them or none. On
// failure it may return with the transaction still open, and Save rolls it back.
bool SqliteSettingsStore::WritePending(detail::SqliteError& error) {
    SqliteDatabase& database = *_database;
    if (!database.Run(database.begin, error)) {
        return false;
    }
    // Must come before the upserts: after DeleteAll and SetInt("a", 1), the table is emptied and
    // then gets "a"; the other order would lose it.
    if (_clearPending && !database.Run(database.clear, error)) {
        return false;
    }
    for (const std::string& key : _dirty) {
        const detail::SettingValue* value = _values.Find(key);
        if (value == nullptr) {
            BindKey(database.erase, 1, key);
            if (!database.Run(database.erase, error)) {
                return false;
            }
            continue;
        }
        sqlite3_stmt* upsert = database.upsert;
        BindKey(upsert, 1, key);
        sqlite3_bind_int(upsert, 2, static_cast<int>(value->index()));
        if (const int* number = std::get_if<int>(value)) {
            sqlite3_bind_int(upsert, 3, *number);
        } else if (const float* real = std::get_if<float>(value)) {
            // Widening a float to double is exact, so LoadRows gets the same float back when it
            // narrows the value.
            sqlite3_bind_double(upsert, 3, *real);
        } else {
            const std::string& text = std::get<std::string>(*value);
            // Bound without a copy: the text belongs to _values, which must not change before Run
            // returns.
            sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (!database.Run(upsert, error)) {
            return false;
        }
    }
    // True only once the commit itself has succeeded, which is what lets Save forget the pending
    // changes.
    return database.Run(database.commit, error);
}

}  // namespace platform
