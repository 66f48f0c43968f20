// The main menu's drone view as the services see it. The view attaches itself while it exists and
// relays the main menu's ShowFinished (after the menu has shown and its windows queue has ended) as
// MenuShowFinished. Without an attached view a drone flight ends at once as untapped. Main thread
// only.
#pragma once

#include "daily/roaming_bonus/show/IRoamingBonusDroneView.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusView;

class UIRoamingBonusViewProvider final : public IRoamingBonusDroneView {
public:
    using Interfaces = platform::di::Interfaces<IRoamingBonusDroneView>;

    void Attach(UIRoamingBonusView& view) { _view = &view; }
    // Forgets view when it is the attached one.
    void Detach(const UIRoamingBonusView& view) {
        if (_view == &view) {
            _view = nullptr;
        }
    }
    [[nodiscard]] UIRoamingBonusView* View() const { return _view; }

    platform::Task<bool> PlayAnimation(const RoamingBonusVisualConfig& visual,
                                       platform::CancellationToken token) override;

    platform::Event<> MenuShowFinished;

private:
    UIRoamingBonusView* _view = nullptr;
};

}  // namespace brevok::RoamingBonus::UI
