/*
 * Checks how folders are chosen, joined and created: names joined to a folder must stay inside it,
 * the data folder comes from an option or the environment, and the assets folder is the one that
 * holds a manifest. Path functions report failure in their result, with an empty path and an error
 * text, instead of throwing. Tests that touch the environment change it through a scoped helper
 * that restores it, and those that write to disk work in temporary folders.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/paths/Paths.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Sets or clears one environment variable for a test and puts the old value back afterwards.
class ScopedEnv {
public:
    // A null value removes the variable, while "" sets it to an empty string; the data folder
    // cases use both. The environment belongs to the whole process, so a change is seen by all its
    // threads.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copies the text, because the pointer from getenv may not stay valid once the
            // variable is changed.
            _old = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // No old value means that the variable was not set, so it is removed again and not left
        // behind as an empty string.
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* _name;
    std::optional<std::string> _old;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }
    testing_support::TempFolder _temp;
};

struct NameCase {
    // A std::string and not a char pointer, so that names with a NUL inside can be listed.
    std::string name;
    bool accepted;
};

TEST_F(PathsTest, SafeJoinRefusesNamesThatLeaveTheFolder) {
    // Only the exact names "." and ".." are special: "..." and "..a" are ordinary file names and
    // pass. A backslash is refused even though Linux allows it in a name. The explicit lengths
    // keep the NUL characters in the last two entries.
    const NameCase cases[] = {
        {"units.csv", true},
        {".hidden", true},
        {"...", true},
        {"..a", true},
        {"a..", true},
        {"sheet id with spaces", true},
        {"\xd0\xbb\xd0\xb8\xd1\x81\xd1\x82", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/etc", false},
        {"a/", false},
        {"../x", false},
        {"a\\b", false},
        {"..\\x", false},
        {std::string("a\0b", 3), false},
        {std::string("\0", 1), false},
    };
    const std::filesystem::path folder = "/data/brevok";
    for (const NameCase& c : cases) {
        PathResult result = SafeJoin(folder, c.name);

        EXPECT_EQ(result.Ok(), c.accepted) << "name '" << c.name << "'";
        if (c.accepted) {
            EXPECT_EQ(result.path, folder / c.name);
            // An accepted name lands directly in the folder, neither above it nor deeper.
            EXPECT_EQ(result.path.parent_path(), folder);
        } else {
            EXPECT_TRUE(result.path.empty());
            EXPECT_FALSE(result.error.empty());
        }
    }
}

TEST_F(PathsTest, SafeJoinAllChecksEveryName) {
    const std::filesystem::path folder = "/data/brevok";

    PathResult good = SafeJoinAll(folder, {"balance", "units.csv"});
    // One bad name refuses the whole list, even though "balance/../settings.db" would still end up
    // inside the folder.
    PathResult bad = SafeJoinAll(folder, {"balance", "..", "settings.db"});
    // No names at all is not an error and gives the folder itself.
    PathResult none = SafeJoinAll(folder, {});

    EXPECT_TRUE(good.Ok());
    EXPECT_EQ(good.path, folder / "balance" / "units.csv");
    EXPECT_FALSE(bad.Ok());
    EXPECT_NE(bad.error.find("'..'"), std::string::npos) << bad.error;
    EXPECT_TRUE(none.Ok());
    EXPECT_EQ(none.path, folder);
}

TEST_F(PathsTest, LocateDataFolderPrefersOptionThenXdgThenHome) {
    struct Case {
        std::optional<std::string> option;
        const char* xdg;
        const char* home;
        std::optional<std::string> expected;  // none: an error
    };
    // The option is used as it stands, while the environment paths get a subfolder added. A
    // relative or empty XDG_DATA_HOME counts as unset and falls through to HOME. An option that is
    // present but empty is an error and does not fall back.
    const Case cases[] = {
        {"/opt/saves", "/xdg", "/home/p", "/opt/saves"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/brevok"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/brevok"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/brevok"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/brevok"},
        {std::nullopt, nullptr, nullptr, std::nullopt},
        {std::nullopt, nullptr, "", std::nullopt},
        {std::string(), "/xdg", "/home/p", std::nullopt},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the old values are back before the next one sets its own.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);

        PathResult result = LocateDataFolder(c.option);

        if (c.expected) {
            EXPECT_TRUE(result.Ok()) << result.error;
            EXPECT_EQ(result.path, std::filesystem::path(*c.expected));
        } else {
            EXPECT_FALSE(result.Ok()) << result.path;
            EXPECT_TRUE(result.path.empty());
        }
    }
}

TEST_F(PathsTest, RelativeDataDirBecomesAbsolute) {
    // The path is tidied as text, so "saves" need not exist: the result is "saves2" under the
    // current folder.
    PathResult result = LocateDataFolder(std::string("saves/../saves2"));

    ASSERT_TRUE(result.Ok());
    EXPECT_TRUE(result.path.is_absolute());
    EXPECT_EQ(result.path, (std::filesystem::current_path() / "saves2").lexically_normal());
}

TEST_F(PathsTest, EnsureDataFolderCreatesMissingParents) {
    std::filesystem::path wanted = _temp.Path() / "a" / "b" / "brevok";

    PathResult first = EnsureDataFolder(wanted.string());
    // A folder that is already there counts as success, so the call can be repeated at each start.
    PathResult again = EnsureDataFolder(wanted.string());

    ASSERT_TRUE(first.Ok()) << first.error;
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_TRUE(again.Ok()) << again.error;
}

TEST_F(PathsTest, EnsureDataFolderReportsAFileInTheWay) {
    std::filesystem::path blocker = _temp.Path() / "blocker";
    std::ofstream(blocker) << "not a folder";
    int errors = 0;
    // The listener still receives messages although SetUp has made the log quiet.
    int id = Log::AddListener([&](LogLevel level, std::string_view, std::string_view) {
        errors += level == LogLevel::Error ? 1 : 0;
    });

    // The file stands first at the wanted path itself and then where a parent folder is needed.
    // Each call logs one error, which makes the 2 expected below.
    PathResult onFile = EnsureDataFolder(blocker.string());
    PathResult underFile = EnsureDataFolder((blocker / "brevok").string());
    // The listener refers to the local errors counter, so it has to be removed before this test
    // returns.
    Log::RemoveListener(id);

    EXPECT_FALSE(onFile.Ok());
    EXPECT_FALSE(underFile.Ok());
    EXPECT_EQ(errors, 2);
}

struct AssetsCase {
    const char* name;
    bool besideHasManifest;
    bool besideFolderOnly;  // an assets folder without a manifest
    bool sourceHasManifest;
    AssetsOrigin expected;
};

TEST_F(PathsTest, LocateAssetsPrefersTheExecutablesFolderThenTheSourceTree) {
    const AssetsCase cases[] = {
        {"both", true, false, true, AssetsOrigin::BesideExecutable},
        {"beside only", true, false, false, AssetsOrigin::BesideExecutable},
        {"source only", false, false, true, AssetsOrigin::SourceTree},
        {"empty folder beside", false, true, true, AssetsOrigin::SourceTree},
        {"neither", false, true, false, AssetsOrigin::None},
    };
    // A new temporary folder per case keeps one case's manifest from being found by the next.
    for (const AssetsCase& c : cases) {
        testing_support::TempFolder temp;
        const std::filesystem::path program = temp.Path() / "release";
        const std::filesystem::path source = temp.Path() / "source";
        std::filesystem::create_directories(program);
        // An assets folder without a manifest does not count as found, so "empty folder beside"
        // goes on to the source tree.
        if (c.besideHasManifest || c.besideFolderOnly) {
            std::filesystem::create_directories(program / "assets");
        }
        if (c.besideHasManifest) {
            std::ofstream(program / "assets" / "manifest.json") << "{}";
        }
        if (c.sourceHasManifest) {
            std::filesystem::create_directories(source / "assets");
            std::ofstream(source / "assets" / "manifest.json") << "{}";
        }

        const AssetsLocation found = LocateAssets(program, source);

        EXPECT_EQ(found.origin, c.expected) << c.name;
        // When nothing is found the path still names the folder beside the program, and only
        // origin tells that there are no assets there.
        const std::filesystem::path expectedPath =
            c.expected == AssetsOrigin::SourceTree ? source / "assets" : program / "assets";
        EXPECT_EQ(found.path, expectedPath) << c.name;
    }
}

TEST_F(PathsTest, LocateAssetsWithoutFoldersFindsNothing) {
    // Without a program folder there is no place to name either, so here the path is empty too.
    const AssetsLocation found = LocateAssets({}, {});

    EXPECT_EQ(found.origin, AssetsOrigin::None);
    EXPECT_TRUE(found.path.empty());
}

TEST_F(PathsTest, ExecutableFolderHoldsThisTestProgram) {
    const std::filesystem::path folder = ExecutableFolder();

    ASSERT_FALSE(folder.empty());
    // Relies on the test program being built under the name platform_tests; renaming it means
    // changing this line.
    EXPECT_TRUE(std::filesystem::exists(folder / "platform_tests"));
}

}  // namespace
}  // namespace platform
