// Timed input for tests and repeatable runs (`--input-script FILE`), in the
// text format of docs/formats/input-script.md:
//
//   # a comment
//   frame 30 down 0.5 0.25      finger 0 down at half width, a quarter up
//   frame 31 move 0.55 0.3 1    finger 1
//   time 2.5 back
//
// Positions are fractions of the screen (x right, y up from the bottom-left).
// Parse reports every bad line with its number and keeps the good ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

struct InputScriptStep {
    enum class Trigger : std::uint8_t { Frame, Time };
    Trigger trigger = Trigger::Frame;
    std::int64_t frame = 1;  // 1 is the first frame
    double time = 0.0;       // unscaled seconds since the start
    // Position as fractions of the screen.
    InputEvent event;
    int line = 0;
};

struct InputScriptError {
    int line = 0;
    std::string message;
};

class InputScript {
public:
    // The steps of text in file order; errors gets one entry per bad line.
    static InputScript Parse(std::string_view text, std::vector<InputScriptError>& errors);
    // Reads and parses a file; false when it cannot be read or has bad lines,
    // each given in errors as "path:line: message".
    static bool TryLoad(const std::string& path, InputScript& out, std::vector<std::string>& errors);

    [[nodiscard]] const std::vector<InputScriptStep>& Steps() const { return _steps; }

private:
    std::vector<InputScriptStep> _steps;
};

}  // namespace platform
