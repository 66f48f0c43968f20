/*
 * Checks that a settings store keeps its values across closing, killing and damage of its SQLite
 * file. Most tests write through one store, close it at the end of a block and read the values
 * back through a second store on the same path, since a live store would answer from what it was
 * just given. The fixture gathers warnings and errors from the log, so a test can demand that a
 * problem was reported or that none was. A raw SQLite connection and plain byte access play the
 * outside party that locks, alters or ruins the file. The derived fixture holds the shared checks
 * for files that must stay untouched.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, because the iterator is at its end from the start.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the caller goes on.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second connection to the store file, as another process would hold it.
class RawConnection {
public:
    // Opening creates a missing file, which the "foreign table" case relies on.
    explicit RawConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_db); }
    ~RawConnection() { sqlite3_close(_db); }
    // The destructor closes the handle, so a copy would close it a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Returns SQLite's result code and drops the error text; a caller that depends on success has
    // to compare the code with SQLITE_OK.
    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* _db = nullptr;
};

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // The listener captures this fixture, so TearDown has to remove it before the fixture goes
        // away. Messages must still reach listeners while the log is quiet, since Logged reads
        // what is gathered here.
        _id = Log::AddListener([this](LogLevel level, std::string_view text, std::string_view) {
            if (level >= LogLevel::Warning) {
                _problems.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        Log::RemoveListener(_id);
        Log::SetQuiet(false);
    }

    [[nodiscard]] std::filesystem::path File() const { return _temp.Path() / SqliteSettingsStore::FileName; }
    // Matches a fragment, so tests do not depend on the full wording. Problems pile up over the
    // whole test unless it clears _problems.
    [[nodiscard]] bool Logged(std::string_view part) const {
        for (const std::string& problem : _problems) {
            if (problem.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    testing_support::TempFolder _temp;
    std::vector<std::string> _problems;
    int _id = 0;
};

TEST_F(SqliteSettingsStoreTest, SavedValuesSurviveReopening) {
    {
        SqliteSettingsStore store(File());
        store.SetInt("coins", 120);
        store.SetFloat("volume", 0.75f);
        store.SetString("name", "Ann");
        // Saved once before it is deleted, so that the second save has a stored row to remove and
        // not just a pending change to forget.
        store.SetInt("gone", 1);
        // SQLite stores a NaN bound as a floating-point value as NULL, so this value needs care to
        // come back as NaN.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.Save();
        store.DeleteKey("gone");
        store.SetInt("coins", 130);
        store.Save();
    }

    SqliteSettingsStore reopened(File());

    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("coins"), 130);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.75f);
    EXPECT_EQ(reopened.GetString("name"), "Ann");
    EXPECT_FALSE(reopened.HasKey("gone"));
    // The fallback is 1.0, so a NaN here proves that the key was found; a missing key would give
    // 1.0.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 1.0f)));
    EXPECT_TRUE(_problems.empty());
}

TEST_F(SqliteSettingsStoreTest, OddKeysAndValuesSurviveReopening) {
    // The explicit length 10 counts 3 letters, the zero byte and 6 letters; without it the string
    // would end at the zero. The quote in the second key would break out of an SQL literal if keys
    // were pasted into statements.
    const std::string keys[] = {"",
                                "x'); DROP TABLE settings; --",
                                std::string("nul\0inside", 10),
                                "\xd0\xbc\xd0\xbe\xd0\xbd",
                                "\xff\xfe not utf-8",
                                std::string(100000, 'k')};
    {
        SqliteSettingsStore store(File());
        for (const std::string& key : keys) {
            store.SetString(key, key + std::string("\0tail", 5));
        }
        // This is what the key with the zero byte would shrink to if it were cut there. The two
        // would then share one row and one of the values would be lost.
        store.SetString("nul", "short");
        store.Save();
    }

    SqliteSettingsStore reopened(File());

    for (const std::string& key : keys) {
        // Shows only the first 20 bytes on failure, because one key is 100000 bytes long.
        EXPECT_EQ(reopened.GetString(key), key + std::string("\0tail", 5)) << key.substr(0, 20);
    }
    EXPECT_EQ(reopened.GetString("nul"), "short");
}

// The deletion and the new value wait for the same save. Clearing the table has to come before
// writing b, or b = 3 would be wiped along with the old rows.
TEST_F(SqliteSettingsStoreTest, DeleteAllThenSetIsSavedAsOnlyTheNewValues) {
    {
        SqliteSettingsStore store(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.Save();
        store.DeleteAll();
        store.SetInt("b", 3);
        store.Save();
    }

    SqliteSettingsStore reopened(File());

    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.GetInt("b"), 3);
}

// No Save call here: the temporary store dies at the end of its statement, and its destructor has
// to write the value.
TEST_F(SqliteSettingsStoreTest, TheDestructorSavesPendingChanges) {
    { SqliteSettingsStore(File()).SetInt("level", 4); }

    EXPECT_EQ(SqliteSettingsStore(File()).GetInt("level"), 4);
}

TEST_F(SqliteSettingsStoreTest, UsesWriteAheadLogging) {
    SqliteSettingsStore store(File());
    store.SetInt("a", 1);
    store.Save();

    // A file shorter than 18 bytes makes substr throw, which also fails the test.
    EXPECT_EQ(ReadFile(File()).substr(18, 2), "\x02\x02");  // header bytes 18-19: WAL read/write versions
}

// The child saves, reports through a pipe and then waits to be killed. The byte in the pipe tells
// the parent that Save has returned, so the kill cannot come too early.
TEST_F(SqliteSettingsStoreTest, ValueSavedBeforeSigkillSurvives) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child must never return into the test runner.
        close(ready[0]);
        // Opened after the fork, because an SQLite connection must not be carried from a parent
        // into its child.
        SqliteSettingsStore store(File());
        store.SetInt("coins", 500);
        store.SetString("deck", "archers,knights");
        store.Save();
        // Left pending so that the kill strikes a store with unsaved changes.
        store.SetInt("unsaved", 1);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) {
            _exit(3);
        }
        // pause returns after a handled signal, hence the loop. Leaving this block would run the
        // store's destructor, which saves, and continue the test in the child.
        for (;;) {
            pause();
        }
    }
    // With the parent's write end closed, a child that dies early makes read return 0; otherwise
    // the read would block forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the file is opened
    // again.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    SqliteSettingsStore reopened(File());

    EXPECT_EQ(reopened.GetInt("coins"), 500);
    EXPECT_EQ(reopened.GetString("deck"), "archers,knights");
    EXPECT_TRUE(_problems.empty());
}

// The first save does not contain the key "grant", so the child lives on. The second commits
// "grant" and "with_grant" together and must end the process before "later" is set. Reaching
// _exit(3) means no kill came, and the signal check in the parent then fails.
TEST_F(SqliteSettingsStoreTest, AKillAfterTheCommitOfAKeyLeavesThatCommitAndNothingLater) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqliteSettingsStore store(File());
        store.KillAfterCommitOf("grant");
        store.SetInt("pending", 1);
        store.Save();
        store.SetInt("grant", 80);
        store.SetInt("with_grant", 1);
        store.Save();
        store.SetInt("later", 1);
        store.Save();
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    SqliteSettingsStore reopened(File());

    EXPECT_EQ(reopened.GetInt("pending"), 1);
    EXPECT_EQ(reopened.GetInt("grant"), 80);
    EXPECT_EQ(reopened.GetInt("with_grant"), 1);
    EXPECT_FALSE(reopened.HasKey("later"));
}

// Builds a healthy store at the path and returns its bytes. The inner block matters: closing the
// store saves the rows, and closing the last connection makes SQLite copy its write-ahead log into
// the main file. The 200 values of 100 bytes fill at least 20000 bytes, enough to spread over
// several pages.
std::string ValidStoreBytes(const std::filesystem::path& file) {
    {
        SqliteSettingsStore store(file);
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    return ReadFile(file);
}

TEST_F(SqliteSettingsStoreTest, DamagedFilesAreMovedAsideAndAFreshStoreUsed) {
    struct Case {
        const char* name;
        // Called with a path where nothing exists yet, so each case creates its own damaged file.
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"garbage", [](const auto& file) { WriteFile(file, std::string(4096, 'x')); }},
        {"short garbage", [](const auto& file) { WriteFile(file, "not a database"); }},
        {"broken pages",
         [](const auto& file) {
             std::string bytes = ValidStoreBytes(file);
             // Starts 8 bytes into the second 4096-byte block, so the file header stays intact and
             // the file still looks like a database when opened. From there on every seventh byte
             // is overwritten.
             for (std::size_t i = 4096 + 8; i < bytes.size(); i += 7) {
                 bytes[i] = static_cast<char>(0xa5);
             }
             WriteFile(file, bytes);
         }},
        {"truncated",
         [](const auto& file) {
             std::string bytes = ValidStoreBytes(file);
             // The extra 100 bytes make the cut fall inside a page: 24576 bytes, for example,
             // would become 12288 + 100 = 12388.
             WriteFile(file, std::string_view(bytes).substr(0, bytes.size() / 2 + 100));
         }},
        {"foreign table",
         [](const auto& file) {
             RawConnection other(file);
             // A healthy database whose table has the expected name but other columns, so only a
             // look at the table can reveal the problem.
             other.Exec("CREATE TABLE settings (name TEXT)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the ".bad-1" file of the previous case, which would otherwise satisfy the
        // check below by itself.
        std::filesystem::remove_all(_temp.Path());
        std::filesystem::create_directory(_temp.Path());
        c.damage(File());
        // Comes after the damage, because ValidStoreBytes runs a store of its own whose messages
        // must not count.
        _problems.clear();

        {
            SqliteSettingsStore store(File());
            EXPECT_TRUE(store.IsPersistent());
            // Two of the cases start from a store that held key1, so this shows that no old rows
            // are carried over.
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("fresh", 1);
        }

        // The check for an empty list keeps the failure message from indexing a vector without
        // elements.
        EXPECT_TRUE(Logged("SqliteSettingsStore->Open:")) << (_problems.empty() ? "" : _problems[0]);
        EXPECT_TRUE(Logged("moved aside"));
        EXPECT_TRUE(std::filesystem::exists(File().string() + ".bad-1"));
        EXPECT_EQ(SqliteSettingsStore(File()).GetInt("fresh"), 1);
    }
}

TEST_F(SqliteSettingsStoreTest, MovingAsideNeverOverwritesAnEarlierDamagedFile) {
    WriteFile(File(), std::string(4096, 'x'));
    { SqliteSettingsStore first(File()); }
    // The first store is closed and has left a fresh file at the path, which this replaces. The
    // different fill bytes tell the two moved files apart.
    WriteFile(File(), std::string(4096, 'y'));

    SqliteSettingsStore second(File());

    EXPECT_EQ(ReadFile(File().string() + ".bad-1"), std::string(4096, 'x'));
    EXPECT_EQ(ReadFile(File().string() + ".bad-2"), std::string(4096, 'y'));
}

TEST_F(SqliteSettingsStoreTest, NoUsableFileKeepsValuesInMemory) {
    // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
    SqliteSettingsStore store(_temp.Path() / "missing-folder" / SqliteSettingsStore::FileName);

    store.SetInt("coins", 3);
    store.Save();

    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_TRUE(Logged("kept in memory"));
}

TEST_F(SqliteSettingsStoreTest, RowsThatAreNotOursReadAsMissing) {
    {
        SqliteSettingsStore store(File());
        store.SetInt("good", 1);
    }
    {
        RawConnection other(File());
        // The second column says how to read the third. Each row breaks that pairing in its own
        // way: a type number the store does not know, text or a number where the other belongs,
        // and 9000000000, which exceeds the 32-bit maximum of 2147483647.
        other.Exec(
            "INSERT INTO settings VALUES ('unknown type', 9, 1), ('int as text', 0, 'x'), "
            "('too big', 0, 9000000000), ('string as int', 2, 5)");
    }

    SqliteSettingsStore reopened(File());

    EXPECT_EQ(reopened.GetInt("good"), 1);
    for (const char* key : {"unknown type", "int as text", "too big", "string as int"}) {
        EXPECT_FALSE(reopened.HasKey(key)) << key;
        EXPECT_TRUE(Logged(key)) << key;
    }
}

TEST_F(SqliteSettingsStoreTest, AFailedSaveKeepsChangesForTheNextSave) {
    SqliteSettingsStore store(File());
    store.SetInt("before", 1);
    store.Save();
    auto other = std::make_unique<RawConnection>(File());
    // BEGIN IMMEDIATE takes the write lock at once rather than at the first write, so the store's
    // next save cannot commit.
    ASSERT_EQ(other->Exec("BEGIN IMMEDIATE"), SQLITE_OK);

    // One new value and one deletion are pending, as both kinds of change must outlast the failed
    // save.
    store.SetInt("during", 2);
    store.DeleteKey("before");
    store.Save();
    EXPECT_TRUE(Logged("SqliteSettingsStore->Save:"));
    // Releases the write lock, so that the second Save can commit what the first could not.
    other->Exec("ROLLBACK");
    other.reset();
    store.Save();

    SqliteSettingsStore reopened(_temp.Path() / SqliteSettingsStore::FileName);
    EXPECT_EQ(reopened.GetInt("during"), 2);
    EXPECT_FALSE(reopened.HasKey("before"));
}

TEST_F(SqliteSettingsStoreTest, SaveCommitsToTheJournalAndFlushWritesIntoTheFile) {
    SqliteSettingsStore store(File());
    store.SetString("deck", "saved-deck-value");

    store.Save();
    // The commit is small enough to stay in the separate log file, so the main file does not hold
    // the text yet.
    EXPECT_EQ(ReadFile(File()).find("saved-deck-value"), std::string::npos);
    // A second store reads the commit through the log. Since the first one is still open, this is
    // not the last connection to close, which would itself copy the log into the file before Flush
    // is tested.
    EXPECT_EQ(SqliteSettingsStore(File()).GetString("deck"), "saved-deck-value");
    store.Flush();

    EXPECT_NE(ReadFile(File()).find("saved-deck-value"), std::string::npos);
}

// What a store that may not use its file must do: leave it byte for byte, move
// nothing aside, keep values in memory and say it runs without saving.
class UnusableStoreFileTest : public SqliteSettingsStoreTest {
protected:
    // Empty bytesBefore means that a folder, not a file, stands at the path, and the last check
    // differs accordingly. Save and Flush are called on purpose, so that an attempt to write would
    // show up as changed bytes.
    void ExpectKeptAndRunningWithoutSaving(const std::string& bytesBefore) {
        {
            SqliteSettingsStore store(File());
            EXPECT_FALSE(store.IsPersistent());
            store.SetInt("coins", 3);
            store.Save();
            store.Flush();
            EXPECT_EQ(store.GetInt("coins"), 3);
        }
        EXPECT_TRUE(Logged("running without saving")) << (_problems.empty() ? "" : _problems[0]);
        EXPECT_FALSE(Logged("moved aside"));
        EXPECT_FALSE(std::filesystem::exists(File().string() + ".bad-1"));
        if (!bytesBefore.empty()) {
            // The test may have taken away the read permission, so it is given back before
            // comparing. The store is closed by then and cannot profit from it.
            std::filesystem::permissions(
                File(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            EXPECT_EQ(ReadFile(File()), bytesBefore);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(File()));
        }
    }
};

TEST_F(UnusableStoreFileTest, AFileUnreadableByItsPermissionsIsKeptAsItIs) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file whatever its permissions; "
                        "FilesTheStoreCannotOpenOrJournalAreKeptAsTheyAre covers this path for root";
    }
    const std::string bytes = ValidStoreBytes(File());
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    _problems.clear();

    ExpectKeptAndRunningWithoutSaving(bytes);

    // The helper has restored the permissions, so the same file must now open and still hold its
    // old values.
    EXPECT_EQ(SqliteSettingsStore(File()).GetString("key1"), std::string(100, 'v'));
}

TEST_F(UnusableStoreFileTest, FilesTheStoreCannotOpenOrJournalAreKeptAsTheyAre) {
    struct Case {
        const char* name;
        // Whether the obstacle also holds for root, who passes permission bits but cannot open a
        // folder as a file.
        bool stopsRoot;
        std::function<void(const std::filesystem::path&)> block;
    };
    const Case cases[] = {
        {"folder in the way", true, [](const auto& file) { std::filesystem::create_directory(file); }},
        {"journal path taken by a folder", true,
         [](const auto& file) { std::filesystem::create_directory(file.string() + "-wal"); }},
        {"read-only file", false,
         [](const auto& file) { std::filesystem::permissions(file, std::filesystem::perms::owner_read); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.stopsRoot && geteuid() == 0) {
            continue;
        }
        std::filesystem::remove_all(_temp.Path());
        std::filesystem::create_directory(_temp.Path());
        std::string bytes;
        // The folder case needs the path free, and its empty bytes tell the helper to expect a
        // folder. Comparing with a string_view compares the text, not the pointers.
        if (c.name != std::string_view("folder in the way")) {
            // Closing this store also removes SQLite's "-wal" file, which leaves that name free
            // for the folder case.
            bytes = ValidStoreBytes(File());
        }
        c.block(File());
        _problems.clear();

        ExpectKeptAndRunningWithoutSaving(bytes);
    }
}

}  // namespace
}  // namespace platform
