/*
 * Drains a building's population towards a target in timed waves and registers each fighter with
 * its group and wave. SpawnAndSend fills the source's record and runs the first NextWave at once;
 * Step later runs those that are due. NextWave picks the plain or stacked step, which takes
 * population from the source, passes what it got to BurstWave and reports whether more is to come.
 * Records below _usedSends belong to the current level, and StopAll sets that count back to zero.
 */
#include "battle/waves/FightersWaveSpawner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stacking/FighterStackCalculator.h"
#include "battle/stacking/FighterStacksDistributor.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/state/BattleClock.h"
#include "battle/waves/FighterWaveSystem.h"
#include "battle/waves/FightersBurstWaveCalculator.h"

namespace brevok::Gameplays {
namespace {

constexpr int UnitsPerWave = FightersBurstWaveCalculator::UNITS_PER_WAVE;
constexpr float WaveStepSize = FightersBurstWaveCalculator::BURST_WAVES_LEN;
constexpr float RadiansToDegrees = 57.29577951308232f;

}  // namespace

FightersWaveSpawner::FightersWaveSpawner(FightersSpawner& spawner, FighterWaveSystem& waves,
                                         FighterGroupsSystem& groups, FightersBurstWaveCalculator& burst,
                                         BuildingsEventsBus& buildingsEvents, BattleClock& clock,
                                         VisualStackingConfigWrapper& stacking,
                                         FighterStacksDistributor& distributor,
                                         FighterStackCalculator& stackCalculator,
                                         ILevelController* levelController)
    : _fightersSpawner(spawner),
      _fighterWaveSystem(waves),
      _fighterGroupsSystem(groups),
      _burstWaveCalculator(burst),
      _buildingsEvents(buildingsEvents),
      _clock(clock),
      _stacking(stacking),
      _distributor(distributor),
      _stackCalculator(stackCalculator),
      _levelController(levelController) {}

void FightersWaveSpawner::Initialize() {
    if (_levelController) {
        _levelDestroyedSubscription = _levelController->LevelDestroyed.Subscribe([this] { StopAll(); });
        _levelLoadedSubscription = _levelController->LevelLoaded.Subscribe([this](LevelInfo& level) {
            Reserve(level.PoolCapacity().Buildings);
        });
    }
}

void FightersWaveSpawner::Dispose() {
    if (_levelController) {
        _levelController->LevelDestroyed.Unsubscribe(_levelDestroyedSubscription);
        _levelController->LevelLoaded.Unsubscribe(_levelLoadedSubscription);
    }
    StopAll();
}

void FightersWaveSpawner::Reserve(std::size_t buildings) {
    while (_sends.size() < buildings) {
        // Room for the stacks is made up front, so a stacked send that fits in it need not
        // allocate during battle.
        _sends.emplace_back().Stacks.reserve(ReservedStacks);
    }
}

void FightersWaveSpawner::Step() {
    // By index: a wave's listeners may start another send.
    for (std::size_t i = 0; i < _usedSends; ++i) {
        Send& send = _sends[i];
        if (send.Running && _clock.HasReached(send.NextWaveTime)) {
            send.Running = NextWave(send);
        }
    }
}

int FightersWaveSpawner::SpawnAndSend(Building& source, Building& target, bool isPartialMove) {
    const float share = isPartialMove ? 0.5f : 1.0f;
    // Half of 7 is 3.5 and sends 3; a population of 1 or 0 still gives 1.
    const int amount =
        std::max(1, static_cast<int>(std::floor(static_cast<float>(source.CurrentPopulation()) * share)));
    Send* send = FindSend(source);
    if (!send) {
        if (_usedSends == _sends.size()) {
            // Growing a deque at its end leaves existing records where they are, so a Send
            // reference held by Step stays valid when a wave's listener starts another send.
            _sends.emplace_back();
        }
        send = &_sends[_usedSends++];
        // A record of an earlier level: its stacks' room is kept.
        std::vector<int> stacks = std::move(send->Stacks);
        stacks.clear();
        *send = Send{};
        send->Stacks = std::move(stacks);
        send->Source = &source;
    }
    // Cleared before the lane is looked up, so the building's earlier send ends even when there is
    // no path to the new target.
    send->Running = false;
    const Way::Nodes* lane = source.GetPath(target);
    if (lane) {
        send->Target = &target;
        send->Lane = *lane;
        send->Position = source.Position2D();
        const glm::vec2 toTarget = target.Position2D() - source.Position2D();
        // In degrees from the x axis: a target straight along +y gives 90. Position and angle are
        // taken once and shared by the send's later waves.
        send->RotationZ = std::atan2(toTarget.y, toTarget.x) * RadiansToDegrees;
        send->Remaining = amount;
        send->GroupId = _fighterGroupsSystem.CreateNewGroup(source.Owner(), source, target);
        send->Stacked = _stacking.IsEnabled();
        send->StackIndex = 0;
        if (send->Stacked) {
            _distributor.Distribute(amount, _stacking.VisualCap(), _stackCalculator.BaseStack(),
                                    send->Stacks);
        }
        // Comes after the fields above are set, since the first wave reads them.
        send->Running = NextWave(*send);
    }
    _buildingsEvents.InvokeFighterSent(source, target, amount);
    return amount;
}

void FightersWaveSpawner::StopSending(Building& source) {
    if (Send* send = FindSend(source)) {
        send->Running = false;
    }
}

bool FightersWaveSpawner::IsSending(const Building& source) const {
    return std::any_of(_sends.begin(), _sends.begin() + static_cast<std::ptrdiff_t>(_usedSends),
                       [&source](const Send& send) { return send.Source == &source && send.Running; });
}

// Steps are 0.25 apart around the middle. Five fighters get 0, 0.25, 0.5, 0.75 and 1, one gets
// 0.5, and two get 0.5 and 0.75. More than five would run past 1.
float FightersWaveSpawner::WaveStep(int index, int count) {
    const int half = (count + 1) / 2;
    return 0.5f - static_cast<float>(half) * WaveStepSize + WaveStepSize +
           static_cast<float>(index) * WaveStepSize;
}

FightersWaveSpawner::Send* FightersWaveSpawner::FindSend(const Building& source) {
    for (std::size_t i = 0; i < _usedSends; ++i) {
        if (_sends[i].Source == &source) {
            return &_sends[i];
        }
    }
    return nullptr;
}

bool FightersWaveSpawner::NextWave(Send& send) {
    const bool goesOn = send.Stacked ? StepStacked(send) : StepPlain(send);
    if (goesOn) {
        // Counted from the current time, not from when this wave was due, so a late wave pushes
        // the next one back instead of bunching up with it.
        send.NextWaveTime = _clock.Time() + _burstWaveCalculator.GetBurstDelay(*send.Source);
    }
    return goesOn;
}

bool FightersWaveSpawner::StepPlain(Send& send) {
    // The wave is sized by what the source gives up, not by what was asked. A send of 12 leaves as
    // 5, 5 and 2; if a step gets nothing, the send ends there.
    const int allocated = send.Source->RemovePopulation(std::min(send.Remaining, UnitsPerWave));
    if (allocated < 1 || send.Remaining < 1) {
        return false;
    }
    send.Remaining -= allocated;
    std::array<int, UnitsPerWave> ones;
    ones.fill(1);
    BurstWave(send, std::span<const int>(ones.data(), static_cast<std::size_t>(allocated)));
    return send.Remaining >= 1;
}

bool FightersWaveSpawner::StepStacked(Send& send) {
    if (send.StackIndex >= send.Stacks.size()) {
        return false;
    }
    // Takes up to five stacks, whatever their sizes, so a wave's cost in population can be well
    // above five.
    const std::size_t k = std::min<std::size_t>(send.Stacks.size() - send.StackIndex, UnitsPerWave);
    const std::span<const int> next(send.Stacks.data() + send.StackIndex, k);
    const int cost = std::accumulate(next.begin(), next.end(), 0);
    const int removed = send.Source->RemovePopulation(cost);
    std::size_t kept = k;
    int keptSum = cost;
    // Stacks are never split: whole ones drop off the end until the rest is covered. Stacks 4, 4,
    // 3 cost 11; with 9 removed, the 3 is dropped, 8 leave and 1 goes back.
    while (keptSum > removed && kept > 1) {
        --kept;
        keptSum -= next[kept];
    }
    // The loop stops at one stack. If even that is not covered, say a stack of 6 with 4 removed,
    // no wave leaves, all 4 return and the send ends.
    if (keptSum > removed) {
        keptSum = 0;
        kept = 0;
    }
    // What left home but no kept stack carries goes back: the send is smaller, nothing is lost.
    if (removed > keptSum) {
        send.Source->GetPopulation().Add(removed - keptSum);
    }
    if (kept == 0 || removed < 1) {
        return false;
    }
    BurstWave(send, next.first(kept));
    // Moves past the dropped stacks too, so a later wave does not try them again.
    send.StackIndex += k;
    return send.StackIndex < send.Stacks.size();
}

void FightersWaveSpawner::BurstWave(Send& send, std::span<const int> amounts) {
    Building& source = *send.Source;
    const app::PlayerType owner = source.Owner();
    const float stepDistance = glm::distance(send.Lane[0].Left, send.Lane[1].Right) * WaveStepSize;
    const int waveId = _fighterWaveSystem.CreateWave(owner, stepDistance, UnitsPerWave);
    const int count = static_cast<int>(amounts.size());
    std::array<glm::vec2, Way::NodesCount> path;
    for (int i = 0; i < count; ++i) {
        const float step = WaveStep(i, count);
        for (std::size_t node = 0; node < path.size(); ++node) {
            // The same step is used at each node, so a fighter is given one constant place across
            // the lane for its whole path.
            path[node] = send.Lane[node].GetPointByStep(step);
        }
        const int amount = amounts[static_cast<std::size_t>(i)];
        FighterSpawnInfo& info =
            _fightersSpawner.Spawn(owner, send.Position, send.RotationZ, &source, send.Target, path, amount);
        info.Step = step;
        info.Amount = amount;
        info.GroupNum = send.GroupId;
        // FighterWaveSystem finds the wave by this id when the fighter despawns; without it the
        // fighter would stay listed in its wave.
        info.WaveId = waveId;
        _fighterGroupsSystem.AddFighterToGroup(send.GroupId, *info.TheFighter);
        _fighterWaveSystem.AddFighter(info, waveId);
    }
    // Raised after the loop, so listeners to Created see the wave with all its members.
    _fighterWaveSystem.OnWaveFilled(waveId);
}

void FightersWaveSpawner::StopAll() {
    for (Send& send : _sends) {
        send.Running = false;
        // Records outlive the level, so their building pointers are cleared; the stacks keep their
        // room for the next send.
        send.Source = nullptr;
        send.Target = nullptr;
    }
    _usedSends = 0;
}

}  // namespace brevok::Gameplays
