// A sticker pack reward's icon: its pack style's (an unknown pack or style takes the fallbacks).
#pragma once

#include <string>
#include <string_view>

#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsStickerPackRewardIcons final : public project::Rewards::IStickerPackRewardIcons {
public:
    using Interfaces = platform::di::Interfaces<project::Rewards::IStickerPackRewardIcons>;
    using Inject = platform::di::Inject<const AlbumStickersPackStyleProvider&>;
    explicit AlbumsStickerPackRewardIcons(const AlbumStickersPackStyleProvider& styles) : _styles(styles) {}

    [[nodiscard]] std::string GetStickerPackIcon(std::string_view packId) const override {
        return _styles.GetStyleForPack(packId).IconSprite();
    }

private:
    const AlbumStickersPackStyleProvider& _styles;
};

}  // namespace brevok::App::Albums
