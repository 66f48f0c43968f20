// Sends and stops asked for between battle steps, by the player's input, the bots and the
// development autoplay: kept in the order asked and applied together in the next step's commands
// phase, so an order lands on a step whatever frame it was given in. The queue's room is reserved
// once; a battle's orders between two steps never outgrow it. Main thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;
class FightersWaveSpawner;
class ILevelController;

class BattleCommands final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::size_t ReservedCommands = 64;

    using Inject = platform::di::Inject<FightersWaveSpawner*, ILevelController*>;
    BattleCommands(FightersWaveSpawner* sender, ILevelController* levelController);
    BattleCommands(const BattleCommands&) = delete;
    BattleCommands& operator=(const BattleCommands&) = delete;

    // Orders for a level that unloads are dropped with it.
    void Initialize() override;
    void Dispose() override;

    // source sends to target on the next step (half of its units when isPartialMove). Both must
    // outlive the step.
    void QueueSend(Building& source, Building& target, bool isPartialMove);
    // source's send stops on the next step.
    void QueueStop(Building& source);
    // Orders waiting for the next step.
    [[nodiscard]] std::size_t Pending() const { return _commands.size(); }

    // Applies the waiting orders in the order given and empties the queue (the step's commands phase).
    void Apply();
    // Drops the waiting orders.
    void Clear() { _commands.clear(); }

private:
    struct Command {
        Building* Source = nullptr;
        Building* Target = nullptr;
        bool IsPartialMove = false;
    };

    FightersWaveSpawner* _sender = nullptr;
    ILevelController* _levelController = nullptr;
    platform::SubscriptionBag _subscriptions;
    std::vector<Command> _commands;
    std::vector<Command> _applying;
};

}  // namespace brevok::Gameplays
