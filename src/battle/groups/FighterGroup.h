// One send in flight: the units its live members still carry. Raises Died when a member leaving
// brings the amount to 0. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class Building;
class Fighter;

class FighterGroup final {
public:
    FighterGroup() = default;
    ~FighterGroup();
    FighterGroup(const FighterGroup&) = delete;
    FighterGroup& operator=(const FighterGroup&) = delete;

    void Setup(int id, float startTimestamp, app::PlayerType owner, Building* source, Building* target);
    // Follows the fighter's amount until it is despawned.
    void AddFighter(Fighter& fighter);
    void RemoveFighter(Fighter& fighter);
    // Room for this many members without allocating (kept across Reset).
    void Reserve(std::size_t members) { _members.reserve(members); }
    // Undoes every member subscription and forgets the members.
    void Reset();

    [[nodiscard]] int Amount() const { return _amount; }
    [[nodiscard]] int Id() const { return _id; }
    // The battle time (BattleClock) the send started at.
    [[nodiscard]] float StartTimestamp() const { return _startTimestamp; }
    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] Building* Source() const { return _source; }
    [[nodiscard]] Building* Target() const { return _target; }
    [[nodiscard]] int MembersCount() const { return static_cast<int>(_members.size()); }

    platform::Event<FighterGroup&> Died;

private:
    struct Member {
        Fighter* TheFighter = nullptr;
        platform::SubscriptionId AmountSubscription = 0;
        platform::SubscriptionId DespawnedSubscription = 0;
    };

    int _amount = 0;
    int _id = 0;
    float _startTimestamp = 0.0f;
    app::PlayerType _owner = app::PlayerType::Neutral;
    Building* _source = nullptr;
    Building* _target = nullptr;
    std::vector<Member> _members;
};

}  // namespace brevok::Gameplays
