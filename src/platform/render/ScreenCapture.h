// Screen captures asked for by the game: a request made during a frame is saved as a PNG of the
// game's screen once that frame has been drawn and presented (the runner drains the queue after
// each frame), and its callback then learns whether the file was written. Without a runner nothing
// drains the queue; Clear drops what is pending without calling back. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace platform {

class ScreenCapture {
public:
    using Done = std::function<void(bool saved)>;
    struct Request {
        std::filesystem::path path;
        Done done;
    };

    ScreenCapture() = default;
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // Queues a capture of the frame being made to path (its folder must exist); done may be empty.
    void RequestCapture(std::filesystem::path path, Done done = {});
    [[nodiscard]] bool HasPending() const { return !_pending.empty(); }
    // For the runner: the requests in the order they were made, leaving none pending.
    [[nodiscard]] std::vector<Request> TakePending();
    void Clear() { _pending.clear(); }

private:
    std::vector<Request> _pending;
};

}  // namespace platform
