/*
 * Matches arguments against one table of option specs, then converts and checks each value in a
 * branch per option. The same table produces the help text. Parsing stops at the first error and
 * leaves a message in the result, with the options read so far still filled in, so callers must
 * check Ok before using them.
 */
#include "platform/runner/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include <fmt/core.h>

namespace platform {
namespace {

// Accepts text only when the whole of it is a number: "12x" stops at the x and fails the end
// check. Leading spaces and a plus sign fail too, as does a value too large for T. On failure out
// may already have been written, as with "12x", so callers must not use it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

struct OptionSpec {
    const char* name;
    const char* value;  // nullptr for a flag
    const char* help;
};

// A new option needs both a row here and a branch in ParseCommandLine; with the row alone it would
// be accepted and listed in the help but have no effect.
const OptionSpec kOptions[] = {
    {"--help", nullptr, "print this help and exit"},
    {"--version", nullptr, "print the version and build and exit"},
    {"--headless", nullptr,
     "run without a window, with a null renderer, as fast as possible (1/60 s a frame)"},
    {"--frames", "N", "run N frames, then exit 0"},
    {"--dt", "SECONDS", "step every frame by this fixed time (default: wall clock, or 1/60 s headless)"},
    {"--data-dir", "DIR", "the data folder (default $XDG_DATA_HOME/brevok or ~/.local/share/brevok)"},
    {"--seed", "S", "seed of the random generators (unsigned integer)"},
    {"--input-script", "FILE", "play timed input from FILE (see docs/formats/input-script.md)"},
    {"--remote-config", "FILE_OR_URL", "remote-configuration values: a JSON file or an https:// address"},
    {"--screenshot", "FILE.png", "after the last frame, save what the screen shows as a PNG"},
    {"--dev-panel", nullptr, "show the developer panel over the game (not drawn headless; a developer aid)"},
    {"--opened-from-notification", "ID",
     "start as if opened by tapping the local notification ID (pending or shown; 0 or more)"},
    {"--kill-after-commit", "KEY",
     "end with SIGKILL right after the first save that writes the saved key KEY (a testing aid)"},
};

// Five characters is the shortest valid name, as in "a.png", and the length check also keeps the
// index size - 5 below in range. Case is ignored, so "A.PNG" passes.
bool EndsWithPng(const std::string& path) {
    if (path.size() < 5) {
        return false;
    }
    std::string ending = path.substr(path.size() - 4);
    for (char& c : ending) {
        // The cast to unsigned char is required: tolower is undefined for negative values, which a
        // plain char can hold for non-ASCII bytes.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "dir/.png" names no file.
    return ending == ".png" && path[path.size() - 5] != '/';
}

}  // namespace

std::string Usage() {
    std::string text = "Usage: brevok [options]\n\nOptions:\n";
    for (const auto& option : kOptions) {
        std::string left = option.value ? fmt::format("{} {}", option.name, option.value) : option.name;
        // The width of 27 is a minimum. "--remote-config FILE_OR_URL" fills it exactly, and the
        // longer "--opened-from-notification ID", at 29, pushes its help text two columns right.
        text += fmt::format("  {:<27} {}\n", left, option.help);
    }
    return text;
}

// Expects the arguments without the program name, since the first element is already read as an
// option. A repeated option keeps its last value, and --help does not stop the loop, so a bad
// option after it is still an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Splits at the first equals sign only, so "--data-dir=a=b" yields the value "a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        for (const auto& option : kOptions) {
            if (name == option.name) {
                spec = &option;
            }
        }
        if (spec == nullptr) {
            result.error = fmt::format("unknown option '{}' (see --help)", args[i]);
            return result;
        }
        // The next argument is taken as the value whatever it looks like, so "--frames -5" reaches
        // the range check instead of being read as an option. An inline "--data-dir=" counts as a
        // given, empty value and does not consume the next argument.
        if (spec->value != nullptr && !hasInlineValue) {
            if (i + 1 >= args.size()) {
                result.error = fmt::format("option {} needs a value {}", name, spec->value);
                return result;
            }
            value = args[++i];
        } else if (spec->value == nullptr && hasInlineValue) {
            result.error = fmt::format("option {} takes no value", name);
            return result;
        }
        // Only records the message; each caller must still return the result itself.
        auto bad = [&](const char* what) {
            result.error = fmt::format("bad value '{}' for {}: {}", value, name, what);
        };
        if (name == "--help") {
            o.help = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--dev-panel") {
            o.devPanel = true;
        } else if (name == "--frames") {
            std::int64_t frames = 0;
            if (!ParseNumber(value, frames) || frames < 0) {
                bad("expected a whole number of frames, 0 or more");
                return result;
            }
            o.frames = frames;
        } else if (name == "--dt") {
            double dt = 0;
            // from_chars accepts "nan" and "inf". NaN compares false with both bounds, so the
            // isfinite test is what rejects it.
            if (!ParseNumber(value, dt) || !std::isfinite(dt) || dt <= 0.0 || dt > 10.0) {
                bad("expected seconds above 0 and at most 10");
                return result;
            }
            o.fixedDt = dt;
        } else if (name == "--data-dir") {
            if (value.empty()) {
                bad("expected a folder");
                return result;
            }
            o.dataDir = value;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            // A minus sign is not accepted for an unsigned type, so "-1" fails here instead of
            // wrapping to a huge seed.
            if (!ParseNumber(value, seed)) {
                bad("expected an unsigned integer");
                return result;
            }
            o.seed = seed;
        } else if (name == "--input-script") {
            if (value.empty()) {
                bad("expected a file");
                return result;
            }
            o.inputScript = value;
        } else if (name == "--remote-config") {
            // Plain http is refused here; other non-empty text passes, and whether the source can
            // be read is not checked at this point.
            if (value.empty() || value.rfind("http://", 0) == 0) {
                bad("expected a file or an https:// address");
                return result;
            }
            o.remoteConfig = value;
        } else if (name == "--screenshot") {
            if (!EndsWithPng(value)) {
                bad("expected a file name ending in .png");
                return result;
            }
            o.screenshot = value;
        } else if (name == "--opened-from-notification") {
            int id = 0;
            if (!ParseNumber(value, id) || id < 0) {
                bad("expected a notification id, a whole number 0 or more");
                return result;
            }
            o.openedFromNotification = id;
        } else if (name == "--kill-after-commit") {
            if (value.empty()) {
                bad("expected a saved key");
                return result;
            }
            o.killAfterCommit = value;
        }
    }
    return result;
}

}  // namespace platform
