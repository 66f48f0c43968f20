// Keeps a streak of battle results in modes of the config's level type while tracked: with WIN a
// win adds one and a loss ends the streak, with LOSE the other way round, with ANY nothing moves
// it. Fires once the streak reaches the config's count. The streak is saved ("count") after every
// change and carries over between windows. Results in other modes neither count nor break it.
#pragma once

#include <array>

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayCompleteHandler;
}

namespace brevok::OfferSystem {

class OfferTriggerLevelProgressionConsecutiveTracker final
    : public BaseOfferTriggerTracker<OfferTriggerLevelProgressionConsecutiveConfig> {
public:
    using Inject = platform::di::Inject<Gameplays::GameplayCompleteHandler&>;
    explicit OfferTriggerLevelProgressionConsecutiveTracker(Gameplays::GameplayCompleteHandler& gameplay);
    // Over the battle's win and loss events themselves.
    OfferTriggerLevelProgressionConsecutiveTracker(platform::Event<Gameplays::EGameMode>& wins,
                                                   platform::Event<Gameplays::EGameMode>& losses)
        : BaseOfferTriggerTracker("OfferTriggerLevelProgressionConsecutiveTracker"),
          _wins(wins),
          _losses(losses) {}
    ~OfferTriggerLevelProgressionConsecutiveTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;
    [[nodiscard]] int Count() const { return _count; }
    // Stores and saves the streak.
    void ChangeCount(int count);

protected:
    void InternalLoad() override { _count = LoadInt("count"); }
    void InternalStartTracking() override;
    void InternalStopTracking() override;
    void InternalReset() override { ChangeCount(0); }

private:
    void OnResult(Gameplays::EGameMode mode, bool won);

    platform::Event<Gameplays::EGameMode>& _wins;
    platform::Event<Gameplays::EGameMode>& _losses;
    int _count = 0;
    std::array<platform::SubscriptionId, 2> _subscriptions{};
};

}  // namespace brevok::OfferSystem
