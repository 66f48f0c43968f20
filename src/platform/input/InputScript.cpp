#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "platform/input/InputSystem.h"

namespace platform {
namespace {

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

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Fills step from one line's words; the error text on failure.
std::string ParseLine(const std::vector<std::string_view>& words, InputScriptStep& step) {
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
        return "missing action (down, move, up or back)";
    }
    const std::string_view action = words[2];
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
        return fmt::format("unknown action '{}' (down, move, up or back)", action);
    }
    if (words.size() < 5 || words.size() > 6) {
        return fmt::format("'{}' needs X Y and an optional finger index", action);
    }
    float x = 0.0f;
    float y = 0.0f;
    if (!ParseNumber(words[3], x) || !ParseNumber(words[4], y) || !(x >= 0.0f && x <= 1.0f) ||
        !(y >= 0.0f && y <= 1.0f)) {
        return "X and Y must be fractions of the screen from 0 to 1";
    }
    step.event.position = glm::vec2(x, y);
    step.event.finger = 0;
    if (words.size() == 6 && (!ParseNumber(words[5], step.event.finger) || step.event.finger < 0 ||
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
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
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

bool InputScript::TryLoad(const std::string& path, InputScript& out, std::vector<std::string>& errors) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors.push_back(fmt::format("{}: cannot read the input script", path));
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<InputScriptError> lineErrors;
    out = Parse(text.str(), lineErrors);
    for (const InputScriptError& error : lineErrors) {
        errors.push_back(fmt::format("{}:{}: {}", path, error.line, error.message));
    }
    return lineErrors.empty();
}

}  // namespace platform
