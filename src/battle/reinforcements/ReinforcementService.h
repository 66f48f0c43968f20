// Drops an owner's fighters by air onto target buildings: for each target, up to FIGHTERS_LIMIT stacks
// spawn on a ring around it and fly straight in, so they reinforce a building the owner holds and
// attack any other. Targets are served bottom-left first, 0.1 s apart; with planes, the planes popup
// flies first and the drop waits 1 s before and after. Waits run in battle time (BattleClock), so a time
// scale of 0 holds a delivery. A target's drop, once due, waits for the next battle step's commands
// phase (ApplyDrops), so its fighters join the battle on a step like every other send. Each call is its own flow: several may run at once; a destroyed level or the
// service's disposal ends them without their completion. Main thread only.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/reinforcements/ReinforcementData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class BattleRandom;
class FightersSpawner;
class ILevelController;
class ISkinsManager;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::Reinforcements {

class IReinforcementPopupSpawner;

class ReinforcementService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr float OCCUPY_DURATION = 5.0f;
    static constexpr int FIGHTERS_LIMIT = 20;
    static constexpr float OUT_RADIUS = 3.0f;

    using Inject = platform::di::Inject<FightersSpawner&, BattleRandom&, BattleClock&, ILevelController&,
                                        IReinforcementPopupSpawner*, ISkinsManager*>;
    ReinforcementService(FightersSpawner& spawner, BattleRandom& random, BattleClock& clock,
                         ILevelController& levels, IReinforcementPopupSpawner* popups, ISkinsManager* skins);
    ReinforcementService(const ReinforcementService&) = delete;
    ReinforcementService& operator=(const ReinforcementService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Starts a delivery and returns at once; the caller's entries are sorted bottom-left in place.
    // onComplete (may be empty) runs once, after the end delay.
    void CreateAndSendFighters(app::PlayerType owner, std::span<ReinforcementData> data, bool withPlanes,
                               std::function<void()> onComplete = {});
    void CreateAndSendFighters(app::PlayerType owner, ReinforcementData data, bool withPlanes,
                               std::function<void()> onComplete = {});

    // Spawns the drops that came due since the last step (the battle step's commands phase).
    void ApplyDrops();
    [[nodiscard]] std::size_t PendingDrops() const { return _drops.size(); }

    // The stack amounts fighters are spread over (replacing amounts): min(fighters, FIGHTERS_LIMIT)
    // stacks, smaller shares first, adding up to fighters; none for fewer than 1.
    static void SplitIntoStacks(int fighters, std::vector<int>& amounts);

private:
    platform::Task<void> Deliver(app::PlayerType owner, std::vector<ReinforcementData> data, float startDelay,
                                 float endDelay, std::function<void()> onComplete,
                                 platform::CancellationToken token);
    void DeliverToTarget(app::PlayerType owner, const ReinforcementData& entry);

    // Room for the drops due between two steps: a battle's targets at most.
    static constexpr std::size_t ReservedDrops = 32;

    struct Drop {
        app::PlayerType Owner = app::PlayerType::Neutral;
        ReinforcementData Entry;
    };

    FightersSpawner& _fightersSpawner;
    BattleRandom& _random;
    BattleClock& _clock;
    ILevelController& _levelController;
    IReinforcementPopupSpawner* _popupSpawner = nullptr;
    ISkinsManager* _skinsManager = nullptr;
    std::vector<int> _amounts;
    std::vector<Drop> _drops;
    std::vector<Drop> _applying;
    platform::CancellationTokenSource _deliveries;
    platform::SubscriptionId _levelDestroyed = 0;
};

}  // namespace brevok::Gameplays::Reinforcements
