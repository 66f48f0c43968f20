/*
 * Launches the app at chosen versions on the same saved settings and checks what counts as a
 * version change. At start the handler compares the build's version with the saved record, then
 * raises an event, reports an app action and saves the list of known versions. Launch carries the
 * two version keys from one container to the next, so tests can also plant an older or damaged
 * record before starting. The last test covers the parsing and ordering of version numbers on
 * their own.
 */
#include "app/info/versions/AppVersionsHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/info/versions/AppVersionsHandlerAssetInstaller.h"
#include "app/support/LogCapture.h"
#include "support/TestContainer.h"

namespace Dravik::AppInfo {
namespace {

class RecordingAppActions final : public IAppActionTracker {
public:
    void TrackAppAction(std::string_view id, std::string_view action) override {
        actions.emplace_back(std::string(id), std::string(action));
    }
    std::vector<std::pair<std::string, std::string>> actions;
};

BuildInfoDataProvider::Source Version(std::string version) {
    // The text is captured by value because the source may run after the argument is gone.
    return [version] {
        BuildInfoData data;
        data.BuildVersion = version;
        return std::optional<BuildInfoData>(data);
    };
}

class AppVersionsHandlerTest : public ::testing::Test {
protected:
    // One launch of the app at the given version, on the same settings store.
    AppVersionsHandler& Launch(const std::string& version) {
        _test = std::make_unique<testing_support::TestContainer>();
        // Emptied first, so the store holds exactly what the previous launch saved or the test
        // planted.
        _test->Store().DeleteAll();
        for (const auto& [key, value] : _saved) {
            _test->Store().SetString(key, value);
        }
        auto& container = _test->Container();
        container.BindInstance<IAppActionTracker>(_appActions);
        container.Bind<BuildInfoDataProvider>().AsSingle().FromFactory([version](platform::di::Container&) {
            return std::make_unique<BuildInfoDataProvider>(Version(version));
        });
        AppVersionsHandlerAssetInstaller().InstallBindings(container);
        auto& handler = container.Resolve<AppVersionsHandler>();
        // Subscribed before Start, because the change is raised while the app starts and a later
        // subscriber would miss it.
        handler.VersionChanged.Subscribe(
            [this](AppVersion changed) { _changed.push_back(changed.ToString()); });
        _test->Start();
        // Both keys are copied back after the start. A key that the app removed is also erased
        // here; otherwise the next launch would bring it back.
        for (const char* key :
             {AppVersionsDataProvider::DataKey.data(), AppVersionsDataProvider::LegacyVersionKey.data()}) {
            if (_test->Store().HasKey(key)) {
                _saved[key] = _test->Store().GetString(key);
            } else {
                _saved.erase(key);
            }
        }
        // The next Launch replaces the container, so the reference must not be used after it.
        return handler;
    }
    std::vector<std::string> SavedList() {
        auto data = nlohmann::json::parse(_saved.at(std::string(AppVersionsDataProvider::DataKey)));
        return data["_versions"].get<std::vector<std::string>>();
    }

    app::tests::LogCapture _log;
    RecordingAppActions _appActions;
    std::map<std::string, std::string> _saved;
    std::vector<std::string> _changed;
    std::unique_ptr<testing_support::TestContainer> _test;
};

TEST_F(AppVersionsHandlerTest, FirstLaunchCountsAsAChangeFromZero) {
    AppVersionsHandler& handler = Launch("1.2.0");

    EXPECT_TRUE(handler.IsInitialized());
    EXPECT_TRUE(handler.IsVersionChanged());
    // With nothing saved, the last version is all zeros, and any real version differs from that.
    EXPECT_EQ(handler.LastVersion(), AppVersion(0, 0, 0, 0));
    EXPECT_EQ(handler.CurrentVersion().ToString(), "1.2.0");
    EXPECT_EQ(_appActions.actions,
              (std::vector<std::pair<std::string, std::string>>{{"app_version_change", "1.2.0"}}));
    EXPECT_EQ(_changed, std::vector<std::string>{"1.2.0"});
    EXPECT_EQ(SavedList(), std::vector<std::string>{"1.2.0"});
}

TEST_F(AppVersionsHandlerTest, SameVersionInAnotherCaseIsNoChange) {
    Launch("1.2.0-RC");
    // The first launch reported a change of its own; it is cleared so that only the second launch
    // is judged.
    _appActions.actions.clear();
    AppVersionsHandler& handler = Launch("1.2.0-rc");
    EXPECT_FALSE(handler.IsVersionChanged());
    EXPECT_TRUE(_appActions.actions.empty());
}

TEST_F(AppVersionsHandlerTest, UpdateAddsTheVersionAndRemembersTheLastOne) {
    Launch("1.2.0");
    AppVersionsHandler& handler = Launch("1.3.0");
    EXPECT_TRUE(handler.IsVersionChanged());
    EXPECT_EQ(handler.LastVersion().ToString(), "1.2.0");
    EXPECT_EQ(handler.CurrentVersion().ToString(), "1.3.0");
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"1.2.0", "1.3.0"}));
    // One action for the first launch and one for the update.
    EXPECT_EQ(_appActions.actions.size(), 2u);
    // The question is about the version passed in, not the running one: 1.4.0 is not in the list,
    // so it is new.
    EXPECT_TRUE(handler.IsCurrentVersionNew("1.4.0"));
}

TEST_F(AppVersionsHandlerTest, DowngradeToAKnownVersionIsAChangeWithoutANewEntry) {
    Launch("1.2.0");
    Launch("1.3.0");
    // The version differs from the last one used, so it is a change, but it is already in the
    // list, which stays as it was and keeps its order.
    AppVersionsHandler& handler = Launch("1.2.0");
    EXPECT_TRUE(handler.IsVersionChanged());
    EXPECT_EQ(_changed.back(), "1.2.0");
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"1.2.0", "1.3.0"}));
    EXPECT_FALSE(handler.IsCurrentVersionNew("1.2.0"));
}

TEST_F(AppVersionsHandlerTest, OlderSingleKeyIsMovedIntoTheRecordThenTheUpdateIsSeen) {
    // A lone version under the old key stands for an install from before the list existed. It has
    // to be moved before the comparison, or the launch would look like a first one instead of an
    // update from 1.1.0.
    _saved[std::string(AppVersionsDataProvider::LegacyVersionKey)] = "1.1.0";
    AppVersionsHandler& handler = Launch("1.2.0");
    EXPECT_FALSE(_saved.count(std::string(AppVersionsDataProvider::LegacyVersionKey)));
    EXPECT_EQ(handler.LastVersion().ToString(), "1.1.0");
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"1.1.0", "1.2.0"}));
}

TEST_F(AppVersionsHandlerTest, DamagedRecordIsLoggedAndTheVersionCountsAsNew) {
    _saved[std::string(AppVersionsDataProvider::DataKey)] = "{broken";
    AppVersionsHandler& handler = Launch("2.0.0");
    EXPECT_TRUE(handler.IsVersionChanged());
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "AppVersionsDataProvider->Load: "), 1);
    // The broken text is replaced by a valid list that starts again with the current version.
    EXPECT_EQ(SavedList(), std::vector<std::string>{"2.0.0"});
}

TEST(AppVersionTest, ParsesTwoToFourNonNegativeParts) {
    struct Case {
        const char* text;
        bool ok;
        const char* printed;
    };
    // Text that can't be read gives the default version, printed as 0.0. Empty parts, signs,
    // letters and trailing spaces are refused, while the number of parts given is kept when
    // printing.
    const Case cases[] = {{"1.4", true, "1.4"},   {"1.4.2", true, "1.4.2"}, {"1.4.2.9", true, "1.4.2.9"},
                          {"1", false, "0.0"},    {"1.-2", false, "0.0"},   {"1.2.3.4.5", false, "0.0"},
                          {"1..2", false, "0.0"}, {"v1.2", false, "0.0"},   {"1.2 ", false, "0.0"}};
    for (const Case& c : cases) {
        AppVersion version;
        EXPECT_EQ(AppVersion::TryParse(c.text, version), c.ok) << c.text;
        EXPECT_EQ(AppVersion::Parse(c.text).ToString(), c.printed) << c.text;
    }
    // Parts are compared as numbers, so 10 is greater than 2; compared as text, 1.10.0 would come
    // first.
    EXPECT_LT(AppVersion::Parse("1.2.0"), AppVersion::Parse("1.10.0"));
}

}  // namespace
}  // namespace Dravik::AppInfo
