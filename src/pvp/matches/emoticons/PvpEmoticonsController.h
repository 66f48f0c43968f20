// The emoji of a PvP battle pass through here: a bot's reaction by its emoji (Received), the
// player's pick as the picture itself (ReceivedSprite). It only relays; the bubbles panel decides
// what shows. Nothing is saved or sent. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "pvp/matches/emoticons/PvpEmoticonsConfig.h"

namespace brevok::Pvp::Emoticons {

class PvpEmoticonsController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<const PvpEmoticonsConfig&>;
    explicit PvpEmoticonsController(const PvpEmoticonsConfig& config) : _config(config) {}
    PvpEmoticonsController(const PvpEmoticonsController&) = delete;
    PvpEmoticonsController& operator=(const PvpEmoticonsController&) = delete;

    void Initialize() override {}
    void Dispose() override {}

    // The config's emoji, in picker order.
    [[nodiscard]] const std::vector<PvpEmojiConfig>& GetAvailableEmoticonsConfigs() const {
        return _config.EmojiConfigs();
    }
    // Raises Received.
    void SendEmoji(app::PlayerType owner, EPvpEmoji emoji) { Received.Invoke(owner, emoji); }
    // Raises ReceivedSprite.
    void SendEmoji(app::PlayerType owner, const std::string& sprite) { ReceivedSprite.Invoke(owner, sprite); }

    platform::Event<app::PlayerType, EPvpEmoji> Received;
    platform::Event<app::PlayerType, std::string> ReceivedSprite;

private:
    const PvpEmoticonsConfig& _config;
};

}  // namespace brevok::Pvp::Emoticons
