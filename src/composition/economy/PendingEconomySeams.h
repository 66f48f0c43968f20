// Stand-ins for services not built yet that the economy and the skins call: sticker packs
// logged. Each is replaced by the real binding when it lands.
#pragma once

#include <string>
#include <string_view>

#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Inject.h"

namespace project {

// A skin's reward picture is its image in the skins' folder.
class SkinRewardIcons final : public Rewards::ISkinRewardIcons {
public:
    using Interfaces = platform::di::Interfaces<Rewards::ISkinRewardIcons>;
    [[nodiscard]] std::string GetSkinIcon(std::string_view skinId) const override {
        return skinId.empty() ? std::string() : "images/skins/" + std::string(skinId) + ".png";
    }
};

class PendingStickerPackQueue final : public Rewards::IStickerPackQueue {
public:
    using Interfaces = platform::di::Interfaces<Rewards::IStickerPackQueue>;
    void AddToQueue(std::string_view packId, std::string_view placement) override {
        platform::Log::Warning("PendingStickerPackQueue", "AddToQueue",
                               "albums are not built yet; pack " + std::string(packId) + " from " +
                                   std::string(placement) + " is not queued");
    }
};

}  // namespace project
