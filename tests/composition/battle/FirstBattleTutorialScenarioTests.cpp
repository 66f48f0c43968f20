// The first battle in the running game, headless and scripted, played as a new player follows the
// teacher: a drag from the base to the building the hand points at, then sends from every own
// building to the next building the teacher names, then to the enemy's base. Every tutorial step
// starts and ends in turn, no send falls short, and the battle is won. Where the buildings stand and
// what each step names are read from the shipped level, so the script follows the level's content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

constexpr const char* Skip = "MenuCanvas/Popups/UILevelTutorialPopup/teacher/container/skip";

std::filesystem::path AssetsFolder() {
    const char* fromTestRun = std::getenv("BREVOK_ASSETS");
    return fromTestRun != nullptr ? std::filesystem::path(fromTestRun)
                                  : std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";
}

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// The script of a player who paces the drags by the teacher's skip button, tapped with a second
// finger while the first one rests: each tap takes a few frames.
class PlayerScript {
public:
    explicit PlayerScript(std::map<std::string, Point> buildings) : _buildings(std::move(buildings)) {
        _lines << testing_support::AcceptConsentScript << "frame 1 tap " << Skip << " timeout 60\n";
    }

    void Wait(int taps) {
        for (int i = 0; i < taps; ++i) {
            _lines << "frame 1 tap " << Skip << " 1\n";
        }
    }
    // Presses the source, slides to the target in a few moves, rests there and lets go.
    void Drag(const std::string& from, const std::string& to) {
        const Point a = _buildings.at(from);
        const Point b = _buildings.at(to);
        _lines << "frame 1 down world " << a.x << ' ' << a.y << '\n';
        Wait(3);
        for (int k = 1; k <= 3; ++k) {
            const double t = k / 4.0;
            _lines << "frame 1 move world " << a.x + (b.x - a.x) * t << ' ' << a.y + (b.y - a.y) * t << '\n';
            Wait(1);
        }
        _lines << "frame 1 move world " << b.x << ' ' << b.y << '\n';
        Wait(4);
        _lines << "frame 1 up world " << b.x << ' ' << b.y << '\n';
        Wait(1);
    }
    [[nodiscard]] std::string Text() const { return _lines.str(); }

private:
    std::map<std::string, Point> _buildings;
    std::ostringstream _lines;
};

TEST(FirstBattleTutorialScenarioTest, FollowingTheTeacherWalksThroughEveryStepAndWinsTheFirstBattle) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary";
    }
    std::ifstream levelFile(AssetsFolder() / "levels" / "campaign" / "level_01.json");
    ASSERT_TRUE(levelFile);
    const nlohmann::json stage = nlohmann::json::parse(levelFile).at("stages").at(0);
    std::map<std::string, Point> buildings;
    std::string base;
    for (const nlohmann::json& building : stage.at("buildings")) {
        buildings[building.at("name")] = {building.at("position").at(0), building.at("position").at(1)};
        if (building.value("spawn", "") == "Player") {
            base = building.at("name");
        }
    }
    const nlohmann::json& steps = stage.at("tutorial").at("tutorialSteps");
    ASSERT_EQ(steps.size(), 3u);

    PlayerScript script(buildings);
    // The hand: from the step's first source to its target.
    std::vector<std::string> own{steps[0].at("source").at(0)};
    ASSERT_EQ(own.front(), base);
    script.Drag(own.front(), steps[0].at("target"));
    // The teacher names the next building: every own building sends to it once it has grown.
    for (std::size_t step = 1; step < steps.size(); ++step) {
        own.push_back(steps[step - 1].at("target"));
        script.Wait(300);
        for (const std::string& from : own) {
            script.Drag(from, steps[step].at("target"));
        }
    }

    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(folder.Path() / "script.txt") << script.Text();
    const testing_support::ProcessResult run = testing_support::RunCommand(
        "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --seed 7 --dt 0.0166667 --data-dir '" +
        data.string() + "' --frames 4200 --input-script '" + (folder.Path() / "script.txt").string() +
        "' 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::size_t at = 0;
    for (int step = 1; step <= 3; ++step) {
        const std::string number = std::to_string(step);
        for (const std::string& line :
             {"LevelTutorialSystem->ActivateStep: level_01 step " + number + " of 3",
              "LevelTutorialSystem->FinishCurrentStep: level_01 step " + number + " done"}) {
            at = run.output.find(line, at);
            ASSERT_NE(at, std::string::npos) << "missing in order: " << line << '\n' << run.output;
        }
    }
    EXPECT_NE(run.output.find("GameplayController->OnGameStopped: stop 0,", at), std::string::npos)
        << "the enemy's base was the last to fall: the battle is won\n"
        << run.output;
    EXPECT_EQ(run.output.find("LevelTutorialSystem->ReopenCurrentStep"), std::string::npos)
        << "the first send took the building the hand points at\n"
        << run.output;

    std::ifstream analytics(data / "analytics_cloud.jsonl");
    std::string line;
    std::string finish;
    while (std::getline(analytics, line)) {
        if (line.find("\"name\":\"level_finish\"") != std::string::npos) {
            finish = line;
        }
    }
    EXPECT_NE(finish.find("\"result\":\"win\""), std::string::npos) << finish;
}

}  // namespace
}  // namespace project
