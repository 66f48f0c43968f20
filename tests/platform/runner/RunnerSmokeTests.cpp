#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL2/SDL_image.h>

#include "support/TempFolder.h"

namespace {

// Runs the built `brevok` with arguments; the exit code and everything it wrote.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

class RunnerSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* binary = std::getenv("BREVOK_BIN");
        if (binary != nullptr && *binary != '\0') {
            _binary = binary;
        } else {
            // The tests are built next to the game.
            std::error_code error;
            _binary =
                (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "brevok").string();
        }
        if (!std::filesystem::exists(_binary)) {
            GTEST_SKIP() << "no brevok binary at " << _binary << " (set BREVOK_BIN)";
        }
    }

    RunResult Run(const std::string& arguments, const std::string& environment = "") {
        const std::string command = environment + " '" + _binary + "' " + arguments + " 2>&1";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return result;
        }
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            result.output += buffer;
        }
        const int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    static bool IsPng(const std::string& path, int width, int height) {
        SDL_Surface* image = IMG_Load(path.c_str());
        if (image == nullptr) {
            return false;
        }
        const bool ok = image->w == width && image->h == height;
        SDL_FreeSurface(image);
        return ok;
    }

    std::string _binary;
    testing_support::TempFolder _folder;
};

TEST_F(RunnerSmokeTest, HeadlessRunSavesAScreenshot) {
    const std::string shot = _folder.File("headless.png");
    const RunResult result = Run("--headless --frames 3 --dt 0.02 --screenshot '" + shot + "'");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(IsPng(shot, 540, 960));
}

TEST_F(RunnerSmokeTest, WindowRunWithoutAScreenDrawsOffscreen) {
    const std::string shot = _folder.File("window.png");
    const RunResult result =
        Run("--frames 3 --dt 0.02 --screenshot '" + shot + "'", "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(IsPng(shot, 540, 960));
}

TEST_F(RunnerSmokeTest, InputScriptRunsAndBadLinesExitTwo) {
    const std::string good = _folder.File("good.txt");
    std::ofstream(good) << "frame 1 down 0.5 0.5\nframe 2 up 0.5 0.5\ntime 0.01 back\n";
    EXPECT_EQ(Run("--headless --frames 4 --input-script '" + good + "'").exitCode, 0);

    const std::string bad = _folder.File("bad.txt");
    std::ofstream(bad) << "frame 1 down 0.5 0.5\n\nframe 3 hop\n";
    const RunResult result = Run("--headless --frames 4 --input-script '" + bad + "'");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("bad.txt:3:"), std::string::npos) << result.output;

    EXPECT_EQ(Run("--headless --input-script '" + _folder.File("missing.txt") + "'").exitCode, 2);
}

// A copy of the program with the assets folder beside it runs on that folder, wherever it is;
// a copy without one falls back to the source tree of its build.
TEST_F(RunnerSmokeTest, AssetsBesideTheProgramComeBeforeTheSourceTree) {
    struct Case {
        const char* name;
        bool copyAssets;
        const char* expectedLog;
    };
    const Case cases[] = {
        {"with assets", true, "(beside the executable)"},
        {"without assets", false, "(the source tree)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = _folder.Path() / (c.copyAssets ? "with" : "without");
        std::filesystem::create_directories(folder);
        // A hard link runs as its own path, like a copy, without copying a large binary.
        std::error_code linkError;
        std::filesystem::create_hard_link(_binary, folder / "brevok", linkError);
        if (linkError) {
            std::filesystem::copy_file(_binary, folder / "brevok");
        }
        if (c.copyAssets) {
            std::filesystem::copy(std::filesystem::path(BREVOK_SOURCE_DIR) / "assets", folder / "assets",
                                  std::filesystem::copy_options::recursive);
        }
        const std::string shot = (folder / "shot.png").string();
        _binary = (folder / "brevok").string();

        const RunResult result = Run("--headless --frames 5 --data-dir '" + (folder / "data").string() +
                                     "' --screenshot '" + shot + "'");

        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find(c.expectedLog), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("[error]"), std::string::npos) << result.output;
        EXPECT_TRUE(IsPng(shot, 540, 960));
    }
}

TEST_F(RunnerSmokeTest, BadOptionsExitTwoAndAnUnwritableScreenshotExitsOne) {
    EXPECT_EQ(Run("--screenshot shot.bmp").exitCode, 2);
    EXPECT_EQ(Run("--frames").exitCode, 2);
    const RunResult result =
        Run("--headless --frames 1 --screenshot '" + _folder.File("no/such/dir/x.png") + "'");
    EXPECT_EQ(result.exitCode, 1) << result.output;
}

}  // namespace
