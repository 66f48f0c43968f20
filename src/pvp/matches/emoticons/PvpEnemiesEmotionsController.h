// The bots' own emoji: on every capture, knock-out and elimination the battle reports, the bot
// that took, lost, knocked out or died rolls its situation of PvpEnemiesEmotionsConfig on the
// shared PvpRandom and, on a pass, sends its emoji. The player never reacts by itself, and taking a
// neutral building is no gain. One capture can bring two reactions (the taker's, then the loser's).
// Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Pvp {
class PvpActiveEnemiesStatesHandler;
class PvpRandom;
}  // namespace brevok::Pvp

namespace brevok::Pvp::Emoticons {
class PvpEmoticonsController;
class PvpEnemiesEmotionsConfig;
}  // namespace brevok::Pvp::Emoticons

namespace brevok::Pvp::Enemies {

using Emoticons::PvpEmoticonsController;
using Emoticons::PvpEnemiesEmotionsConfig;

class PvpEnemiesEmotionsController final : public platform::di::IInitializable,
                                           public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<const PvpEnemiesEmotionsConfig&, PvpEmoticonsController&,
                                        PvpActiveEnemiesStatesHandler&, PvpRandom&>;
    PvpEnemiesEmotionsController(const PvpEnemiesEmotionsConfig& config, PvpEmoticonsController& emoticons,
                                 PvpActiveEnemiesStatesHandler& states, PvpRandom& random);
    PvpEnemiesEmotionsController(const PvpEnemiesEmotionsController&) = delete;
    PvpEnemiesEmotionsController& operator=(const PvpEnemiesEmotionsController&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnBuildingCaptured(app::PlayerType owner, app::PlayerType victim);
    void OnPlayerKilled(app::PlayerType owner, app::PlayerType victim);
    void OnPlayerDied(app::PlayerType owner);
    void CheckEmojiByOwner(app::PlayerType owner, app::PlayerType victim, bool isVictimAlive);
    void CheckEmojiByVictim(app::PlayerType victim, bool isVictimAlive);

    const PvpEnemiesEmotionsConfig& _config;
    PvpEmoticonsController& _emoticons;
    PvpActiveEnemiesStatesHandler& _states;
    PvpRandom& _random;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Pvp::Enemies
