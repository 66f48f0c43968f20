// The mini shop's idle earning source: whether the feature is open, from which level, and the idle
// popup opened as a tap.
#pragma once

#include "economy/minishop/MiniShopFeatureSeams.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::IdleEarning {

// Adapter that the mini shop reaches through IMiniShopIdleEarning: state queries go to one
// collaborator and the popup request to the other. The subscription id is the only state it keeps
// for itself.
class IdleEarningAvailableStateProvider;
class IdleEarningViewController;

class IdleEarningMiniShopSource final : public MiniShop::IMiniShopIdleEarning,
                                        public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<MiniShop::IMiniShopIdleEarning>;
    using Inject = platform::di::Inject<IdleEarningAvailableStateProvider&, IdleEarningViewController&>;
    IdleEarningMiniShopSource(IdleEarningAvailableStateProvider& available, IdleEarningViewController& view)
        : _available(available), _view(view) {}

    // Changes raised before this call are not relayed later, but IsAvailableState asks the
    // provider each time and so needs no subscription.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsAvailableState() const override;
    [[nodiscard]] int ActivateFromLevel() const override;
    void ShowPopup(std::function<void()> onComplete) override;

private:
    // Held by reference and not owned, so both collaborators must outlive this object.
    IdleEarningAvailableStateProvider& _available;
    IdleEarningViewController& _view;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::IdleEarning
