// Opens the rewards popup for a purchase's rewards: default texts, no gift box, no doubling.
#pragma once

#include <functional>
#include <span>
#include <utility>

#include "monetization/purchases/game/IapGameSeams.h"
#include "platform/di/Inject.h"

namespace brevok::IAPs::UI {

class IAPRewardsViewProvider final {
public:
    using Inject = platform::di::Inject<IIapRewardsView&>;
    explicit IAPRewardsViewProvider(IIapRewardsView& view) : _view(view) {}
    IAPRewardsViewProvider(const IAPRewardsViewProvider&) = delete;
    IAPRewardsViewProvider& operator=(const IAPRewardsViewProvider&) = delete;

    // completion runs when the popup starts to hide, or at once for an empty list.
    void Show(std::span<const IapReward> rewards, std::function<void()> completion) {
        _view.Show(rewards, std::move(completion));
    }

private:
    IIapRewardsView& _view;
};

}  // namespace brevok::IAPs::UI
