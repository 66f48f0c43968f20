#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <SDL2/SDL_image.h>

#include "support/GameProcess.h"
#include "support/TempFolder.h"
#include <BrevokSourceDir.h>

namespace {

// Runs the built `brevok` with arguments; the exit code and everything it wrote.
using RunResult = testing_support::ProcessResult;

class RunnerSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* binary = std::getenv("BREVOK_BIN");
        if (binary != nullptr && *binary != '\0') {
            _binary = binary;
        } else {
            _binary = testing_support::GameBinary();
        }
        if (_binary.empty() || !std::filesystem::exists(_binary)) {
            GTEST_SKIP() << "no brevok binary at " << _binary << " (set BREVOK_BIN)";
        }
    }

    // Runs the game on the test's own data folder (runs sharing the default one under ctest -j would
    // meet a locked settings store), where the player has already accepted the GDPR window and the
    // consent form (a first start shows them over the screens under test).
    RunResult Run(const std::string& arguments, const std::string& environment = "") {
        if (!_consented) {
            _consented = true;
            const std::string accept = Script("accept.txt",
                                              "frame 1 tap GdprCanvas/GDPRWindow/panel/accept\n"
                                              "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all\n");
            const RunResult first = Run("--headless --frames 300 --input-script '" + accept + "'");
            EXPECT_EQ(first.exitCode, 0) << first.output;
        }
        const std::string dataDir = arguments.find("--data-dir") == std::string::npos
                                        ? " --data-dir '" + _folder.File("data") + "'"
                                        : "";
        const std::string command = environment + " '" + _binary + "'" + dataDir + " " + arguments;
        return testing_support::RunCommand(command);
    }

    // The pixel at x, y (top-left origin) of a PNG as 0xRRGGBB, or -1.
    static long PixelAt(const std::string& path, int x, int y) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) {
            return -1;
        }
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (image == nullptr) {
            return -1;
        }
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch);
        const long pixel = static_cast<long>(row[x] & 0xFFFFFFu);
        SDL_FreeSurface(image);
        return pixel;
    }

    // Remote configuration that keeps the first level from starting by itself, so runs stay on the menu.
    std::string NoAutoStart() {
        return Script("no_auto_start.json", R"({"levels": {"levels_auto_start_first_level": false}})");
    }

    std::string Script(const std::string& name, const std::string& text) {
        const std::string path = _folder.File(name);
        std::ofstream(path) << text;
        return path;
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
    bool _consented = false;
};

TEST_F(RunnerSmokeTest, HeadlessRunSavesAScreenshot) {
    const std::string shot = _folder.File("headless.png");
    const RunResult result = Run("--headless --frames 3 --dt 0.02 --screenshot '" + shot + "'");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Runner->SaveScreenshot: saved " + shot), std::string::npos)
        << result.output;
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
    const RunResult badId = Run("--headless --opened-from-notification last");
    EXPECT_EQ(badId.exitCode, 2);
    EXPECT_NE(badId.output.find("--opened-from-notification"), std::string::npos) << badId.output;
    const RunResult result =
        Run("--headless --frames 1 --screenshot '" + _folder.File("no/such/dir/x.png") + "'");
    EXPECT_EQ(result.exitCode, 1) << result.output;
}

// The main menu's background, as a screenshot shows it.
constexpr long MenuBackground = 0x1B2440;

TEST_F(RunnerSmokeTest, AScriptTapsTheMenuByNameAndTheRunEndsOnTheMenu) {
    // The first level does not start by itself here, so the menu stays until the play button is tapped.
    // Headless frames are fixed steps while the start-up's worker tasks take wall time, so the waits
    // and the runs are long enough for a loaded machine; a step plays as soon as its element is ready.
    const std::string script = Script("flow.txt", "frame 1 press MenuCanvas/MainMenu/play timeout 60\n");
    const std::string shot = _folder.File("flow.png");
    const RunResult result = Run("--headless --frames 4000 --input-script '" + script + "' --screenshot '" + shot +
                                 "' --remote-config '" + NoAutoStart() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(PixelAt(shot, 10, 480), MenuBackground);
    const std::string tapped = Script("tap.txt", "frame 1 tap MenuCanvas/MainMenu/play timeout 60\n");
    const RunResult started =
        Run("--headless --frames 4000 --input-script '" + tapped + "' --remote-config '" + NoAutoStart() + "'");
    ASSERT_EQ(started.exitCode, 0) << started.output;
    EXPECT_NE(started.output.find("GameStarterService->StartLevel: battle requested"), std::string::npos)
        << started.output;
}

TEST_F(RunnerSmokeTest, ANamedStepThatNeverGetsReadyFailsTheRun) {
    struct Case {
        const char* name;
        std::string script;
        const char* frames;
        const char* message;
    };
    const Case cases[] = {
        {"time-out", "frame 1 tap MenuCanvas/MainMenu/nope timeout 0.5\n", "100",
         "line 1: tap 'MenuCanvas/MainMenu/nope': not shown and interactable within 0.5 s (not found"},
        // At level 1 the bottom bar is off, so its tabs never show.
        // The wait outlasts the start-up even on a loaded machine (headless frames are fixed steps,
        // the start-up's worker tasks take wall time), so the menu exists when it ends.
        {"hidden", "frame 1 tap MenuCanvas/BottomMenu/bar/tabs/store timeout 60\n", "4000",
         "line 1: tap 'MenuCanvas/BottomMenu/bar/tabs/store': not shown and interactable within 60 s (not shown"},
        {"run ends first", "frame 1 tap MenuCanvas/MainMenu/play\n", "3",
         "line 1: tap 'MenuCanvas/MainMenu/play': the run ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = Script("never.txt", c.script);
        const RunResult result =
            Run(std::string("--headless --dt 0.02 --frames ") + c.frames + " --input-script '" + script + "'");
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

// A script must be a regular file of sane size; anything else stops the run before it starts.
TEST_F(RunnerSmokeTest, BadScriptSourcesExitTwo) {
    const std::string fifo = _folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = _folder.File("large.txt");
    std::ofstream(large).close();
    ASSERT_EQ(::truncate(large.c_str(), 64l * 1024 * 1024 + 1), 0);
    struct Case {
        const char* name;
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {"folder", _folder.Path().string(), "is a folder"},
        {"fifo", fifo, "not a regular file"},
        {"device", "/dev/zero", "not a regular file"},
        {"too large", large, "larger than 64 MiB"},
        {"missing", _folder.File("missing.txt"), "cannot read"},
        {"bad line", Script("bad.txt", "frame 1 tap Canvas//x\n"), "bad.txt:1: 'tap' needs an element path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = Run("--headless --frames 1 --input-script '" + c.path + "'");
        EXPECT_EQ(result.exitCode, 2) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

// A write that fails part-way (a full disk) is an error, not a saved screenshot.
TEST_F(RunnerSmokeTest, AScreenshotWhoseWriteFailsExitsOneAndIsNotSaved) {
    const std::string full = _folder.File("full.png");
    ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
    const RunResult result = Run("--headless --frames 1 --screenshot '" + full + "'");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("cannot write"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("Runner->SaveScreenshot: saved " + full), std::string::npos)
        << result.output;
}

// Shipped runs draw no panel; --dev-panel puts its "DEBUG" button at the top left of the window,
// below the game's top bar.
TEST_F(RunnerSmokeTest, TheDeveloperPanelIsDrawnOnlyWhenAsked) {
    const std::string plain = _folder.File("plain.png");
    const std::string panel = _folder.File("panel.png");
    const std::string config = " --remote-config '" + NoAutoStart() + "'";
    // 240 frames: past the store's connection at start-up, once the consent window has faded in.
    ASSERT_EQ(
        Run("--frames 240 --dt 0.02 --screenshot '" + plain + "'" + config, "SDL_VIDEODRIVER=offscreen").exitCode, 0);
    const RunResult result = Run("--dev-panel --frames 240 --dt 0.02 --screenshot '" + panel + "'" + config,
                                 "SDL_VIDEODRIVER=offscreen");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Inside the button, left of its text; the button's area is 5..140 x 101..139 pixels of a 540x960 window.
    EXPECT_EQ(PixelAt(plain, 25, 125), MenuBackground);
    EXPECT_NE(PixelAt(panel, 25, 125), MenuBackground);
    EXPECT_EQ(PixelAt(panel, 500, 900), PixelAt(plain, 500, 900));
}

}  // namespace
