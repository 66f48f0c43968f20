/*
 * Hands each send a group from a pool and files it under a slot number that serves as its id. _all
 * owns the groups, while _free and the slot table hold plain pointers to them. A group returns to
 * _free when it raises Died, when it is pushed out with no members, or on Clear.
 */
#include "battle/groups/FighterGroupsSystem.h"

#include <algorithm>

#include "battle/groups/FighterGroup.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/modes/GameplayConfigProvider.h"
#include "battle/state/BattleClock.h"

namespace brevok::Gameplays {

FighterGroupsSystem::FighterGroupsSystem(GameplayConfigProvider& config, BattleClock& battleClock,
                                         ILevelController* levelController)
    : _gameplayConfigProvider(config), _battleClock(battleClock), _levelController(levelController) {}

FighterGroupsSystem::~FighterGroupsSystem() {
    Clear();
}

void FighterGroupsSystem::Initialize() {
    // Without a level controller the system's own slots stay in use and nothing clears them on a
    // level's behalf.
    if (_levelController) {
        _levelDestroyedSubscription = _levelController->LevelDestroyed.Subscribe([this] { Clear(); });
        _levelLoadedSubscription = _levelController->LevelLoaded.Subscribe([this](LevelInfo& level) {
            if (BattleState* state = level.State()) {
                UseSlots(state->Groups());
            }
            ReserveFor(level);
        });
        _levelUnloadedSubscription = _levelController->LevelUnloaded.Subscribe(
            [this](const std::string&, LevelInfo&) { UseSlots(_ownSlots); });
    }
}

void FighterGroupsSystem::Dispose() {
    if (_levelController) {
        _levelController->LevelDestroyed.Unsubscribe(_levelDestroyedSubscription);
        _levelController->LevelLoaded.Unsubscribe(_levelLoadedSubscription);
        _levelController->LevelUnloaded.Unsubscribe(_levelUnloadedSubscription);
    }
    // Switching back first means the Clear here and the one in the destructor write only to the
    // table this object owns.
    UseSlots(_ownSlots);
    Clear();
}

void FighterGroupsSystem::UseSlots(FighterGroupSlots& table) {
    if (&table == _slots) {
        return;
    }
    // Overwrites whatever table held. The last index and held count come along, so numbering
    // carries on: after 41 the next id is still 42.
    table = *_slots;
    _slots = &table;
}

int FighterGroupsSystem::CreateNewGroup(app::PlayerType owner, Building& source, Building& target) {
    const int id = GetNextGroupIndex();
    _slots->LastIndex = id;
    if (FighterGroup* previous = _slots->Slots[static_cast<std::size_t>(id)]) {
        // Pushed out: it keeps its members' count and is freed when they have left.
        _slots->Slots[static_cast<std::size_t>(id)] = nullptr;
        --_slots->HeldCount;
        // Died is raised only by a leaving member, so a group without members would never come
        // back to the pool by itself.
        if (previous->MembersCount() == 0) {
            Release(*previous);
        }
    }
    // Only the group's address is kept: _all may move its Held entries as it grows, but the groups
    // themselves stay put.
    FighterGroup& group = *Take().Group;
    const bool fixed = _gameplayConfigProvider.IsFixWavesSourceAndTargetEnabled();
    group.Setup(id, _battleClock.Time(), owner, fixed ? &source : &target, fixed ? &target : &source);
    _slots->Slots[static_cast<std::size_t>(id)] = &group;
    ++_slots->HeldCount;
    return id;
}

void FighterGroupsSystem::AddFighterToGroup(int groupId, Fighter& fighter) {
    if (FighterGroup* group = GetGroup(groupId)) {
        group->AddFighter(fighter);
    }
}

int FighterGroupsSystem::GetActiveGroups(std::vector<FighterGroup*>& groups) const {
    int count = 0;
    for (FighterGroup* group : _slots->Slots) {
        if (group) {
            groups.push_back(group);
            ++count;
        }
    }
    return count;
}

// An id names a slot, not a group: 256 sends later the same id finds another one.
FighterGroup* FighterGroupsSystem::GetGroup(int groupId) const {
    if (groupId < 0 || groupId >= MAX_FIGHTERS_GROUPS_COUNT) {
        return nullptr;
    }
    return _slots->Slots[static_cast<std::size_t>(groupId)];
}

// Pushed-out groups are reset too. Reset raises no Died, so none enters _free twice. The last
// index is kept.
void FighterGroupsSystem::Clear() {
    _slots->Slots.fill(nullptr);
    _slots->HeldCount = 0;
    _free.clear();
    for (Held& held : _all) {
        held.Group->Reset();
        _free.push_back(held.Group.get());
    }
}

void FighterGroupsSystem::Reserve(std::size_t groups, std::size_t members) {
    _all.reserve(groups);
    _free.reserve(groups);
    while (_all.size() < groups) {
        Held& held = NewGroup();
        // Take draws from the back, so new groups go to the front and used ones are handed out
        // first.
        _free.insert(_free.begin(), held.Group.get());
    }
    for (Held& held : _all) {
        held.Group->Reserve(members);
    }
}

void FighterGroupsSystem::ReserveFor(const LevelInfo& level) {
    // Sends in flight at once: two a building (one leaving, one landing) at most, within the slots;
    // a send takes at most a building's units, one fighter each without stacking.
    const LevelInfo::Capacity capacity = level.PoolCapacity();
    // 10 buildings reserve 20 groups; 200 would ask for 400 and get 256.
    Reserve(std::min<std::size_t>(2 * capacity.Buildings, MAX_FIGHTERS_GROUPS_COUNT),
            std::min<std::size_t>(capacity.LargestBuilding, 1024));
}

FighterGroupsSystem::Held& FighterGroupsSystem::Take() {
    if (!_free.empty()) {
        FighterGroup* group = _free.back();
        _free.pop_back();
        for (Held& held : _all) {
            if (held.Group.get() == group) {
                return held;
            }
        }
    }
    return NewGroup();
}

FighterGroupsSystem::Held& FighterGroupsSystem::NewGroup() {
    Held& held = _all.emplace_back();
    held.Group = std::make_unique<FighterGroup>();
    // Subscribed once for the group's whole life; Reset leaves it in place, so a reused group
    // needs no new subscription.
    held.DiedSubscription = held.Group->Died.Subscribe([this](FighterGroup& group) { OnGroupDied(group); });
    return held;
}

// Call once per use: a group listed twice in _free would be given to two sends.
void FighterGroupsSystem::Release(FighterGroup& group) {
    group.Reset();
    _free.push_back(&group);
}

void FighterGroupsSystem::OnGroupDied(FighterGroup& group) {
    FighterGroup*& slot = _slots->Slots[static_cast<std::size_t>(group.Id())];
    // A newer group may have the slot by now; then the slot and the held count are left alone.
    if (slot == &group) {
        slot = nullptr;
        --_slots->HeldCount;
    }
    Release(group);
}

}  // namespace brevok::Gameplays
