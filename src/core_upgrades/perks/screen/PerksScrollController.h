// Keeps the lagging type's next step in view: when the screen shows the list jumps so that the
// row of the lowest level's next step sits just below the middle (the item above it at mid-height);
// after a purchase of the type at the lowest level it scrolls there, animated; a purchase of any
// other type leaves the list where it is. ChangeScrollerSelection scrolls to the row of one
// type's current level. One per app; main thread.
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerksAnimationConfig;
class PerksController;
class PerksGroupDataProvider;

class PerksScrollController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<PerksController&, PerksAnimationConfig&, PerksGroupDataProvider&>;
    PerksScrollController(PerksController& controller, PerksAnimationConfig& animation,
                          PerksGroupDataProvider& provider)
        : _controller(controller), _animation(animation), _provider(provider) {}
    PerksScrollController(const PerksScrollController&) = delete;
    PerksScrollController& operator=(const PerksScrollController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Animated scroll to the row of type's current level.
    void ChangeScrollerSelection(app::EUpgradeType type);

    // The list item put at mid-height for row: the item one place above it.
    [[nodiscard]] static int ItemForRow(int row);

private:
    [[nodiscard]] int LowestScrollRow() const;
    void ScrollToIndex(int row, bool jump);
    void OnShown();
    void OnUpgraded(app::EUpgradeType type);

    PerksController& _controller;
    PerksAnimationConfig& _animation;
    PerksGroupDataProvider& _provider;
    platform::SubscriptionId _shownSubscription = 0;
    platform::SubscriptionId _upgradedSubscription = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
