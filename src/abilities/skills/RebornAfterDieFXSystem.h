// The rebirth ghosts in flight. Play starts a ghost from where a fighter died toward the building
// that sent it, on an arc bent to a random side; its flight lasts the path's length over its speed
// in battle time. Each battle step (as a battle rule's check) the ghosts that are due arrive: while
// the building still belongs to the ghost's owner it gains one population and the ghost stays for
// the arrival effect's length, else the ghost vanishes unpaid. A stopped game, an unloaded level and
// disposal remove every ghost unpaid. The ghosts live in a list reserved for the battle's fighter
// pool, in the order they started; views read it to draw them. The arc's draws come from a
// generator seeded from the battle's, so a run repeats for its seed. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "abilities/skills/XorShift32.h"
#include "app/types/PlayerType.h"
#include "battle/step/IBattleRulesTickable.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/render/Color.h"

namespace brevok::Gameplays {
class BattleClock;
class BattleRandom;
class Building;
class FightersSpawner;
class GameplayStateController;
class ILevelController;
class ISkinsManager;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

struct RebornAfterDieFXConfig;

// One ghost: where it flies and when, and whether it has arrived.
struct RebornGhost {
    // Grows with every ghost of the container's life: views know their ghost by it.
    std::uint32_t Id = 0;
    Gameplays::Building* Source = nullptr;
    app::PlayerType Owner = app::PlayerType::Neutral;
    glm::vec3 Start{0.0f};
    glm::vec3 Control{0.0f};
    glm::vec3 Destination{0.0f};
    // The dead fighter's scale.
    float Scale = 1.0f;
    float ArcHeightFactor = 0.0f;
    platform::Color Color{255, 255, 255, 255};
    double StartTime = 0.0;
    // Seconds of battle time; infinite for a ghost with no speed.
    double Duration = 0.0;
    // Battle time of the paid arrival; below 0 while the ghost flies.
    double ArrivedAt = -1.0;

    [[nodiscard]] bool HasArrived() const { return ArrivedAt >= 0.0; }
};

class RebornAfterDieFXSystem final : public Gameplays::IBattleRulesTickable,
                                     public platform::di::IInitializable,
                                     public platform::di::IDisposable {
public:
    // Below this horizontal distance the flight goes straight.
    static constexpr float StraightDistance = 0.00001f;
    // Ghosts held without allocating before the fighter pool says its size.
    static constexpr std::size_t ReservedGhosts = 256;

    using Interfaces = platform::di::Interfaces<Gameplays::IBattleRulesTickable>;
    using Inject =
        platform::di::Inject<const RebornAfterDieFXConfig&, Gameplays::GameplayStateController&,
                             Gameplays::BattleClock&, Gameplays::BattleRandom&, Gameplays::ISkinsManager*,
                             Gameplays::ILevelController*, Gameplays::FightersSpawner*>;
    // Without a skins manager ghosts are white; the level controller and the spawner may be absent.
    RebornAfterDieFXSystem(const RebornAfterDieFXConfig& config,
                           Gameplays::GameplayStateController& gameplayState, Gameplays::BattleClock& clock,
                           Gameplays::BattleRandom& random, Gameplays::ISkinsManager* skinsManager,
                           Gameplays::ILevelController* levelController, Gameplays::FightersSpawner* spawner);
    RebornAfterDieFXSystem(const RebornAfterDieFXSystem&) = delete;
    RebornAfterDieFXSystem& operator=(const RebornAfterDieFXSystem&) = delete;

    void Initialize() override;
    // Unsubscribes and removes every ghost unpaid.
    void Dispose() override;
    // Arrivals due by now, then the end of arrival effects that have played out.
    void Tick() override;

    // Starts a ghost at position with the dead fighter's scale toward destination, paying source
    // for owner on arrival; speed in units per second of battle time.
    void Play(glm::vec3 position, float scale, glm::vec3 destination, Gameplays::Building& source,
              app::PlayerType owner, float speed);
    // Removes every ghost; none pays.
    void Clear();

    // The live ghosts, oldest first (ids ascending); valid until the next Play, Tick or Clear.
    [[nodiscard]] std::span<const RebornGhost> Ghosts() const { return _activeEffects; }
    [[nodiscard]] const RebornAfterDieFXConfig& Config() const { return _config; }

    // The arc's control point: halfway, pushed sideways (to the left of the flight, seen from above)
    // by the flight's length times factor; straight when the horizontal distance is at most
    // StraightDistance.
    [[nodiscard]] static glm::vec3 ControlPoint(glm::vec3 start, glm::vec3 destination, float factor);

private:
    // Pays the ghost at index or tells it to vanish; false when it goes.
    bool OnEffectArrived(std::size_t index);

    const RebornAfterDieFXConfig& _config;
    Gameplays::GameplayStateController& _gameplayStateController;
    Gameplays::BattleClock& _clock;
    Gameplays::ISkinsManager* _skinsManager = nullptr;
    Gameplays::ILevelController* _levelController = nullptr;
    Gameplays::FightersSpawner* _spawner = nullptr;
    std::vector<RebornGhost> _activeEffects;
    XorShift32 _random;
    std::uint32_t _lastId = 0;
    // Counts Clear calls, so a walk over the ghosts notices one made by a listener.
    std::uint64_t _clears = 0;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Skills
