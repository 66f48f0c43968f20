// The input script of a new player in the first battle who follows the teacher, built from the
// shipped level 1 (where its buildings stand and what each tutorial step names): a drag from the base
// to the building the hand points at, then, for each later step, a drag from every building taken so
// far to the building the step names once they have grown. A drag starts on the upper part of its
// building, clear of the development buttons at the bottom of the screen. The drags are paced by the
// teacher's skip button, tapped with a second finger while the first one rests (a tap takes a few
// frames).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <BrevokSourceDir.h>

namespace testing_support {

class FirstBattleScript {
public:
    static constexpr const char* Skip = "MenuCanvas/Popups/UILevelTutorialPopup/teacher/container/skip";
    // Skip taps between two steps: long enough for the buildings taken to grow.
    static constexpr int TapsBetweenSteps = 300;
    static constexpr int TapsToRead = 30;

    // Reads the shipped level 1; throws when it cannot.
    FirstBattleScript() {
        std::ifstream file(AssetsFolder() / "levels" / "campaign" / "level_01.json");
        if (!file) {
            throw std::runtime_error("no level_01.json");
        }
        const nlohmann::json stage = nlohmann::json::parse(file).at("stages").at(0);
        for (const nlohmann::json& building : stage.at("buildings")) {
            _positions[building.at("name")] = {building.at("position").at(0), building.at("position").at(1),
                                               building.value("scale", 1.0)};
        }
        for (const nlohmann::json& step : stage.at("tutorial").at("tutorialSteps")) {
            _targets.push_back(step.at("target"));
        }
        _base = stage.at("tutorial").at("tutorialSteps").at(0).at("source").at(0);
    }

    [[nodiscard]] int StepsCount() const { return static_cast<int>(_targets.size()); }
    [[nodiscard]] const std::string& Base() const { return _base; }

    // The lines that wait for the teacher and play the first steps of the tutorial (a first start
    // puts the consent windows before them).
    [[nodiscard]] std::string FollowSteps(int steps) {
        _lines.str("");
        _lines << "frame 1 tap " << Skip << " timeout 60\n";
        // The player reads the teacher while the camera settles on the stage.
        Wait(TapsToRead);
        std::vector<std::string> own{_base};
        for (int step = 0; step < steps && step < StepsCount(); ++step) {
            if (step > 0) {
                own.push_back(_targets[static_cast<std::size_t>(step - 1)]);
                Wait(TapsBetweenSteps);
            }
            for (const std::string& from : own) {
                Drag(from, _targets[static_cast<std::size_t>(step)]);
            }
        }
        return _lines.str();
    }

private:
    struct Point {
        double x = 0.0;
        double y = 0.0;
        double scale = 1.0;
    };

    static std::filesystem::path AssetsFolder() {
        const char* fromTestRun = std::getenv("BREVOK_ASSETS");
        return fromTestRun != nullptr ? std::filesystem::path(fromTestRun)
                                      : std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";
    }

    void Wait(int taps) {
        for (int i = 0; i < taps; ++i) {
            _lines << "frame 1 tap " << Skip << " 1\n";
        }
    }
    // Presses the source, slides to the target in a few moves, rests there and lets go.
    void Drag(const std::string& from, const std::string& to) {
        Point a = _positions.at(from);
        const Point b = _positions.at(to);
        // Within the building's area (half its scale across).
        a.y += 0.4 * a.scale;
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

    std::map<std::string, Point> _positions;
    std::vector<std::string> _targets;
    std::string _base;
    std::ostringstream _lines;
};

}  // namespace testing_support
