// Timed input for tests and repeatable runs (`--input-script FILE`), in the
// text format of docs/formats/input-script.md:
//
//   # a comment
//   frame 30 down 0.5 0.25      finger 0 down at half width, a quarter up
//   frame 31 move 0.55 0.3 1    finger 1
//   time 2.5 back
//   frame 40 tap MenuCanvas/MainMenu/play timeout 5
//   frame 50 down world -0.5 -4.5 finger 0 at a world point, through the camera
//   frame 60 devtool APP/Connectivity/REFRESH   a developer panel page's button
//   frame 100 focus-out                         the app loses focus (and frame 400 focus-in regains it)
//   frame 500 background                        the app goes to the background (foreground: back)
//
// Positions are fractions of the screen (x right, y up from the bottom-left)
// or, after "world", world units;
// press, release and tap name a UI element by its path from a canvas root
// and wait for it (InputScriptPlayer); devtool names a developer panel button
// by tab, page and label (the label may hold spaces); focus-out and focus-in
// play the app losing and regaining focus through the frame loop; background and foreground pause
// and resume it as the platform does when the app is sent away and brought back. Parse reports every bad
// line with its number and keeps the good ones. TryLoad reads regular files
// only, up to MaxFileBytes; anything else is refused before a byte is read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

struct InputScriptStep {
    enum class Trigger : std::uint8_t { Frame, Time };
    // What a step does to a named element; None for a plain event. DevTool presses a developer
    // panel page's button.
    enum class Target : std::uint8_t { None, Press, Release, Tap, DevTool };
    // A change of the app's focus instead of an input event.
    enum class Focus : std::uint8_t { None, Out, In };
    // A pause of the app (sent to the background) or its resume, instead of an input event.
    enum class Pause : std::uint8_t { None, Background, Foreground };
    static constexpr double DefaultTimeout = 10.0;

    Trigger trigger = Trigger::Frame;
    std::int64_t frame = 1;  // 1 is the first frame
    double time = 0.0;       // unscaled seconds since the start
    // Position as fractions of the screen (or world units when world); for a named step only the
    // finger counts.
    InputEvent event;
    // The position is a world point, placed on the screen through the camera when played.
    bool world = false;
    Target target = Target::None;
    Focus focus = Focus::None;
    Pause pause = Pause::None;
    // Names from a canvas root, "Canvas/Popup/card/close"; for DevTool "TAB/PAGE/LABEL".
    std::string path;
    // A DevTool step's tab, page title (without its ":") and button label.
    std::string devTab;
    std::string devPage;
    std::string devLabel;
    // Unscaled seconds a named step waits for its element before the run fails.
    double timeout = DefaultTimeout;
    int line = 0;
};

struct InputScriptError {
    int line = 0;
    std::string message;
};

class InputScript {
public:
    // Larger files are refused: a script is text written by hand or by a tool, not a stream.
    static constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

    // The steps of text in file order; errors gets one entry per bad line.
    static InputScript Parse(std::string_view text, std::vector<InputScriptError>& errors);
    // Reads and parses a regular file; false when it is missing, not a regular
    // file (a folder, FIFO or device), larger than MaxFileBytes, unreadable or
    // has bad lines, each given in errors as "path:line: message".
    static bool TryLoad(const std::string& path, InputScript& out, std::vector<std::string>& errors);

    [[nodiscard]] const std::vector<InputScriptStep>& Steps() const { return _steps; }

private:
    std::vector<InputScriptStep> _steps;
};

}  // namespace platform
