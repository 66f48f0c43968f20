// The main-menu window "battle_pass_season_end": shown when a season change is due, it runs the
// season flow and completes when the flow has.
#pragma once

#include <memory>
#include <string>

#include "menu/shell/IOrderedShowWindow.h"
#include "platform/di/Inject.h"

namespace brevok::BattlePass {

class BattlePassSeasonFlowService;

// Holds no state of the change itself; both calls go to the flow service, and neither
// implementation looks at the placement.
class BattlePassSeasonChangeWindowQueueHandler final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<BattlePassSeasonFlowService&>;
    explicit BattlePassSeasonChangeWindowQueueHandler(BattlePassSeasonFlowService& flow) : _flow(flow) {}
    BattlePassSeasonChangeWindowQueueHandler(const BattlePassSeasonChangeWindowQueueHandler&) = delete;
    BattlePassSeasonChangeWindowQueueHandler& operator=(const BattlePassSeasonChangeWindowQueueHandler&) =
        delete;

    // Returns a reference into this object, so the id is valid only as long as the handler lives.
    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    // Only asks whether a change is due and changes nothing, so it can be asked repeatedly before
    // RequestShowWindow.
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    // Starts the flow without waiting for it; completed is the only sign that it has ended, and it
    // is also called after a failure caught as std::exception.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

private:
    BattlePassSeasonFlowService& _flow;
    std::string _windowOrderId{"battle_pass_season_end"};
};

}  // namespace brevok::BattlePass
