/*
 * Fills the title block from three sources: the look and the total come from the config, the
 * unlocked count from the runtime data and the rewards from the generated data. One capped count
 * drives both the progress bar and the collected look, so the two agree.
 */
#include "albums/ui/sets/UIStickersSetTitleItem.h"

#include <algorithm>

#include "albums/core/config/AlbumGenData.h"
#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/data/StickersSetRuntimeData.h"
#include "albums/ui/sets/UIStickersSetInfoItem.h"
#include "albums/ui/widgets/UIAlbumProgressSlider.h"
#include "albums/ui/widgets/UIAlbumRewardsWidget.h"

namespace brevok::App::Albums::UI {

void UIStickersSetTitleItem::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersSetTitleItem>(registry, "UIStickersSetTitleItem")
        .Field("infoItem", &UIStickersSetTitleItem::_infoItem)
        .Field("rewardsWidget", &UIStickersSetTitleItem::_albumRewardsWidget)
        .Field("slider", &UIStickersSetTitleItem::_albumProgressSlider);
}

// 10 unlocked of 9 gives 9, and 4 of 9 stays 4. With a total of 0 there is nothing to cap at, so 4
// stays 4.
int UIStickersSetTitleItem::CollectedCount(int unlocked, int total) {
    return total >= 1 ? std::min(unlocked, total) : unlocked;
}

void UIStickersSetTitleItem::SetData(const StickersSetConfig& config, const StickersSetRuntimeData& data,
                                     const StickersSetGenData& genData) {
    if (UIStickersSetInfoItem* info = _infoItem.Get()) {
        info->SetData(config);
    }
    const int total = static_cast<int>(config.StickerConfigs().size());
    const int collected = CollectedCount(data.UnlockedStickersCount(), total);
    if (UIAlbumProgressSlider* slider = _albumProgressSlider.Get()) {
        slider->SetData(collected, total);
    }
    if (UIAlbumRewardsWidget* rewards = _albumRewardsWidget.Get()) {
        // The test for a total above 0 keeps a set without configured stickers from showing its
        // rewards as collected, as 0 >= 0 would hold. 9 of 9 counts as collected, 8 of 9 does not.
        rewards->SetData(genData.Rewards.Rewards(), total > 0 && collected >= total);
    }
}

// Changes only the rewards row; the progress bar keeps what SetData gave it.
void UIStickersSetTitleItem::OnRewardCollected() {
    if (UIAlbumRewardsWidget* rewards = _albumRewardsWidget.Get()) {
        rewards->OnRewardCollected();
    }
}

}  // namespace brevok::App::Albums::UI
