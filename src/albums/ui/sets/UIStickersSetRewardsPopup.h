// The set rewards popup ("UIStickersSetRewardsPopup"): the game's rewards popup with the completed
// set's icon, title and colour above the cards. Show ends when the popup starts hiding; it is
// cancelled when the popup is disabled or a newer Show starts. Parts: those of UIRewardsPopup, plus
// template field "setInfoItem" (UIStickersSetInfoItem).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "economy/rewards/ui/UIRewardsPopup.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

namespace brevok::App::Albums {
struct StickersSetConfig;
}

namespace brevok::App::Albums::UI {

class UIStickersSetInfoItem;

class UIStickersSetRewardsPopup final : public project::Rewards::UIRewardsPopup {
public:
    static constexpr std::string_view POPUP_NAME = "UIStickersSetRewardsPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    platform::Task<void> Show(const StickersSetConfig& config,
                              std::span<const project::Rewards::RewardEntityData> rewards,
                              const project::Rewards::GiftBoxData& giftBox,
                              const project::Rewards::DoubleRewardsData& doubleRewards,
                              const project::Rewards::LocalizationData& localization);
    platform::Task<void> Show(const StickersSetConfig& config, const project::Rewards::RewardEntityData& reward,
                              const project::Rewards::GiftBoxData& giftBox,
                              const project::Rewards::DoubleRewardsData& doubleRewards,
                              const project::Rewards::LocalizationData& localization);

protected:
    void OnDisable() override;

private:
    platform::Task<void> BeginShow(const StickersSetConfig& config);

    platform::Ref<UIStickersSetInfoItem> _stickersSetInfoItem;
    std::optional<platform::TaskCompletionSource<void>> _showingCS;
};

}  // namespace brevok::App::Albums::UI
