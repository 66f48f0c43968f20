// The sends in flight, one group per send, in 256 slots taken in turn. A new group takes its slot
// whatever is in it; a group pushed out while its members still fly keeps counting on its own until
// they have all left, and leaving only ever empties the slot that still holds it. GroupsCount is
// the number of held slots. The slots are the loaded level's table (BattleState); without a level
// they are the system's own. Cleared when the level is destroyed. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/data/BattleState.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleClock;
class Building;
class Fighter;
class FighterGroup;
class GameplayConfigProvider;
class ILevelController;
class LevelInfo;

class FighterGroupsSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr int MAX_FIGHTERS_GROUPS_COUNT = FighterGroupSlots::Count;

    using Inject = platform::di::Inject<GameplayConfigProvider&, BattleClock&, ILevelController*>;
    FighterGroupsSystem(GameplayConfigProvider& config, BattleClock& battleClock,
                        ILevelController* levelController);
    ~FighterGroupsSystem() override;
    FighterGroupsSystem(const FighterGroupsSystem&) = delete;
    FighterGroupsSystem& operator=(const FighterGroupsSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    int CreateNewGroup(app::PlayerType owner, Building& source, Building& target);
    // Nothing when the slot is empty.
    void AddFighterToGroup(int groupId, Fighter& fighter);
    // Appends the held groups in slot order; returns how many.
    int GetActiveGroups(std::vector<FighterGroup*>& groups) const;
    [[nodiscard]] int GetNextGroupIndex() const {
        return (_slots->LastIndex + 1) % MAX_FIGHTERS_GROUPS_COUNT;
    }
    [[nodiscard]] int GroupsCount() const { return _slots->HeldCount; }
    // The group in a slot; null when empty.
    [[nodiscard]] FighterGroup* GetGroup(int groupId) const;
    void Clear();
    // Makes free groups until this many exist, each with room for members fighters.
    void Reserve(std::size_t groups, std::size_t members);

private:
    struct Held {
        std::unique_ptr<FighterGroup> Group;
        platform::SubscriptionId DiedSubscription = 0;
    };

    Held& Take();
    Held& NewGroup();
    // Reserves for the sends the level's buildings can have in flight.
    void ReserveFor(const LevelInfo& level);
    void Release(FighterGroup& group);
    void OnGroupDied(FighterGroup& group);
    // The slots move to table (and what they hold with them).
    void UseSlots(FighterGroupSlots& table);

    GameplayConfigProvider& _gameplayConfigProvider;
    BattleClock& _battleClock;
    ILevelController* _levelController = nullptr;
    FighterGroupSlots _ownSlots;
    FighterGroupSlots* _slots = &_ownSlots;
    // Every group made, in or out of a slot; free ones are reused.
    std::vector<Held> _all;
    std::vector<FighterGroup*> _free;
    platform::SubscriptionId _levelDestroyedSubscription = 0;
    platform::SubscriptionId _levelLoadedSubscription = 0;
    platform::SubscriptionId _levelUnloadedSubscription = 0;
};

}  // namespace brevok::Gameplays
