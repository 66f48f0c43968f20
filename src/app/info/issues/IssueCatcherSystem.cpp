/*
 * Buffers log messages from any thread and passes them to the handlers once per frame. The log
 * listener copies a message into _queued under _mutex; the end-of-frame callback swaps that queue
 * into _delivering and runs the handlers without holding the lock. Initialize registers both
 * callbacks, and StopListening takes them down.
 */
#include "app/info/issues/IssueCatcherSystem.h"

#include <exception>

namespace Dravik::AppInfo {

IssueCatcherSystem::IssueCatcherSystem(std::vector<IIssueCatcherHandler*> handlers, platform::FrameLoop& loop)
    : _handlers(std::move(handlers)), _loop(loop), _mainThread(std::this_thread::get_id()) {}

IssueCatcherSystem::~IssueCatcherSystem() {
    StopListening();
}

void IssueCatcherSystem::Initialize() {
    // Taken again because the object may be built on another thread than the one that initializes
    // it; IsIgnoreLogs compares against this id.
    _mainThread = std::this_thread::get_id();
    // Lets a repeated Initialize replace the callbacks; registering twice would queue each message
    // twice.
    StopListening();
    _listener = platform::Log::AddListener(
        [this](platform::LogLevel type, std::string_view text, std::string_view stackTrace) {
            OnLogMessage(type, text, stackTrace);
        });
    // Late in the end-of-frame phase, after whatever else the frame logs there.
    _endOfFrame = _loop.Add(
        platform::FramePhase::EndOfFrame, [this] { LogMessageToHandlers(); },
        platform::LoopOrder::Render + 1000);
    // Quitting removes the log listener alone. The frame callback stays until StopListening, so
    // messages already queued can still go out.
    _quitting = _loop.Quitting.Subscribe([this] {
        if (_listener != 0) {
            platform::Log::RemoveListener(_listener);
            _listener = 0;
        }
    });
}

void IssueCatcherSystem::Dispose() {
    StopListening();
}

// Each id is zeroed once released, so Dispose followed by the destructor releases nothing twice.
void IssueCatcherSystem::StopListening() {
    if (_listener != 0) {
        platform::Log::RemoveListener(_listener);
        _listener = 0;
    }
    if (_endOfFrame != 0) {
        _loop.Remove(_endOfFrame);
        _endOfFrame = 0;
    }
    if (_quitting != 0) {
        _loop.Quitting.Unsubscribe(_quitting);
        _quitting = 0;
    }
}

bool IssueCatcherSystem::IsIgnoreLogs(std::string_view message) const {
    // Only the main thread delivers, so only its own messages can come from a handler.
    return message.empty() || (std::this_thread::get_id() == _mainThread && _ignoreLogs > 0);
}

void IssueCatcherSystem::OnLogMessage(platform::LogLevel type, std::string_view text,
                                      std::string_view stackTrace) {
    if (!_isEnabled || IsIgnoreLogs(text)) {
        return;
    }
    std::lock_guard lock(_mutex);
    // The text is copied because the entry outlives the log call that lent the views.
    _queued.push_back({std::string(text), std::string(stackTrace), type});
}

void IssueCatcherSystem::LogMessageToHandlers() {
    {
        std::lock_guard lock(_mutex);
        if (_queued.empty()) {
            return;
        }
        // Swapping keeps the lock short, so other threads can go on logging while handlers run.
        // _delivering was cleared after the last round, so _queued starts empty again.
        _delivering.swap(_queued);
    }
    ++_ignoreLogs;
    for (const Message& message : _delivering) {
        for (IIssueCatcherHandler* handler : _handlers) {
            try {
                handler->LogMessage(message.text, message.stackTrace, message.type);
            } catch (const std::exception& error) {
                // Logged while _ignoreLogs is above zero, so this error does not return as a new
                // message on the next frame.
                platform::Log::Error("IssueCatcherSystem", "LogMessageToHandlers", error.what());
            }
        }
    }
    --_ignoreLogs;
    _delivering.clear();
}

}  // namespace Dravik::AppInfo
