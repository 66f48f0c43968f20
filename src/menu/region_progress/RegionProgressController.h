// Whether the region bar is active, and the one show process that animates it. Activation draws the
// remembered level's bar; a show process plays the animation to the current level and calls its
// completion exactly once however it ends (finished, canceled by a newer show, or failed on a level
// the funnel cannot map; a failure is logged). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::RegionProgress {

class RegionProgressDisplayController;
class RegionProgressViewController;

class RegionProgressController final {
public:
    using Inject = platform::di::Inject<RegionProgressDisplayController&, RegionProgressViewController&>;
    RegionProgressController(RegionProgressDisplayController& displayController,
                             RegionProgressViewController& viewController)
        : _regionProgressDisplayController(displayController), _regionProgressViewController(viewController) {}
    RegionProgressController(const RegionProgressController&) = delete;
    RegionProgressController& operator=(const RegionProgressController&) = delete;

    [[nodiscard]] bool IsActive() const { return _isActive; }

    // Activates once and draws the remembered level's bar; does nothing when active already.
    void TryActivate();
    // Deactivates, stops the show process and removes every bar; does nothing when inactive.
    void TryDeactivate();
    // False while inactive; else whether the current level differs from the remembered one.
    [[nodiscard]] bool HasUnshownProgress();
    // Cancels the running show process and starts a new one; completed runs when it is over. While
    // inactive nothing starts and completed is not called.
    void Show(std::function<void()> completed);
    void CancelShowProcess();

private:
    platform::Task<> ShowAsync(platform::CancellationToken token, std::function<void()> callback);

    RegionProgressDisplayController& _regionProgressDisplayController;
    RegionProgressViewController& _regionProgressViewController;
    bool _isActive = false;
    std::optional<platform::CancellationTokenSource> _showCTS;
    // Expires with the controller, for a show process that outlives it.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace brevok::RegionProgress
