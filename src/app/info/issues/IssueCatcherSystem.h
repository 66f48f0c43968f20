// Listens to the platform log and hands each message, at the end of the frame in which it was
// logged, to every issue handler bound in the container, in binding order. Messages may be logged
// on any thread; they are queued under a lock and delivered on the main thread. While handlers run,
// messages they log themselves are dropped (so a report that fails is not reported again), and a
// handler that throws is logged and the next one still runs. Deactivate mutes it without
// unsubscribing; it stops listening on dispose or when the app quits.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/info/issues/IIssueCatcherHandler.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/loop/FrameLoop.h"

namespace Dravik::AppInfo {

class IssueCatcherSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<std::vector<IIssueCatcherHandler*>, platform::FrameLoop&>;
    IssueCatcherSystem(std::vector<IIssueCatcherHandler*> handlers, platform::FrameLoop& loop);
    ~IssueCatcherSystem() override;
    IssueCatcherSystem(const IssueCatcherSystem&) = delete;
    IssueCatcherSystem& operator=(const IssueCatcherSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    void Activate() { _isEnabled = true; }
    void Deactivate() { _isEnabled = false; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    // No log type is ignored by type.
    [[nodiscard]] static bool IsIgnoreLogType(platform::LogLevel) { return false; }
    // True while handlers run on this thread, or for an empty message.
    [[nodiscard]] bool IsIgnoreLogs(std::string_view message) const;

private:
    struct Message {
        std::string text;
        std::string stackTrace;
        platform::LogLevel type;
    };

    void OnLogMessage(platform::LogLevel type, std::string_view text, std::string_view stackTrace);
    void LogMessageToHandlers();
    void StopListening();

    std::vector<IIssueCatcherHandler*> _handlers;
    platform::FrameLoop& _loop;
    std::thread::id _mainThread;
    std::mutex _mutex;
    std::vector<Message> _queued;
    std::vector<Message> _delivering;
    int _listener = 0;
    platform::LoopCallbackId _endOfFrame = 0;
    platform::SubscriptionId _quitting = 0;
    int _ignoreLogs = 0;  // main thread only
    std::atomic<bool> _isEnabled{true};
};

}  // namespace Dravik::AppInfo
