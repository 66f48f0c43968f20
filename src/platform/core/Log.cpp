/*
 * Prints each message to stderr if the filter and quiet flag allow, then passes it to the
 * listeners on the calling thread. The shared state sits behind one mutex, which guards the
 * listener list and is not held while listeners run. Each entry has its own lock and removed flag,
 * through which Write and RemoveListener agree on when a listener has run for the last time. A
 * per-thread flag marks that listeners are being called, which stops recursion and self-waiting.
 */
#include "platform/core/Log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include <fmt/core.h>

namespace platform {
namespace {

// A listener being called holds its entry's lock shared; removal takes it
// exclusively, so once RemoveListener returns the listener never runs again.
struct ListenerEntry {
    int id;
    Log::Listener listener;
    std::shared_mutex calls;
    std::atomic<bool> removed{false};
};

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    int nextId = 1;
    std::atomic<LogLevel> filter{LogLevel::Info};
    std::atomic<bool> quiet{false};
};

LogState& State() {
    // Built on first use, so code that runs before main can already log.
    static LogState state;
    return state;
}

std::string CaptureStackTrace() {
    void* frames[32];
    int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    // Skip the log's own frames.
    for (int i = 3; i < count && symbols != nullptr; ++i) {
        text += symbols[i];
        text += '\n';
    }
    // backtrace_symbols returns one malloc block for all the strings, so a single free releases
    // them; a null result is fine here too.
    free(symbols);
    return text;
}

thread_local bool inListener = false;

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Assert:
            return "assert";
        case LogLevel::Exception:
            return "exception";
    }
    // Reached for a value outside the enum.
    return "info";
}

std::string Log::Format(std::string_view className, std::string_view method, std::string_view text) {
    // A message that only marks a step ("CsvSheetLoader->RunLoading") has no text.
    if (text.empty()) {
        return fmt::format("{}->{}", className, method);
    }
    return fmt::format("{}->{}: {}", className, method, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level >= state.filter.load() && !state.quiet.load()) {
        // A string_view need not end in a null character, so both texts are printed by length.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(text.size()), text.data());
    }
    // A listener that logs would recurse forever; its own messages only print.
    if (inListener) {
        return;
    }
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    {
        std::lock_guard lock(state.mutex);
        if (state.listeners.empty()) {
            return;
        }
        // The snapshot lets the calls run without the mutex, so a listener may add or remove
        // listeners; one added now first hears a later message.
        listeners = state.listeners;
    }
    // Captured after the empty check, so the cost of a trace is paid when there is a listener to
    // receive it.
    std::string trace = level >= LogLevel::Error ? CaptureStackTrace() : std::string();
    inListener = true;
    for (auto& entry : listeners) {
        // Shared, so several threads can be inside one listener at once, while a removal has to
        // wait. The flag is read under the lock because the snapshot may hold an entry removed
        // since.
        std::shared_lock calling(entry->calls);
        if (entry->removed.load()) {
            continue;
        }
        try {
            entry->listener(level, text, trace);
        } catch (...) {
            // A broken listener must not take the caller down with it.
        }
    }
    // Reached even when a listener throws, because the loop catches it; left set, this thread's
    // later messages would reach no listener.
    inListener = false;
}

void Log::Assert(std::string_view text) {
    Write(LogLevel::Assert, text);
}
void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}
void Log::Exception(std::string_view text) {
    Write(LogLevel::Exception, text);
}

void Log::Info(std::string_view className, std::string_view method, std::string_view text) {
    Write(LogLevel::Info, Format(className, method, text));
}
void Log::Warning(std::string_view className, std::string_view method, std::string_view text) {
    Write(LogLevel::Warning, Format(className, method, text));
}
void Log::Error(std::string_view className, std::string_view method, std::string_view text) {
    Write(LogLevel::Error, Format(className, method, text));
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    auto entry = std::make_shared<ListenerEntry>();
    entry->id = state.nextId++;
    entry->listener = std::move(listener);
    state.listeners.push_back(entry);
    return entry->id;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    std::shared_ptr<ListenerEntry> removed;
    {
        std::lock_guard lock(state.mutex);
        for (auto it = state.listeners.begin(); it != state.listeners.end(); ++it) {
            if ((*it)->id == id) {
                // Keeps the entry alive after the erase, for the flag and the lock below.
                removed = *it;
                state.listeners.erase(it);
                break;
            }
        }
    }
    if (removed == nullptr) {
        return;
    }
    // Set before the wait: a call that gets the lock afterwards sees the flag and skips the
    // listener.
    removed->removed = true;
    // Wait for calls on other threads to end; a listener removing itself from
    // inside a call must not wait for itself.
    if (!inListener) {
        std::unique_lock waiting(removed->calls);
    }
}

void Log::SetFilterLevel(LogLevel level) {
    State().filter = level;
}
LogLevel Log::FilterLevel() {
    return State().filter.load();
}
void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

}  // namespace platform
