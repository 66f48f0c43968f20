/*
 * Keeps a running unit total for one send, fed by two event subscriptions per member. AddFighter
 * starts them, and RemoveFighter or Reset must end them, because their callbacks hold a pointer to
 * this group.
 */
#include "battle/groups/FighterGroup.h"

#include <algorithm>

#include "battle/fighters/Fighter.h"

namespace brevok::Gameplays {

FighterGroup::~FighterGroup() {
    Reset();
}

void FighterGroup::Setup(int id, float startTimestamp, app::PlayerType owner, Building* source,
                         Building* target) {
    Reset();
    _id = id;
    _startTimestamp = startTimestamp;
    _owner = owner;
    _source = source;
    _target = target;
    _amount = 0;
}

void FighterGroup::AddFighter(Fighter& fighter) {
    Member member;
    member.TheFighter = &fighter;
    // The change is added, not the new amount: a member going from 5 to 3 lowers the total by 2.
    member.AmountSubscription = fighter.AmountChanged.Subscribe(
        [this](Fighter&, int amount, int previous) { _amount += amount - previous; });
    member.DespawnedSubscription =
        fighter.Despawned.Subscribe([this](Fighter& left) { RemoveFighter(left); });
    _members.push_back(member);
    _amount += fighter.Amount();
}

void FighterGroup::RemoveFighter(Fighter& fighter) {
    auto it = std::find_if(_members.begin(), _members.end(),
                           [&fighter](const Member& member) { return member.TheFighter == &fighter; });
    if (it == _members.end()) {
        return;
    }
    fighter.AmountChanged.Unsubscribe(it->AmountSubscription);
    fighter.Despawned.Unsubscribe(it->DespawnedSubscription);
    _members.erase(it);
    // The fighter must still report the amount last counted here, or the total drifts and never
    // meets 0.
    _amount -= fighter.Amount();
    if (_amount == 0) {
        // Comes last because a listener may Reset the group, which clears the members.
        Died.Invoke(*this);
    }
}

void FighterGroup::Reset() {
    for (const Member& member : _members) {
        member.TheFighter->AmountChanged.Unsubscribe(member.AmountSubscription);
        member.TheFighter->Despawned.Unsubscribe(member.DespawnedSubscription);
    }
    _members.clear();
    _amount = 0;
}

}  // namespace brevok::Gameplays
