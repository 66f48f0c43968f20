#include "menu/region_progress/RegionProgressWindowQueue.h"

#include "menu/region_progress/RegionProgressController.h"

namespace brevok::RegionProgress {

bool RegionProgressWindowQueue::ShouldShowWindow(std::string_view) {
    return _controller.HasUnshownProgress();
}

void RegionProgressWindowQueue::RequestShowWindow(std::function<void()> completed, std::string_view) {
    // The controller starts nothing while inactive, and the queue must still go on.
    if (!_controller.IsActive()) {
        if (completed) {
            completed();
        }
        return;
    }
    _controller.Show(std::move(completed));
}

}  // namespace brevok::RegionProgress
