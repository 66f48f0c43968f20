// Counts battle results of the config's action (wins, losses or both) in modes of its level type
// while tracked, and fires once the count reaches the config's count. The count is saved
// ("count") at every change. An action outside the members throws when tracking starts; a level
// type outside them is met inside the battle's result event, logged with the offer id and not
// counted.
#pragma once

#include <array>

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayCompleteHandler;
}

namespace brevok::OfferSystem {

class OfferTriggerLevelProgressionTracker final
    : public BaseOfferTriggerTracker<OfferTriggerLevelProgressionConfig> {
public:
    using Inject = platform::di::Inject<Gameplays::GameplayCompleteHandler&>;
    explicit OfferTriggerLevelProgressionTracker(Gameplays::GameplayCompleteHandler& gameplay);
    // Over the battle's win and loss events themselves.
    OfferTriggerLevelProgressionTracker(platform::Event<Gameplays::EGameMode>& wins,
                                        platform::Event<Gameplays::EGameMode>& losses)
        : BaseOfferTriggerTracker("OfferTriggerLevelProgressionTracker"), _wins(wins), _losses(losses) {}
    ~OfferTriggerLevelProgressionTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;
    [[nodiscard]] int Count() const { return _count; }
    // Stores and saves the count.
    void ChangeCount(int count);

protected:
    void InternalLoad() override { _count = LoadInt("count"); }
    void InternalStartTracking() override;
    void InternalStopTracking() override;
    void InternalReset() override { ChangeCount(0); }

private:
    void OnResult(Gameplays::EGameMode mode);

    platform::Event<Gameplays::EGameMode>& _wins;
    platform::Event<Gameplays::EGameMode>& _losses;
    int _count = 0;
    std::array<platform::SubscriptionId, 2> _subscriptions{};
};

}  // namespace brevok::OfferSystem
