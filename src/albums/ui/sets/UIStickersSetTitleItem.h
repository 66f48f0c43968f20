// The top block of the sets popup: the set's icon and title, its collected-of-configured stickers
// and its rewards, which show as collected once every configured sticker is unlocked. Template
// fields: "infoItem", "rewardsWidget" (UIAlbumRewardsWidget), "slider" (UIAlbumProgressSlider).
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::App::Albums {
class StickersSetRuntimeData;
struct StickersSetConfig;
struct StickersSetGenData;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIAlbumProgressSlider;
class UIAlbumRewardsWidget;
class UIStickersSetInfoItem;

class UIStickersSetTitleItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The collected count is capped at the configured stickers when there is at least one.
    void SetData(const StickersSetConfig& config, const StickersSetRuntimeData& data,
                 const StickersSetGenData& genData);
    // Switches the rewards row to its collected look.
    void OnRewardCollected();

    // Unlocked stickers of data, capped at total when total is at least 1.
    [[nodiscard]] static int CollectedCount(int unlocked, int total);

private:
    platform::Ref<UIStickersSetInfoItem> _infoItem;
    platform::Ref<UIAlbumRewardsWidget> _albumRewardsWidget;
    platform::Ref<UIAlbumProgressSlider> _albumProgressSlider;
};

}  // namespace brevok::App::Albums::UI
