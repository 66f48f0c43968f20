// The start-up road as a player meets it: the built game run headless with an input script that
// accepts the GDPR window and the consent form by name, and a remote-configuration file that changes
// a value in every storage; then a second start on the same data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

using RunResult = testing_support::ProcessResult;

class StartupRoadScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        _binary = testing_support::GameBinary();
        if (_binary.empty()) {
            GTEST_SKIP() << "no brevok binary beside the tests";
        }
        _data = _folder.Path() / "data";
        std::filesystem::create_directories(_data);
        Write(_folder.Path() / "script.txt",
              "frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 20\n"
              "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 20\n");
        Write(_folder.Path() / "remote.json", RemoteValues().dump());
    }

    // One changed value per storage, and the version check the fetched set must carry.
    static nlohmann::json RemoteValues() {
        return {{"ui", {{"rc_min_app_version", "0.1.0"}, {"ui_show_menu_pvp_elements_from_level", 11}}},
                {"levels", {{"level_finish_delay", 1.5}}},
                {"gameplay", {{"gameplay_partial_move_show_from_level", 6}}},
                {"meta", {{"region_progress_available_from_level", 5}}},
                {"events", {{"event_region_rush_available_from_level", 13}}},
                {"ads", {{"ads_show_interstitial_on_level_load", true}}},
                {"store", {{"store_open_mini_instead_of_ads", false}}},
                {"skins", {{"skins_first_color_decision_enabled", false}}},
                {"quests", {{"quests_start_show_from_level", 7}}},
                {"pvp", {{"pvp_activate_from_level", 11}}},
                {"ab_test", {{"ab_test", "t1"}, {"ab_test_group", "b"}}},
                {"analytic", {{"analytic_social_event_ads_cumulative_amount", 11}}}};
    }

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }

    RunResult Run(const std::string& arguments) {
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + _binary + "' --headless --data-dir '" +
                                    _data.string() + "' " + arguments;
        return testing_support::RunCommand(command);
    }

    // The text of a settings-store key, or empty.
    std::string StoreValue(const std::string& key) {
        sqlite3* db = nullptr;
        std::string value;
        if (sqlite3_open_v2((_data / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &statement, nullptr) ==
                SQLITE_OK) {
                sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(statement) == SQLITE_ROW) {
                    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                }
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }

    // The logged phases of the loading bar, in order ("phase=... progress=...%").
    static std::vector<std::string> Phases(const std::string& output) {
        std::vector<std::string> phases;
        const std::string marker = "LoadingSceneContext->OnPhase: ";
        for (std::size_t at = output.find(marker); at != std::string::npos;
             at = output.find(marker, at + 1)) {
            const std::size_t begin = at + marker.size();
            phases.push_back(output.substr(begin, output.find('\n', begin) - begin));
        }
        return phases;
    }

    // The step names of the technical events the cloud back end wrote.
    std::vector<std::string> TechnicalSteps() {
        std::vector<std::string> steps;
        std::ifstream file(_data / "analytics_cloud.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
            if (record.value("name", "") == "technical") {
                steps.push_back(record["params"].value("step_name", ""));
            }
        }
        return steps;
    }

    testing_support::TempFolder _folder;
    std::filesystem::path _data;
    std::string _binary;
};

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(StartupRoadScenarioTest,
       FirstStartAcceptsConsentAndReachesTheMainSceneThenASecondStartSkipsTheWindow) {
    const std::string script = (_folder.Path() / "script.txt").string();
    const std::string remote = (_folder.Path() / "remote.json").string();

    // Headless frames do not wait for the start-up steps that run on workers (the balance sheets are
    // parsed on one); a busy machine needs more of them.
    RunResult first = Run("--frames 1200 --input-script '" + script + "' --remote-config '" + remote + "'");

    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> phases = Phases(first.output);
    ASSERT_FALSE(phases.empty()) << first.output;
    EXPECT_EQ(phases.back(), "phase=done progress=100%");
    EXPECT_TRUE(Contains(phases, "phase=remote_configs progress=58%"));
    // The bar waits for the battle's first level before it ends.
    EXPECT_TRUE(Contains(phases, "phase=game_initialization progress=91%"));
    EXPECT_NE(first.output.find("LoadingSceneContext->OnFinished: loading finished at 100%"),
              std::string::npos);
    EXPECT_NE(first.output.find("GDPR window is shown"), std::string::npos);
    EXPECT_EQ(StoreValue("privacy/has_consent"), "1");
    EXPECT_NE(StoreValue("rc_pvp").find("\"_value\":11"), std::string::npos);
    const nlohmann::json fetched = RemoteValues();
    for (const auto& [storage, values] : fetched.items()) {
        EXPECT_FALSE(StoreValue("rc_" + storage).empty()) << storage;
    }
    const std::vector<std::string> steps = TechnicalSteps();
    for (const char* step : {"init_start", "init_finish", "user_consent_start", "user_consent_finish",
                             "cloud_init_start", "cloud_init_finish", "Main_enter", "Loading_exit"}) {
        EXPECT_TRUE(Contains(steps, step)) << step;
    }

    RunResult second = Run("--frames 1200");

    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("GDPR window is shown"), std::string::npos);
    EXPECT_EQ(Phases(second.output).back(), "phase=done progress=100%");
    EXPECT_NE(StoreValue("rc_pvp").find("\"_value\":11"), std::string::npos) << "the saved copy is kept";
    EXPECT_NE(StoreValue("dravik.session_info").find("\"SessionCount\":2"), std::string::npos);
}

}  // namespace
}  // namespace project
