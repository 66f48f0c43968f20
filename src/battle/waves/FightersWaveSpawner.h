// Sends: a building gives up its population in waves of up to five units (or stacks, with visual
// stacking) that leave spread across the lane, one wave every burst delay of battle time. A send's
// amount is fixed when it starts; a building runs one send at a time, a new one replacing it. Each
// running send is a record stepped every frame; the first wave leaves inside SpawnAndSend. All sends
// stop when the level is destroyed. Main thread only.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/lanes/Way.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleClock;
class Building;
class BuildingsEventsBus;
class FighterGroupsSystem;
class FighterStackCalculator;
class FighterStacksDistributor;
class FighterWaveSystem;
class FightersBurstWaveCalculator;
class FightersSpawner;
class ILevelController;
class VisualStackingConfigWrapper;

class FightersWaveSpawner final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<FightersSpawner&, FighterWaveSystem&, FighterGroupsSystem&,
                                        FightersBurstWaveCalculator&, BuildingsEventsBus&, BattleClock&,
                                        VisualStackingConfigWrapper&, FighterStacksDistributor&,
                                        FighterStackCalculator&, ILevelController*>;
    FightersWaveSpawner(FightersSpawner& spawner, FighterWaveSystem& waves, FighterGroupsSystem& groups,
                        FightersBurstWaveCalculator& burst, BuildingsEventsBus& buildingsEvents,
                        BattleClock& clock, VisualStackingConfigWrapper& stacking,
                        FighterStacksDistributor& distributor, FighterStackCalculator& stackCalculator,
                        ILevelController* levelController);
    FightersWaveSpawner(const FightersWaveSpawner&) = delete;
    FightersWaveSpawner& operator=(const FightersWaveSpawner&) = delete;

    void Initialize() override;
    void Dispose() override;
    // Sends whose next wave is due spawn it, at most one wave per send (the battle step's waves phase).
    void Step();

    // Returns the send's amount: max(1, floor(population x (partial ? 0.5 : 1))).
    int SpawnAndSend(Building& source, Building& target, bool isPartialMove);
    void StopSending(Building& source);
    [[nodiscard]] bool IsSending(const Building& source) const;
    // The place across the lane of fighter index of a wave of count.
    [[nodiscard]] static float WaveStep(int index, int count);
    [[nodiscard]] static float GetWaveStepSize() { return 0.25f; }

private:
    struct Send {
        Building* Source = nullptr;
        Building* Target = nullptr;
        Way::Nodes Lane{};
        glm::vec2 Position{0.0f, 0.0f};
        float RotationZ = 0.0f;
        int Remaining = 0;
        int GroupId = 0;
        bool Stacked = false;
        std::vector<int> Stacks;
        std::size_t StackIndex = 0;
        double NextWaveTime = 0.0;
        bool Running = false;
    };

    static constexpr std::size_t ReservedStacks = 32;

    // Records until there are this many.
    void Reserve(std::size_t buildings);
    Send* FindSend(const Building& source);
    // One wave of the send; false when the send has ended.
    bool NextWave(Send& send);
    bool StepPlain(Send& send);
    bool StepStacked(Send& send);
    void BurstWave(Send& send, std::span<const int> amounts);
    void StopAll();

    FightersSpawner& _fightersSpawner;
    FighterWaveSystem& _fighterWaveSystem;
    FighterGroupsSystem& _fighterGroupsSystem;
    FightersBurstWaveCalculator& _burstWaveCalculator;
    BuildingsEventsBus& _buildingsEvents;
    BattleClock& _clock;
    VisualStackingConfigWrapper& _stacking;
    FighterStacksDistributor& _distributor;
    FighterStackCalculator& _stackCalculator;
    ILevelController* _levelController = nullptr;
    // One record per building that sent in this level, in the order they first sent (the first
    // _usedSends); the records stay across levels, made for every building at a level's load.
    std::deque<Send> _sends;
    std::size_t _usedSends = 0;
    platform::SubscriptionId _levelDestroyedSubscription = 0;
    platform::SubscriptionId _levelLoadedSubscription = 0;
};

}  // namespace brevok::Gameplays
