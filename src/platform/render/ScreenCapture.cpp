/*
 * Requests pile up in one list that is swapped out whole, so later requests wait for the next
 * take.
 */
#include "platform/render/ScreenCapture.h"

namespace platform {

void ScreenCapture::RequestCapture(std::filesystem::path path, Done done) {
    _pending.push_back({std::move(path), std::move(done)});
}

std::vector<ScreenCapture::Request> ScreenCapture::TakePending() {
    std::vector<Request> taken;
    taken.swap(_pending);
    return taken;
}

}  // namespace platform
