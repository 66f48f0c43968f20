// The command line of `brevok`: parsed once at start into Options.
//
// Parse never exits or prints; the caller prints Usage() or the error and
// picks the exit code (0 for --help/--version, 2 for a bad option or value).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    // Frames to run before exiting; none means until quit.
    std::optional<std::int64_t> frames;
    // Fixed seconds per frame instead of the wall clock.
    std::optional<double> fixedDt;
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    // Timed input to play through the input path.
    std::optional<std::string> inputScript;
    // Source of fetched remote-configuration values (file or https:// address).
    std::optional<std::string> remoteConfig;
    // PNG written after the last frame.
    std::optional<std::string> screenshot;
    // The developer panel over the game (a window only); shipped runs have none.
    bool devPanel = false;
    // The id of the local notification the player tapped to open the app.
    std::optional<int> openedFromNotification;
    // A testing aid: the process kills itself right after the first commit that writes this key.
    std::optional<std::string> killAfterCommit;
};

struct ParseResult {
    Options options;
    // Empty when the command line was valid.
    std::string error;
    [[nodiscard]] bool Ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string Usage();

}  // namespace platform
