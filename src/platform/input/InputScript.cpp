/*
 * Turns script text into a list of steps. TryLoad reads the file into memory and hands it to
 * Parse, which cuts it into lines, drops comments and splits the rest into words. ParseLine reads
 * the trigger from the first two words and picks a parser by the third; a step is kept only when
 * the returned error text is empty. The words are views into the text, so that text must outlive
 * the parsing, while steps own copies of their strings.
 */
#include "platform/input/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include <fmt/core.h>

#include "platform/input/InputSystem.h"
#include "platform/input/Keys.h"

namespace platform {
namespace {

// The words point into line and own nothing. Only space and tab separate them, which is why Parse
// strips a trailing carriage return first.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
            ++pos;
        }
        std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') {
            ++pos;
        }
        if (pos > start) {
            words.push_back(line.substr(start, pos - start));
        }
    }
    return words;
}

// Accepts text only when the whole of it is a number: "12x" fails because the conversion stops
// before the x, though out already holds 12 by then, so callers must drop the value on false. An
// integer too large for T fails as well.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    return path.find("//") == std::string_view::npos;
}

// "press|release|tap PATH [FINGER] [timeout SECONDS]" from the third word on.
std::string ParseTarget(const std::vector<std::string_view>& words, InputScriptStep& step) {
    const std::string_view action = words[2];
    step.target = action == "press"     ? InputScriptStep::Target::Press
                  : action == "release" ? InputScriptStep::Target::Release
                                        : InputScriptStep::Target::Tap;
    if (words.size() < 4 || !IsValidPath(words[3])) {
        return fmt::format("'{}' needs an element path like Canvas/Popup/close (names joined by '/')",
                           action);
    }
    step.path = std::string(words[3]);
    // Only the finger of this event counts later; the player picks Down or Up from the target.
    step.event = InputEvent{InputEventKind::Down, 0, glm::vec2(0.0f)};
    std::size_t next = 4;
    // A fifth word other than timeout must be the finger. For "frame 40 tap A/b 2 timeout 5" next
    // moves from 4 to 5, and the check below needs 5 + 2 to equal the 7 words, which also refuses
    // anything after the seconds.
    if (next < words.size() && words[next] != "timeout") {
        if (!ParseNumber(words[next], step.event.finger) || step.event.finger < 0 ||
            step.event.finger >= InputSystem::MaxFingers) {
            return fmt::format("finger index must be 0 to {}", InputSystem::MaxFingers - 1);
        }
        ++next;
    }
    if (next < words.size()) {
        if (words[next] != "timeout" || next + 2 != words.size() ||
            !ParseNumber(words[next + 1], step.timeout) || !std::isfinite(step.timeout) ||
            step.timeout <= 0.0) {
            return fmt::format(
                "'{}' takes PATH, an optional finger and an optional 'timeout SECONDS' above 0", action);
        }
    }
    return {};
}

// "devtool TAB/PAGE/LABEL [timeout SECONDS]" from the third word on; the words of the label are
// joined by single spaces.
std::string ParseDevTool(const std::vector<std::string_view>& words, InputScriptStep& step) {
    step.target = InputScriptStep::Target::DevTool;
    std::size_t end = words.size();
    // The time-out is recognised only as the last two words, so a label may hold the word timeout
    // elsewhere. With nothing but a time-out after devtool, end drops to 3, the path stays empty
    // and the slash check fails.
    if (end >= 5 && words[end - 2] == "timeout") {
        if (!ParseNumber(words[end - 1], step.timeout) || !std::isfinite(step.timeout) ||
            step.timeout <= 0.0) {
            return "'devtool' takes TAB/PAGE/LABEL and an optional 'timeout SECONDS' above 0";
        }
        end -= 2;
    }
    std::string path;
    for (std::size_t i = 3; i < end; ++i) {
        path += (i > 3 ? " " : "") + std::string(words[i]);
    }
    // Only the first two slashes divide the path; later ones belong to the label. In
    // "GAME/Levels/STAGE +" they sit at 4 and 11, giving GAME, the 6 characters of Levels from 5,
    // and "STAGE +" from 12.
    const std::size_t first = path.find('/');
    const std::size_t second = first == std::string::npos ? first : path.find('/', first + 1);
    if (second == std::string::npos || first == 0 || second == first + 1 || second + 1 == path.size()) {
        return "'devtool' needs TAB/PAGE/LABEL, like GAME/Levels/STAGE + (the label may hold spaces)";
    }
    step.devTab = path.substr(0, first);
    step.devPage = path.substr(first + 1, second - first - 1);
    step.devLabel = path.substr(second + 1);
    step.path = std::move(path);
    return {};
}

// Fills step from one line's words; the error text on failure.
std::string ParseLine(const std::vector<std::string_view>& words, InputScriptStep& step) {
    // words must hold at least one entry, since words[0] is read unchecked; Parse skips blank
    // lines for that. On an error step may be half filled and is to be thrown away.
    if (words[0] == "frame") {
        step.trigger = InputScriptStep::Trigger::Frame;
        if (words.size() < 2 || !ParseNumber(words[1], step.frame) || step.frame < 1) {
            return "'frame' needs a frame number, 1 or more";
        }
    } else if (words[0] == "time") {
        step.trigger = InputScriptStep::Trigger::Time;
        if (words.size() < 2 || !ParseNumber(words[1], step.time) || !std::isfinite(step.time) ||
            step.time < 0.0) {
            return "'time' needs seconds, 0 or more";
        }
    } else {
        return fmt::format("expected 'frame N' or 'time SECONDS', got '{}'", words[0]);
    }
    if (words.size() < 3) {
        return "missing action (down, move, up, back, key, press, release, tap, devtool, focus-out, "
               "focus-in, background or foreground)";
    }
    const std::string_view action = words[2];
    if (action == "press" || action == "release" || action == "tap") {
        return ParseTarget(words, step);
    }
    if (action == "key") {
        const std::optional<KeyCode> key = words.size() == 4 ? KeyFromName(words[3]) : std::nullopt;
        if (!key) {
            return "'key' takes one key name: a to z, 0 to 9, space, return or tab";
        }
        step.event = InputEvent{InputEventKind::Key, 0, glm::vec2(0.0f), *key};
        return {};
    }
    if (action == "devtool") {
        return ParseDevTool(words, step);
    }
    if (action == "focus-out" || action == "focus-in") {
        if (words.size() != 3) {
            return fmt::format("'{}' takes no arguments", action);
        }
        // The event keeps its defaults; the player looks at target, focus and pause before it, so
        // the event of such a step is not pushed.
        step.focus = action == "focus-out" ? InputScriptStep::Focus::Out : InputScriptStep::Focus::In;
        return {};
    }
    if (action == "background" || action == "foreground") {
        if (words.size() != 3) {
            return fmt::format("'{}' takes no arguments", action);
        }
        step.pause =
            action == "background" ? InputScriptStep::Pause::Background : InputScriptStep::Pause::Foreground;
        return {};
    }
    if (action == "back") {
        if (words.size() != 3) {
            return "'back' takes no arguments";
        }
        step.event = InputEvent{InputEventKind::Back, 0, glm::vec2(0.0f)};
        return {};
    }
    if (action == "down") {
        step.event.kind = InputEventKind::Down;
    } else if (action == "move") {
        step.event.kind = InputEventKind::Move;
    } else if (action == "up") {
        step.event.kind = InputEventKind::Up;
    } else {
        return fmt::format(
            "unknown action '{}' (down, move, up, back, key, press, release, tap, devtool, focus-out, "
            "focus-in, background or foreground)",
            action);
    }
    // "world" shifts X, Y and the finger one word on.
    step.world = words.size() > 3 && words[3] == "world";
    // at is the index of X. "frame 50 down world -0.5 -4.5" has six words and at is 4, so six or
    // seven words pass, the seventh being the finger.
    const std::size_t at = step.world ? 4 : 3;
    if (words.size() < at + 2 || words.size() > at + 3) {
        return fmt::format("'{}' needs X Y and an optional finger index", action);
    }
    float x = 0.0f;
    float y = 0.0f;
    // Both branches must refuse nan and inf, which convert as numbers. World points are tested for
    // it directly; for fractions the negated range test does it, as these comparisons are false
    // for nan.
    if (step.world) {
        if (!ParseNumber(words[at], x) || !ParseNumber(words[at + 1], y) || !std::isfinite(x) ||
            !std::isfinite(y)) {
            return "world X and Y must be numbers";
        }
    } else if (!ParseNumber(words[at], x) || !ParseNumber(words[at + 1], y) || !(x >= 0.0f && x <= 1.0f) ||
               !(y >= 0.0f && y <= 1.0f)) {
        return "X and Y must be fractions of the screen from 0 to 1";
    }
    step.event.position = glm::vec2(x, y);
    step.event.finger = 0;
    // Without a finger word the index stays 0. Keeping it below MaxFingers matters because
    // InputSystem::Push drops touch events outside that range.
    if (words.size() == at + 3 && (!ParseNumber(words[at + 2], step.event.finger) || step.event.finger < 0 ||
                                   step.event.finger >= InputSystem::MaxFingers)) {
        return fmt::format("finger index must be 0 to {}", InputSystem::MaxFingers - 1);
    }
    return {};
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::vector<InputScriptError>& errors) {
    InputScript script;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The bound is inclusive, and the loop ends by pos passing text.size(): the last line sets end
    // to the size and pos to one more. Empty text, or a final newline, gives one blank line, which
    // is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // The first # ends the line wherever it stands, also inside a devtool label.
        if (auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::vector<std::string_view> words = SplitWords(line);
        if (words.empty()) {
            continue;
        }
        InputScriptStep step;
        step.line = lineNumber;
        std::string error = ParseLine(words, step);
        if (error.empty()) {
            script._steps.push_back(step);
        } else {
            errors.push_back({lineNumber, std::move(error)});
        }
    }
    return script;
}

// When the file cannot be read, out is left as it was. With bad lines out still receives the good
// steps, although the result is false. errors is appended to, not cleared.
bool InputScript::TryLoad(const std::string& path, InputScript& out, std::vector<std::string>& errors) {
    // Opened without blocking and checked on the open descriptor, so a FIFO
    // never stalls the start and a file swapped after a check is still caught.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        errors.push_back(fmt::format("{}: cannot read the input script: {}", path, std::strerror(errno)));
        return false;
    }
    struct stat info {};
    std::string text;
    std::string failure;
    // Each check only records a failure, so that the one close below serves every path.
    if (::fstat(fd, &info) != 0) {
        failure = fmt::format("cannot read the input script: {}", std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        failure = S_ISDIR(info.st_mode) ? "the input script is a folder, not a file"
                                        : "the input script is not a regular file (a FIFO, socket or device)";
    } else if (static_cast<std::uintmax_t>(info.st_size) > MaxFileBytes) {
        failure = fmt::format("the input script is larger than {} MiB", MaxFileBytes / (1024 * 1024));
    } else {
        // The size was limited above, so this allocation is bounded. Bytes added to the file after
        // fstat are not read.
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < text.size()) {
            // read may return fewer bytes than asked for, so done marks where the next call goes
            // on; a call interrupted by a signal is repeated.
            const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                if (got < 0) {
                    failure = fmt::format("cannot read the input script: {}", std::strerror(errno));
                }
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        // A file that shrank while being read is parsed as far as it went.
        text.resize(done);
    }
    ::close(fd);
    if (!failure.empty()) {
        errors.push_back(fmt::format("{}: {}", path, failure));
        return false;
    }
    std::vector<InputScriptError> lineErrors;
    out = Parse(text, lineErrors);
    for (const InputScriptError& error : lineErrors) {
        errors.push_back(fmt::format("{}:{}: {}", path, error.line, error.message));
    }
    return lineErrors.empty();
}

}  // namespace platform
