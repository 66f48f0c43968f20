// The log: four levels plus assert, written to stderr and handed to listeners.
//
// Messages follow the "Class->Method: text" form: Info, Warning and Error take
// the three parts and build it with Format ("Class->Method" when the text is
// empty). Write takes a message already in that form (a forwarded one). Listeners
// receive the level, the text and a stack-trace text (empty for info and
// warning). The log is process-wide and thread-safe; listeners run on the
// thread that logged, so a listener that touches main-thread state must queue
// the message and handle it on the frame loop.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4 };

// Lower-case name of a level: "info", "warning", "error", "assert", "exception".
std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view text, std::string_view stackTrace)>;

    // "Class->Method: text", or "Class->Method" for an empty text.
    static std::string Format(std::string_view className, std::string_view method, std::string_view text);

    // Assert and Exception take a whole message: a failed check's text or an
    // exception's what(), which already says where it comes from.
    static void Assert(std::string_view text);
    static void Exception(const std::exception& error);
    static void Exception(std::string_view text);

    // The three parts of "Class->Method: text".
    static void Info(std::string_view className, std::string_view method, std::string_view text);
    static void Warning(std::string_view className, std::string_view method, std::string_view text);
    static void Error(std::string_view className, std::string_view method, std::string_view text);

    // Writes one message at the given level; below the filter level it is dropped
    // from the output but still reaches listeners (issue catchers rely on that).
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Messages below this level are not printed. Default: Info.
    static void SetFilterLevel(LogLevel level);
    [[nodiscard]] static LogLevel FilterLevel();

    // Silences the stderr output (tests that provoke errors on purpose).
    static void SetQuiet(bool quiet);
};

}  // namespace platform
