/*
 * Turns a request for air support into fighters in two stages. CreateAndSendFighters sorts the
 * targets and starts a Deliver coroutine, which only waits and queues each due target in _drops.
 * ApplyDrops, run in the battle step, empties that queue and has DeliverToTarget spawn the stacks,
 * so no fighter is created from inside a coroutine. Deliveries share the queue and one
 * cancellation source, so cancelling ends the running ones together.
 */
#include "battle/reinforcements/ReinforcementService.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

#include "battle/buildings/Building.h"
#include "battle/core/BattleRandom.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementTargetsSorter.h"
#include "battle/state/BattleClock.h"
#include "battle/stats/ColorPalette.h"
#include "battle/stats/ISkinsManager.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::Reinforcements {

ReinforcementService::ReinforcementService(FightersSpawner& spawner, BattleRandom& random, BattleClock& clock,
                                           ILevelController& levels, IReinforcementPopupSpawner* popups,
                                           ISkinsManager* skins)
    : _fightersSpawner(spawner),
      _random(random),
      _clock(clock),
      _levelController(levels),
      _popupSpawner(popups),
      _skinsManager(skins) {
    _amounts.reserve(FIGHTERS_LIMIT);
    _drops.reserve(ReservedDrops);
    // Both drop queues get the same room because ApplyDrops swaps them.
    _applying.reserve(ReservedDrops);
}

void ReinforcementService::Initialize() {
    _levelDestroyed = _levelController.LevelDestroyed.Subscribe([this] {
        _drops.clear();
        _deliveries.Cancel();
        // A cancelled source stays cancelled, so without a fresh one the deliveries of the next
        // level would end at their first wait.
        _deliveries = platform::CancellationTokenSource();
    });
}

void ReinforcementService::Dispose() {
    _levelController.LevelDestroyed.Unsubscribe(_levelDestroyed);
    _levelDestroyed = 0;
    _drops.clear();
    _deliveries.Cancel();
}

void ReinforcementService::CreateAndSendFighters(app::PlayerType owner, std::span<ReinforcementData> data,
                                                 bool withPlanes, std::function<void()> onComplete) {
    float startDelay = 0.0f;
    float endDelay = 0.0f;
    if (withPlanes) {
        startDelay = endDelay = 1.0f;
        // Without the skins the planes fly in the default colours.
        static const ColorPalette defaultPalette;
        const ColorPalette& palette = _skinsManager != nullptr
                                          ? _skinsManager->GetColorDataByPlayer(owner).ColorPalette
                                          : defaultPalette;
        // A missing or failed popup costs only the visuals: the drop still goes ahead with its 1 s
        // delays.
        if (_popupSpawner == nullptr || !_popupSpawner->ShowPlanes(data, palette, data.size() == 1)) {
            platform::Log::Warning("ReinforcementService", "CreateAndSendFighters",
                                   "the planes popup was not shown");
        }
    }
    // Positions do not move during a delivery, so sorting now gives the drop order the flow serves.
    Tools::ReinforcementTargetsSorter::SortBottomLeft(data);
    // The coroutine outlives this call, so it gets its own copy of the entries; the caller's span
    // may point to a local array, as in the single-entry overload.
    Deliver(owner, std::vector<ReinforcementData>(data.begin(), data.end()), startDelay, endDelay,
            std::move(onComplete), _deliveries.Token())
        .Forget();
}

void ReinforcementService::CreateAndSendFighters(app::PlayerType owner, ReinforcementData data,
                                                 bool withPlanes, std::function<void()> onComplete) {
    std::array<ReinforcementData, 1> one{data};
    CreateAndSendFighters(owner, std::span<ReinforcementData>(one), withPlanes, std::move(onComplete));
}

void ReinforcementService::SplitIntoStacks(int fighters, std::vector<int>& amounts) {
    amounts.clear();
    if (fighters < 1) {
        return;
    }
    // Dividing what is left by the stacks left pushes the remainder into the last stacks: 45
    // fighters give fifteen stacks of 2, then five of 3. Capping the stack count at fighters keeps
    // every stack at 1 or more.
    for (int stacksLeft = std::min(fighters, FIGHTERS_LIMIT); stacksLeft > 0; --stacksLeft) {
        const int amount = fighters / stacksLeft;
        amounts.push_back(amount);
        fighters -= amount;
    }
}

platform::Task<void> ReinforcementService::Deliver(app::PlayerType owner, std::vector<ReinforcementData> data,
                                                   float startDelay, float endDelay,
                                                   std::function<void()> onComplete,
                                                   platform::CancellationToken token) {
    try {
        // Even a zero start delay lets the frame that asked end first.
        auto first = platform::NextFrame(token);
        co_await first;
        auto start = _clock.Delay(startDelay, token);
        co_await start;
        for (const ReinforcementData& entry : data) {
            // The pause follows the last target too: with planes and three targets the drops come
            // due about 1.0, 1.1 and 1.2 s in, and onComplete runs near 2.3 s.
            _drops.push_back({owner, entry});
            auto pause = _clock.Delay(0.1, token);
            co_await pause;
        }
        auto end = _clock.Delay(endDelay, token);
        co_await end;
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    // Reached only when no wait was cancelled; an empty list of targets gets here too, after both
    // delays.
    if (onComplete) {
        onComplete();
    }
}

void ReinforcementService::ApplyDrops() {
    if (_drops.empty()) {
        return;
    }
    // A drop's listeners may make more drops due: those wait for the step after.
    _applying.swap(_drops);
    // The swap left _drops empty, so drops queued while spawning go there and cannot invalidate
    // this loop over _applying.
    for (const Drop& drop : _applying) {
        DeliverToTarget(drop.Owner, drop.Entry);
    }
    _applying.clear();
}

void ReinforcementService::DeliverToTarget(app::PlayerType owner, const ReinforcementData& entry) {
    SplitIntoStacks(entry.Fighters, _amounts);
    if (_amounts.empty() || entry.Target == nullptr) {
        return;
    }
    Building& target = *entry.Target;
    const float radius = target.LossyScale() * OUT_RADIUS;
    const glm::vec2 center = target.Position2D();
    for (const int amount : _amounts) {
        const float jitter = _random.Range(-0.1f, 0.1f);
        // A point on the unit sphere seen from above: denser near the rim of the disc.
        const float z = _random.Range(-1.0f, 1.0f);
        const float angle = _random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // A height z of 0.6 leaves 0.8 of the radius, so at scale 1 without jitter the stack
        // starts 2.4 from the centre. The max stops rounding from giving the root a negative
        // number.
        const float planar = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const glm::vec2 point{center.x + (radius + jitter) * planar * std::cos(angle),
                              center.y + (radius + jitter) * planar * std::sin(angle)};
        // Degrees from the start point toward the centre: a stack starting straight to the right
        // faces 180.
        const float heading =
            std::atan2(center.y - point.y, center.x - point.x) * 180.0f / std::numbers::pi_v<float>;
        const std::array<glm::vec2, 2> path{point, target.Position2D()};
        FighterSpawnInfo& info =
            _fightersSpawner.Spawn(owner, point, heading, nullptr, &target, path, amount);
        info.Amount = amount;
    }
}

}  // namespace brevok::Gameplays::Reinforcements
